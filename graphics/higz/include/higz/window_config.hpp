#pragma once
// "higz_windows.dat": line n gives the screen window of workstation type n,
// four fields of one blank and four digits (x and y of the top left corner,
// width, height, in pixels), then optionally a blank and the host whose
// display shows it. Looked for in the working directory, then in the home
// directory, where it is created with ten default lines when it is in
// neither. A file shorter than n lines gives its last line; a file that
// gives nothing readable gives the default 0 0 600 600.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace higz {

struct WindowGeometry {
  int x = 0;
  int y = 0;
  int width = 600;
  int height = 600;
  std::string host;  // empty: the DISPLAY variable says
  friend bool operator==(const WindowGeometry&, const WindowGeometry&) = default;
};

inline constexpr std::string_view default_window_line = " 0000 0000 0600 0600";

std::optional<WindowGeometry> parse_window_line(std::string_view line);

// `home` empty: no home directory to look in or create the file in.
WindowGeometry read_window_config(int type, const std::filesystem::path& working,
                                  const std::filesystem::path& home);

}  // namespace higz
