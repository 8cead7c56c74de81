/*
 * Binds the Graphics calls to the hbook store, a workstation set and a plotter, each reporting to
 * the terminal's output stream. Most methods forward their arguments unchanged, and the plotter is
 * built on the store and the workstations. While the plotter is initialised, the terminal is given
 * the screen workstation as its waiter. hplend and the destructor take it back.
 */
#include "library_graphics.hpp"

#include "hbook/rz.hpp"

namespace viewer {
namespace {

// With a workstation type of 0, this unit number makes igmeta deactivate and close the metafile
// workstation rather than open one.
constexpr int kCloseMetafile = 999;

}  // namespace

// plotter_ is built on store_ and workstations_, so both must be declared, and so initialised,
// before it.
LibraryGraphics::LibraryGraphics(fieldio::Terminal& terminal)
    : terminal_(terminal),
      store_(terminal.out()),
      workstations_(terminal.out()),
      plotter_(store_, workstations_, terminal.out()) {}

// Clears the waiter so the terminal keeps no pointer to the screen workstation, which is destroyed
// with this object.
LibraryGraphics::~LibraryGraphics() { terminal_.set_waiter(nullptr); }

void LibraryGraphics::hlimit(std::int32_t nwords) { store_.hlimit(nwords); }

void LibraryGraphics::hbook1(std::int32_t id, std::string_view title, std::int32_t nx, float xmi, float xma,
                             float vmx) {
  store_.hbook1(id, title, nx, xmi, xma, vmx);
}

void LibraryGraphics::hbook2(std::int32_t id, std::string_view title, std::int32_t nx, float xmi, float xma,
                             std::int32_t ny, float ymi, float yma, float vmx) {
  store_.hbook2(id, title, nx, xmi, xma, ny, ymi, yma, vmx);
}

void LibraryGraphics::hfill(std::int32_t id, float x, float y, float weight) { store_.hfill(id, x, y, weight); }

void LibraryGraphics::hdelet(std::int32_t id) { store_.hdelet(id); }

// Writing to an RZ file is done by a free function of the hbook library, given store_ and the
// terminal's output stream.
void LibraryGraphics::hrput(std::int32_t id, std::string_view file, std::string_view option) {
  hbook::hrput(store_, id, file, option, terminal_.out());
}

void LibraryGraphics::hplint(std::int32_t workstation_type) {
  plotter_.hplint(workstation_type);
  terminal_.set_waiter(workstations_.screen());
}

void LibraryGraphics::hplsiz(float width, float height, std::string_view option) {
  plotter_.hplsiz(width, height, option);
}

void LibraryGraphics::hplset(std::string_view name, float value) { plotter_.hplset(name, value); }

void LibraryGraphics::hplopt(std::string_view option, std::int32_t count) { plotter_.hplopt(option, count); }

void LibraryGraphics::hplzon(std::int32_t nx, std::int32_t ny, std::int32_t first, std::string_view option) {
  plotter_.hplzon(nx, ny, first, option);
}

void LibraryGraphics::hplot(std::int32_t id, std::string_view option, std::string_view case_option,
                            std::int32_t number) {
  plotter_.hplot(id, option, case_option, number);
}

void LibraryGraphics::hplcon(std::int32_t id, std::int32_t nlevel, std::int32_t iflag) {
  plotter_.hplcon(id, nlevel, iflag);
}

void LibraryGraphics::hpltab(std::int32_t id, std::int32_t npar, std::span<const float> par,
                             std::string_view option) {
  plotter_.hpltab(id, npar, par, option);
}

void LibraryGraphics::hplax(std::string_view x_title, std::string_view y_title) { plotter_.hplax(x_title, y_title); }

void LibraryGraphics::hplcom(float x, float y, std::string_view text) { plotter_.hplcom(x, y, text); }

void LibraryGraphics::hplend() {
  plotter_.hplend();
  terminal_.set_waiter(nullptr);
}

void LibraryGraphics::igset(std::string_view name, float value) { workstations_.igset(name, value); }

std::int32_t LibraryGraphics::ixgetwi(std::int32_t workstation) { return workstations_.ixgetwi(workstation); }

WindowGeometry LibraryGraphics::ixgetge(std::int32_t window) {
  WindowGeometry g;
  // The workstation call fills four out-parameters, which are gathered into one value here.
  workstations_.ixgetge(window, g.ix, g.iy, g.iw, g.ih);
  return g;
}

void LibraryGraphics::ixrscwi(std::int32_t window, std::int32_t width, std::int32_t height) {
  workstations_.ixrscwi(window, width, height);
}

void LibraryGraphics::ixclrwi() { workstations_.ixclrwi(); }

void LibraryGraphics::igterm() { workstations_.igterm(); }

// The unit number is not passed on: the already opened stream itself goes to the workstations.
void LibraryGraphics::igmeta(std::int32_t /*lun*/, std::int32_t kwtype, std::ostream& file,
                             std::string_view file_name) {
  workstations_.igmeta(file, kwtype, file_name);
}

void LibraryGraphics::igmeta_close() { workstations_.igmeta(kCloseMetafile, 0); }

}  // namespace viewer
