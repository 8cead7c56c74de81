#pragma once
// The plotter: picture, zones, parameters and options, and the calls that
// draw into them. Every drawing goes to the workstations given.

#include <iosfwd>
#include <optional>
#include <span>
#include <string_view>

#include "hbook/store.hpp"
#include "higz/colours.hpp"
#include "higz/workstations.hpp"
#include "hplot/box3d.hpp"
#include "hplot/cell_grid.hpp"
#include "hplot/options.hpp"
#include "hplot/paint_context.hpp"
#include "hplot/parameters.hpp"
#include "hplot/scatter_dots.hpp"
#include "hplot/zones.hpp"

namespace hplot {

class Plotter {
 public:
  // Plots the histograms of `store`; library messages go to `terminal`.
  Plotter(const hbook::Store& store, higz::Workstations& workstations, std::ostream& terminal);

  // Resets parameters, options and zones to their defaults; a workstation
  // type above 0 opens the screen window (line `type` of higz_windows.dat).
  void hplint(int workstation_type);
  // Sets the picture size in cm (option " "), or returns it (option "R").
  void hplsiz(float& width, float& height, std::string_view option);
  void hplset(std::string_view name, float value);
  void hplopt(std::string_view option, int count);
  void hplzon(int nx, int ny, int first, std::string_view option);
  // Draws histogram `id` into the next zone (a 2-D one as a scatter plot).
  // An unknown histogram is reported and takes no zone; a 1-D one on a log
  // scale without a positive bin is reported and draws nothing of itself,
  // yet its zone counts as used (and a picture it begins is started).
  void hplot(int id, std::string_view option, std::string_view case_option, int number);
  // Contour plot of 2-D histogram `id` at `nlevel` levels (2 to 50, else
  // 20); iflag 0 tells the levels apart by colour, 1 by line type.
  void hplcon(int id, int nlevel, int iflag);
  // Histogram `id` (a 1-D one as a single row) as "COL" (colour table),
  // "LEGO", "LEGO1", "LEGO2", "SURF", "SURF1" .. "SURF4" (table_option.hpp
  // tells how other options read); par[0], par[1]: theta and phi of the
  // view (0 or missing: 30).
  void hpltab(int id, int npar, std::span<const float> par, std::string_view option);
  // Axis titles of the last plot (along the X and Y axes of a 3-D box): X right-justified under the X axis, Y
  // rotated, right-justified at the top of the Y axis.
  void hplax(std::string_view x_title, std::string_view y_title);
  // A text at page cm (x, y): left-justified on its baseline, size CSIZ.
  // A negative x centres it at |x|; negative x and y right-justify it.
  void hplcom(float x, float y, std::string_view text);
  // Closes every workstation: the screen and an open metafile.
  void hplend();

  // For painters: moves to the next zone (starting a new picture when the
  // zones are used up or a new picture was asked for) and returns the
  // context to draw the plot in.
  PaintContext begin_plot();
  // The frame of the last plot, if a plot was drawn.
  std::optional<higz::Rect> last_frame() const { return last_frame_; }

  const Parameters& parameters() const { return parameters_; }
  const Options& options() const { return options_; }
  const Zoning& zoning() const { return zoning_; }
  const higz::ColourTable& colours() const { return colours_; }
  const hbook::Store& store() const { return store_; }
  higz::Workstations& workstations() { return workstations_; }
  std::ostream& terminal() { return terminal_; }
  // The generator that places scatter dots: one sequence for the whole run.
  DotRandom& dot_random() { return dot_random_; }

 private:
  // Moves to the next zone; true when that zone begins a new picture, which
  // the caller then starts.
  bool advance_zone();
  void start_picture();
  void error(std::string_view routine, std::string_view text, std::optional<int> id = std::nullopt);
  PaintContext context();
  // Histogram `id` for hpltab and hplcon, which both report an unknown one as HPLTAB.
  const hbook::Histogram* table_histogram(int id);
  // Messages of the drawing of cells: " ***** ERROR in IGTABL : <text> ".
  void drawing_error(std::string_view text);
  // Reports why the cells cannot be drawn, if they cannot; a flat picture
  // on a log scale without a positive cell still shows its frame and axes.
  bool cells_refused(const PaintContext& c, const CellGridResult& cells, std::string_view routine, bool flat);
  void draw_scatter(const PaintContext& c, const hbook::Histogram& histogram, std::string_view routine);

  const hbook::Store& store_;
  higz::Workstations& workstations_;
  std::ostream& terminal_;
  higz::ColourTable colours_;
  Parameters parameters_;
  Options options_;
  Zoning zoning_;
  std::optional<higz::Rect> last_frame_;
  std::optional<BoxAxisTitlePlaces> box_titles_;  // when the last plot was 3-D
  DotRandom dot_random_;
};

}  // namespace hplot
