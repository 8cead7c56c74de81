// Writes a data file at every capacity to the path given.
#include <fstream>
#include <iostream>

#include "capacity_file.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_capacity_file FILE\n";
    return 2;
  }
  std::ofstream out(argv[1]);
  out << viewer::bench::capacity_file();
  return out ? 0 : 1;
}
