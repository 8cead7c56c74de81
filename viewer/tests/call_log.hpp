/*
 * Besides logging, the fake returns fixed answers: window id 7 from ixgetwi, and from ixgetge
 * either the display or the window geometry depending on the sign of the id. Tests can change that
 * geometry to drive window resizing. Text arguments are quoted in most lines, and starting()
 * filters the log by prefix.
 */
#pragma once
// A Graphics that lists every call with its arguments, one line each, so
// that tests can check what the viewer asked of the library and in what order.

#include <sstream>
#include <string>
#include <vector>

#include "viewer/graphics.hpp"

namespace viewer::testing {

class CallLog : public Graphics {
 public:
  std::vector<std::string> calls;
  // Returned for any window id of 0 or more; edit it before graopen to test rescaling.
  WindowGeometry window{0, 0, 599, 599};
  // Returned for negative ids, which the viewer uses for the display itself.
  WindowGeometry display{0, 0, 1920, 1080};
  std::string metafile_name;  // as the last igmeta gave it

  void hlimit(std::int32_t nwords) override { add("hlimit", nwords); }
  void hbook1(std::int32_t id, std::string_view title, std::int32_t nx, float xmi, float xma, float vmx) override {
    add("hbook1", id, quoted(title), nx, xmi, xma, vmx);
  }
  void hbook2(std::int32_t id, std::string_view title, std::int32_t nx, float xmi, float xma, std::int32_t ny,
              float ymi, float yma, float vmx) override {
    add("hbook2", id, quoted(title), nx, xmi, xma, ny, ymi, yma, vmx);
  }
  void hfill(std::int32_t id, float x, float y, float weight) override { add("hfill", id, x, y, weight); }
  void hdelet(std::int32_t id) override { add("hdelet", id); }
  void hrput(std::int32_t id, std::string_view file, std::string_view option) override {
    add("hrput", id, quoted(file), quoted(option));
  }
  void hplint(std::int32_t type) override { add("hplint", type); }
  void hplsiz(float width, float height, std::string_view option) override {
    add("hplsiz", width, height, quoted(option));
  }
  void hplset(std::string_view name, float value) override { add("hplset", name, value); }
  void hplopt(std::string_view option, std::int32_t count) override { add("hplopt", option, count); }
  void hplzon(std::int32_t nx, std::int32_t ny, std::int32_t first, std::string_view option) override {
    add("hplzon", nx, ny, first, quoted(option));
  }
  void hplot(std::int32_t id, std::string_view option, std::string_view case_option, std::int32_t number) override {
    add("hplot", id, quoted(option), quoted(case_option), number);
  }
  void hplcon(std::int32_t id, std::int32_t nlevel, std::int32_t iflag) override { add("hplcon", id, nlevel, iflag); }
  void hpltab(std::int32_t id, std::int32_t npar, std::span<const float> par, std::string_view option) override {
    std::ostringstream values;
    // tellp is 0 only before the first value, so par 1 and 2.5 log as 1,2.5; the option is left
    // unquoted here.
    for (float v : par) values << (values.tellp() > 0 ? "," : "") << v;
    add("hpltab", id, npar, values.str(), option);
  }
  void hplax(std::string_view x_title, std::string_view y_title) override {
    add("hplax", quoted(x_title), quoted(y_title));
  }
  void hplcom(float x, float y, std::string_view text) override { add("hplcom", x, y, quoted(text)); }
  void hplend() override { add("hplend"); }
  void igset(std::string_view name, float value) override { add("igset", name, value); }
  std::int32_t ixgetwi(std::int32_t workstation) override {
    add("ixgetwi", workstation);
    // A fixed id, so later ixgetge and ixrscwi lines for the window show 7.
    return 7;
  }
  WindowGeometry ixgetge(std::int32_t window_id) override {
    add("ixgetge", window_id);
    return window_id < 0 ? display : window;
  }
  void ixrscwi(std::int32_t window_id, std::int32_t width, std::int32_t height) override {
    add("ixrscwi", window_id, width, height);
  }
  void ixclrwi() override { add("ixclrwi"); }
  void igterm() override { add("igterm"); }
  void igmeta(std::int32_t lun, std::int32_t kwtype, std::ostream& file, std::string_view file_name) override {
    add("igmeta", lun, kwtype);
    metafile_name = file_name;
    // Writes a marker line so a test can see the stream it was given.
    file << "%!PS page\n";
  }
  // Closing logs as igmeta 999 0, told apart from an open by its arguments; the prefix igmeta
  // matches both.
  void igmeta_close() override { add("igmeta", 999, 0); }

  // The calls whose line starts with `prefix`.
  std::vector<std::string> starting(std::string_view prefix) const {
    std::vector<std::string> found;
    for (const std::string& c : calls)
      if (c.starts_with(prefix)) found.push_back(c);
    return found;
  }

 private:
  // Quotes make empty and blank text visible; names passed to hplset, hplopt and igset stay
  // unquoted.
  static std::string quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

  template <class... Args>
  void add(std::string_view name, const Args&... args) {
    std::ostringstream line;
    line << name;
    ((line << ' ' << args), ...);
    calls.push_back(line.str());
  }
};

}  // namespace viewer::testing
