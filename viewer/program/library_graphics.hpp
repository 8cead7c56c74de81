#pragma once
// The viewer's graphics calls bound to the graphics library: the histogram
// store, the workstations (screen window and PostScript metafile) and the
// plotter. While the screen window is open, the terminal serves its events
// as it waits for an answer.

#include <ostream>

#include "fieldio/terminal.hpp"
#include "hbook/store.hpp"
#include "higz/workstations.hpp"
#include "hplot/plotter.hpp"
#include "viewer/graphics.hpp"

namespace viewer {

class LibraryGraphics : public Graphics {
 public:
  // Library messages go to the terminal's output.
  explicit LibraryGraphics(fieldio::Terminal& terminal);
  ~LibraryGraphics() override;

  void hlimit(std::int32_t nwords) override;
  void hbook1(std::int32_t id, std::string_view title, std::int32_t nx, float xmi, float xma, float vmx) override;
  void hbook2(std::int32_t id, std::string_view title, std::int32_t nx, float xmi, float xma, std::int32_t ny,
              float ymi, float yma, float vmx) override;
  void hfill(std::int32_t id, float x, float y, float weight) override;
  void hdelet(std::int32_t id) override;
  void hrput(std::int32_t id, std::string_view file, std::string_view option) override;

  void hplint(std::int32_t workstation_type) override;
  void hplsiz(float width, float height, std::string_view option) override;
  void hplset(std::string_view name, float value) override;
  void hplopt(std::string_view option, std::int32_t count) override;
  void hplzon(std::int32_t nx, std::int32_t ny, std::int32_t first, std::string_view option) override;
  void hplot(std::int32_t id, std::string_view option, std::string_view case_option, std::int32_t number) override;
  void hplcon(std::int32_t id, std::int32_t nlevel, std::int32_t iflag) override;
  void hpltab(std::int32_t id, std::int32_t npar, std::span<const float> par, std::string_view option) override;
  void hplax(std::string_view x_title, std::string_view y_title) override;
  void hplcom(float x, float y, std::string_view text) override;
  void hplend() override;

  void igset(std::string_view name, float value) override;
  std::int32_t ixgetwi(std::int32_t workstation) override;
  WindowGeometry ixgetge(std::int32_t window) override;
  void ixrscwi(std::int32_t window, std::int32_t width, std::int32_t height) override;
  void ixclrwi() override;
  void igterm() override;
  void igmeta(std::int32_t lun, std::int32_t kwtype, std::ostream& file, std::string_view file_name) override;
  void igmeta_close() override;

 private:
  fieldio::Terminal& terminal_;
  hbook::Store store_;
  higz::Workstations workstations_;
  hplot::Plotter plotter_;
};

}  // namespace viewer
