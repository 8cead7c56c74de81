#pragma once
// Lego ("L ", "L1", "L2") and surface ("S ", "S1" to "S4") plots of a
// two-dimensional histogram, seen from the angles of the angle prompt, with
// the title, the x-axis title and the statistics block, then the end-of-plot
// dialogue.

#include <cstdint>

#include "viewer/cell_grid.hpp"
#include "viewer/plot_session.hpp"
#include "viewer/plot_title.hpp"

namespace viewer {

class Legopl {
 public:
  explicit Legopl(PlotSession& session) : session_(session) {}

  // More than 100 bins on an axis are refused with one line.
  void legopl(const TwoDimHistogram& h);

  float phi() const { return phi_; }
  float tet() const { return tet_; }

 private:
  void ask_angles();
  void write_axis_title(const TwoDimHistogram& h);
  void write_statistics(const TwoDimHistogram& h);

  PlotSession& session_;
  float phi_ = 45.0f;  // azimuth, degrees
  float tet_ = 30.0f;  // polar angle, degrees
  CellGrid grid_;
  PlotTitle titel_;
};

}  // namespace viewer
