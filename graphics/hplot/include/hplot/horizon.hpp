#pragma once
// Hidden-line removal for plots drawn front to back (a floating horizon): the
// screen x range is cut into thin slices; each slice end keeps the highest and
// lowest y drawn so far. A line is visible where it runs above the upper or
// below the lower horizon; a face, once drawn, widens both horizons.

#include <vector>

#include "hplot/view3d.hpp"

namespace hplot {

struct Segment {
  PagePoint a;
  PagePoint b;
};

class Horizon {
 public:
  // Covers x from x_min to x_max with slices of about slice_width (cm).
  Horizon(double x_min, double x_max, double slice_width = 0.01);

  // Appends the visible pieces of the line a-b to out, in order from a to b.
  void clip(PagePoint a, PagePoint b, std::vector<Segment>& out) const;
  // Whether any piece of the line a-b is visible: what clip() would find.
  bool shows(PagePoint a, PagePoint b) const;
  // Widens the horizons by the line a-b (call for every edge of a face
  // after its edges have been clipped).
  void merge(PagePoint a, PagePoint b);

 private:
  enum class Side { visible, hidden, crossing };
  template <class Sink>
  void visible_pieces(PagePoint a, PagePoint b, Sink& sink) const;
  // Whether the line a-b (a.x < b.x) clearly runs wholly outside or wholly
  // inside the horizons, or may cross them.
  Side clear_side(PagePoint a, PagePoint b) const;
  double node_x(int k) const { return x_min_ + static_cast<double>(k) * step_; }
  double value_at(const std::vector<double>& nodes, double x) const;
  double upper_at(double x) const { return value_at(upper_, x); }
  double lower_at(double x) const { return value_at(lower_, x); }
  int first_node_at_or_after(double x) const;
  int last_node_at_or_before(double x) const;

  double x_min_;
  double step_;
  int nodes_;
  std::vector<double> upper_;
  std::vector<double> lower_;
};

}  // namespace hplot
