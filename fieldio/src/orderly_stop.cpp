/*
 * Runs a program's body and turns an escaping OrderlyStop into status 1. Standard output is
 * flushed first, so earlier output comes before the message.
 */
#include "fieldio/orderly_stop.hpp"

#include <iostream>

namespace fieldio {

int run_program(std::string_view program, const std::function<int()>& body) {
  try {
    return body();
  } catch (const OrderlyStop& stop) {
    std::cout.flush();
    std::cerr << program << ": " << stop.what() << '\n';
    return 1;
  }
}

}  // namespace fieldio
