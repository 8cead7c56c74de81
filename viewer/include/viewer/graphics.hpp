#pragma once
// The calls the viewer makes into the histogram store, the plotter and the
// workstations, with the library's names and arguments. The program binds
// them to the graphics library; tests record them.

#include <cstdint>
#include <ostream>
#include <span>
#include <string_view>

namespace viewer {

// Position and size of the plot window in pixels, each size reported one
// less than the window's.
struct WindowGeometry {
  std::int32_t ix = 0;
  std::int32_t iy = 0;
  std::int32_t iw = 0;
  std::int32_t ih = 0;
};

class Graphics {
 public:
  virtual ~Graphics() = default;

  // Store.
  virtual void hlimit(std::int32_t nwords) = 0;
  virtual void hbook1(std::int32_t id, std::string_view title, std::int32_t nx, float xmi, float xma, float vmx) = 0;
  virtual void hbook2(std::int32_t id, std::string_view title, std::int32_t nx, float xmi, float xma, std::int32_t ny,
                      float ymi, float yma, float vmx) = 0;
  virtual void hfill(std::int32_t id, float x, float y, float weight) = 0;
  virtual void hdelet(std::int32_t id) = 0;
  virtual void hrput(std::int32_t id, std::string_view file, std::string_view option) = 0;

  // Plotter.
  virtual void hplint(std::int32_t workstation_type) = 0;
  virtual void hplsiz(float width, float height, std::string_view option) = 0;
  virtual void hplset(std::string_view name, float value) = 0;
  virtual void hplopt(std::string_view option, std::int32_t count) = 0;
  virtual void hplzon(std::int32_t nx, std::int32_t ny, std::int32_t first, std::string_view option) = 0;
  virtual void hplot(std::int32_t id, std::string_view option, std::string_view case_option, std::int32_t number) = 0;
  virtual void hplcon(std::int32_t id, std::int32_t nlevel, std::int32_t iflag) = 0;
  virtual void hpltab(std::int32_t id, std::int32_t npar, std::span<const float> par, std::string_view option) = 0;
  virtual void hplax(std::string_view x_title, std::string_view y_title) = 0;
  virtual void hplcom(float x, float y, std::string_view text) = 0;
  virtual void hplend() = 0;

  // Workstations: the screen window and the PostScript metafile.
  virtual void igset(std::string_view name, float value) = 0;
  virtual std::int32_t ixgetwi(std::int32_t workstation) = 0;
  virtual WindowGeometry ixgetge(std::int32_t window) = 0;
  virtual void ixrscwi(std::int32_t window, std::int32_t width, std::int32_t height) = 0;
  virtual void ixclrwi() = 0;
  virtual void igterm() = 0;
  // igmeta(lun, kwtype) with lun's file, opened as `file_name`: opens and
  // activates the metafile workstation writing into `file`, beside the screen.
  virtual void igmeta(std::int32_t lun, std::int32_t kwtype, std::ostream& file, std::string_view file_name) = 0;
  // igmeta(999, 0): deactivates and closes the metafile workstation.
  virtual void igmeta_close() = 0;
};

}  // namespace viewer
