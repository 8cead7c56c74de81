// Writes the example FOR050.DAT to the path given, or to standard output.
#include <fstream>
#include <iostream>

#include "example_data.hpp"

int main(int argc, char** argv) {
  const std::string text = viewer::example::make_example_data();
  if (argc < 2) {
    std::cout << text;
    return 0;
  }
  std::ofstream file(argv[1], std::ios::binary);
  file << text;
  file.close();
  if (!file) {
    std::cerr << "make_for050: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
