/*
 * Finds the window configuration file in the working directory, else in the home directory, and
 * returns the geometry of a chosen line from it. When neither directory holds the file, a file of
 * identical default lines is written to the home directory and a default geometry is returned.
 * parse_window_line turns one line into four integers and a host name, and rejects lines whose
 * numbers are missing.
 */
#include "higz/window_config.hpp"

#include <fstream>

#include "fieldio/read.hpp"

namespace higz {
namespace {

constexpr const char* file_name = "higz_windows.dat";
constexpr int default_lines = 10;

std::optional<std::filesystem::path> find_file(const std::filesystem::path& working,
                                               const std::filesystem::path& home) {
  std::error_code ignored;
  for (const auto& dir : {working, home}) {
    if (!dir.empty() && std::filesystem::is_regular_file(dir / file_name, ignored)) {
      return dir / file_name;
    }
  }
  return std::nullopt;
}

void create_default(const std::filesystem::path& home) {
  if (home.empty()) return;
  std::ofstream out(home / file_name);
  for (int i = 0; i < default_lines; ++i) out << default_window_line << '\n';
}

}  // namespace

std::optional<WindowGeometry> parse_window_line(std::string_view line) {
  fieldio::FieldReader reader(line);
  int values[4];
  for (int& v : values) {
    reader.skip(1);
    const auto n = reader.integer(4);
    if (!n) return std::nullopt;
    v = *n;
  }
  if (values[2] < 1 || values[3] < 1) return std::nullopt;  // no window to open
  WindowGeometry g{values[0], values[1], values[2], values[3], {}};
  const std::size_t rest = std::min(line.size(), reader.column() - 1 + 1);
  const std::string_view tail = line.substr(rest);
  const std::size_t end = tail.find(' ');
  g.host = std::string(tail.substr(0, end));
  return g;
}

WindowGeometry read_window_config(int type, const std::filesystem::path& working,
                                  const std::filesystem::path& home) {
  const auto path = find_file(working, home);
  if (!path) {
    create_default(home);
    return {};
  }
  std::ifstream in(*path);
  std::optional<WindowGeometry> last;
  std::string line;
  for (int n = 1; n <= std::max(type, 1) && std::getline(in, line); ++n) {
    // Strips the carriage return left by files with CRLF line ends.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (auto g = parse_window_line(line)) last = g;
  }
  return last.value_or(WindowGeometry{});
}

}  // namespace higz
