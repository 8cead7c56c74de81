#pragma once
// Contour ("C1", "C2"), colour-table ("CC") and scatter ("CS") plots of a
// two-dimensional histogram, with the contour-level prompt, the title, the
// captions and two columns of statistics, then the end-of-plot dialogue.

#include <array>
#include <cstdint>

#include "viewer/cell_grid.hpp"
#include "viewer/plot_session.hpp"
#include "viewer/plot_title.hpp"

namespace viewer {

class Contpl {
 public:
  explicit Contpl(PlotSession& session) : session_(session) {}

  // More than 100 bins on an axis are refused with one line.
  void contpl(const TwoDimHistogram& h);

  std::int32_t contour_levels() const { return nniv_; }

 private:
  void ask_contour_levels();
  void draw(const TwoDimHistogram& h, std::int32_t id);
  void write_texts(const TwoDimHistogram& h, std::string_view title);

  PlotSession& session_;
  std::int32_t nniv_ = 10;
  CellGrid grid_;
  PlotTitle titel_;
};

}  // namespace viewer
