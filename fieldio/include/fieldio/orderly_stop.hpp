#pragma once
// The orderly stop: an error that ends the program at once. It is thrown where
// the error is found and caught in main, so files close through their owners.

#include <functional>
#include <stdexcept>
#include <string_view>

namespace fieldio {

class OrderlyStop : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Runs a program's body; an orderly stop is reported on standard error as
// "<program>: <message>" and turns into exit status 1.
int run_program(std::string_view program, const std::function<int()>& body);

}  // namespace fieldio
