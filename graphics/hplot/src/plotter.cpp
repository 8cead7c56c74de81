/*
 * Holds the state the plotting calls share: parameters, options, zoning, colours, the current
 * zone's frame and any 3-D box title places. A plot goes through begin_plot, which moves to the
 * next zone and, when that begins a picture, clears the screen and draws the page fill, outline
 * and date; context() then bundles the state for the painters. hplint resets everything, and a
 * change of picture size resets the zoning.
 */
#include "hplot/plotter.hpp"

#include <ostream>
#include <string>

#include "hbook/messages.hpp"
#include "hplot/area_look.hpp"
#include "hplot/date_text.hpp"
#include "hplot/option_text.hpp"

namespace hplot {

Plotter::Plotter(const hbook::Store& store, higz::Workstations& workstations,
                 std::ostream& terminal)
    : store_(store), workstations_(workstations), terminal_(terminal) {
  // The workstations' picture size follows XSIZ and YSIZ from the start.
  workstations_.set_picture_size(parameters_.xsiz, parameters_.ysiz);
}

void Plotter::error(std::string_view routine, std::string_view text, std::optional<int> id) {
  hbook::report_error(terminal_, routine, text, id);
}

void Plotter::hplint(int workstation_type) {
  parameters_ = {};
  options_ = {};
  zoning_ = {};
  colours_ = {};
  // Without a frame, hplax and hplcom refuse to work until the next plot.
  last_frame_.reset();
  box_titles_.reset();
  workstations_.set_picture_size(parameters_.xsiz, parameters_.ysiz);
  if (workstation_type > 0) workstations_.open_screen(workstation_type);
}

void Plotter::hplsiz(float& width, float& height, std::string_view option) {
  // Option R reads the current size back into width and height instead of setting it.
  if (upper_trimmed(option) == "R") {
    width = parameters_.xsiz;
    height = parameters_.ysiz;
    return;
  }
  // A width or height of 0 restores that size's default through set_parameter.
  hplset("XSIZ", width);
  hplset("YSIZ", height);
}

void Plotter::hplset(std::string_view name, float value) {
  const std::string key = upper_trimmed(name);
  if (key == "*") {
    parameters_ = {};
  } else if (!set_parameter(parameters_, key, value)) {
    error("HPLSET", "Unknown parameter --> " + key);
    return;
  }
  // A size change drops the zoning back to its defaults and resizes the picture.
  if (key == "XSIZ" || key == "YSIZ" || key == "*") {
    zoning_ = {};
    workstations_.set_picture_size(parameters_.xsiz, parameters_.ysiz);
  }
}

void Plotter::hplopt(std::string_view option, int count) {
  for (int i = 0; i < count; ++i) {
    // Options are read as consecutive 4-character words, at most count of them: "LOGYDATE" with
    // count 2 sets LOGY and then DATE.
    const std::size_t start = static_cast<std::size_t>(i) * 4;
    if (start >= option.size()) break;
    const std::string word = upper_trimmed(option.substr(start, 4));
    if (word == "DATE") options_.date = true;
    else if (word == "NDAT") options_.date = false;
    else if (word == "LOGY") options_.logy = true;
    else if (word == "LINY") options_.logy = false;
    else if (word == "LOGZ") options_.logz = true;
    else if (word == "LINZ") options_.logz = false;
    else error("HPLOPT", "Unvailable option --> " + word);
  }
}

void Plotter::hplzon(int nx, int ny, int first, std::string_view option) {
  nx = nx < 1 ? 1 : nx;
  ny = ny < 1 ? 1 : ny;
  // A zone that would be too narrow (or, below, too low) falls back to a single zone along that
  // axis.
  if (frame_width(parameters_, nx) <= 0) {
    error("HPLZON", "Too many windows requested in X : increase plot size or decrease number of windows");
    nx = 1;
  }
  if (frame_height(parameters_, ny) <= 0) {
    error("HPLZON", "Too many windows requested in Y : increase plot size or decrease number of windows");
    ny = 1;
  }
  zoning_.nx = nx;
  zoning_.ny = ny;
  // A first zone outside 1..nx*ny starts at zone 1: nx 2, ny 2 and first 5 give 1.
  zoning_.next = first < 1 || first > nx * ny ? 1 : first;
  // Option S keeps the current picture; anything else makes the next plot start a new one.
  if (upper_trimmed(option) != "S") zoning_.new_picture = true;
}

// A new picture: the screen cleared, the picture filled as PCOL and PTYP say
// and outlined in the PCOL outline colour (also when PCOL fills nothing), the
// date.
void Plotter::start_picture() {
  workstations_.clear();
  const AreaLook look = area_look(parameters_.pcol, parameters_.ptyp, colours_);
  const higz::Point corners[] = {{0, 0}, {parameters_.xsiz, 0},
                                 {parameters_.xsiz, parameters_.ysiz}, {0, parameters_.ysiz},
                                 {0, 0}};
  if (look.fill) workstations_.polygon(std::span(corners, 4), *look.fill);
  workstations_.polyline(corners, look.outline);
  if (options_.date) draw_date(workstations_, parameters_, colours_);
}

bool Plotter::advance_zone() {
  // A new picture comes when one is forced or the zones run out: with 2x2 zoning the fifth plot
  // wraps to zone 1 on a fresh page, while a forced one keeps the zone hplzon chose.
  const bool new_picture = zoning_.new_picture || zoning_.next > zoning_.count();
  if (new_picture && !zoning_.new_picture) zoning_.next = 1;
  zoning_.new_picture = false;
  zoning_.current = zoning_.next++;
  // Cleared so that hplax after a 2-D plot does not use title places from an earlier 3-D plot.
  box_titles_.reset();
  last_frame_ = zone_frame(parameters_, zoning_, zoning_.current);
  return new_picture;
}

PaintContext Plotter::begin_plot() {
  if (advance_zone()) start_picture();
  return context();
}

PaintContext Plotter::context() {
  // Dereferences last_frame_, so it needs advance_zone to have run at least once.
  return {workstations_, parameters_, options_, colours_, *last_frame_, zoning_.nx, zoning_.ny};
}

void Plotter::hplcom(float x, float y, std::string_view text) {
  if (!last_frame_) {
    error("HPLCOM", "HPLCOM must be called after HPLOT");
    return;
  }
  higz::TextStyle style{colours_[1], parameters_.csiz, 0, higz::HAlign::left,
                        higz::VAlign::baseline};
  // Negative coordinates are mirrored to positive and change the alignment: both negative aligns
  // right, one negative centres, so (-5, 3) draws at (5, 3) centred.
  if (x < 0) style.halign = y < 0 ? higz::HAlign::right : higz::HAlign::centre;
  else if (y < 0) style.halign = higz::HAlign::centre;
  workstations_.text({x < 0 ? -x : x, y < 0 ? -y : y}, text, style);
}

void Plotter::hplend() { workstations_.igend(); }

}  // namespace hplot
