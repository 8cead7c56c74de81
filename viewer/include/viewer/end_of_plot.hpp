#pragma once
// The end-of-plot dialogue: what to do with the plot just drawn (go on,
// store it in an RZ file, or print the page), then the histogram is deleted
// and the next zone chosen.

#include <cstdint>
#include <ostream>
#include <string_view>

#include "fieldio/terminal.hpp"
#include "viewer/graphics.hpp"
#include "viewer/pages.hpp"

namespace viewer {

inline constexpr std::string_view kDefaultRzFile = "metafile.rz";

class EndOfPlot {
 public:
  // Prints with `print_program` from the working directory; a failure to
  // start it is reported on `errors`.
  EndOfPlot(fieldio::Terminal& terminal, Graphics& graphics, Pages& pages, Ionumb& ionumb, std::ostream& errors,
            std::string_view print_program)
      : terminal_(terminal),
        graphics_(graphics),
        pages_(pages),
        ionumb_(ionumb),
        errors_(errors),
        print_program_(print_program) {}

  void graclose();

 private:
  void store_in_rz_file();
  void print(std::string_view choice);

  fieldio::Terminal& terminal_;
  Graphics& graphics_;
  Pages& pages_;
  Ionumb& ionumb_;
  std::ostream& errors_;
  std::string_view print_program_;
};

}  // namespace viewer
