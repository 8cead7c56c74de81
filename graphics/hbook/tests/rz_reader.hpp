#pragma once
// A small RZ reader for the tests: walks a file written with record length
// 1024 in exchange mode the way the original library's reader does, and gives
// back every histogram it finds. Any inconsistency throws.

#include <cstdint>
#include <string>
#include <vector>

namespace rzread {

struct Histogram {
    std::int32_t id = 0;
    bool two_d = false;
    std::int32_t nx = 0, ny = 0;
    float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    std::string title;
    std::int32_t entries = 0;
    std::vector<float> contents;   // cell (i, j) at i + (nx + 2) * j; j = 0 for 1-D
};

std::vector<Histogram> read_file(const std::string& path);

}  // namespace rzread
