// Lego and surface pictures through the plotter, checked on the recording
// device: hidden parts stay hidden, odd histograms draw cleanly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "higz/image_device.hpp"
#include "higz/recording_device.hpp"
#include "hplot/plotter.hpp"
#include "hplot/shading.hpp"
#include "hplot/view3d.hpp"

namespace hplot {
namespace {

// Same fixture as the 2-D tests, except that book deletes the id first, so id 1 can be rebooked
// within one test.
struct Plot3dFixture : ::testing::Test {
  Plot3dFixture() {
    store.hlimit(100000);
    workstations.attach(recording);
  }

  void book(int id, int nx, int ny, const std::vector<float>& z) {
    store.hdelet(id);
    store.hbook2(id, " ", nx, 0, static_cast<float>(nx), ny, 0, static_cast<float>(ny), 0);
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) store.hfill(id, i + 0.5f, j + 0.5f, z[static_cast<std::size_t>(i + nx * j)]);
  }

  hbook::Store store;
  higz::Workstations workstations;
  higz::RecordingDevice recording;
  std::ostringstream terminal;
  Plotter plotter{store, workstations, terminal};
};

using Polygon2 = std::vector<higz::Point>;

// Returns the z component of (a - o) x (b - o). It is positive when b lies to the left of the line
// from o to a; for example o = (0,0), a = (1,0), b = (0,1) gives 1.
double cross(higz::Point o, higz::Point a, higz::Point b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Convex hull, counter-clockwise.
Polygon2 hull(std::vector<higz::Point> p) {
  // Monotone chain: the points are sorted by x, then by y, to build the lower hull. The upper hull
  // is then built walking back.
  std::sort(p.begin(), p.end(), [](auto a, auto b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  // 2n slots are enough for both passes.
  Polygon2 h(2 * p.size());
  std::size_t k = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    while (k >= 2 && cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
    h[k++] = p[i];
  }
  // t marks the end of the lower hull, so popping in the upper pass never removes a lower-hull
  // point.
  for (std::size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && cross(h[k - 2], h[k - 1], p[i - 1]) <= 0) --k;
    h[k++] = p[i - 1];
  }
  // The last point added repeats the first one, so it is cut off.
  h.resize(k - 1);
  return h;
}

double distance_to_segment(higz::Point p, higz::Point a, higz::Point b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len2 = dx * dx + dy * dy;
  // The projection of p onto the line is clamped to the segment. A segment of zero length gives
  // the distance to a.
  const double t = len2 == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Deeper inside the convex polygon than margin.
bool deep_inside(const Polygon2& poly, higz::Point p, double margin) {
  for (std::size_t k = 0; k < poly.size(); ++k) {
    const higz::Point a = poly[k], b = poly[(k + 1) % poly.size()];
    // Because the hull is counter-clockwise, a point is inside only if it lies left of every edge.
    // It must also be at least margin away from each edge.
    if (cross(a, b, p) <= 0 || distance_to_segment(p, a, b) < margin) return false;
  }
  return true;
}

TEST_F(Plot3dFixture, TheTallTowerInFrontHidesWhatLiesBehindIt) {
  plotter.hplset("HCOL", 2);
  const higz::Colour red = higz::ColourTable()[2];
  for (float theta : {20.0f, 45.0f, 70.0f}) {
    for (float phi : {30.0f, 60.0f, 135.0f, 200.0f, 250.0f, 330.0f}) {
      SCOPED_TRACE(::testing::Message() << "theta " << theta << " phi " << phi);
      // 2 x 2 cells: a tall tower on the cell nearest the eye, a low one on the farthest.
      const View3d probe({0, 2, 0, 2, 0, 10}, theta, phi, {0, 0, 1, 1});
      const int near_i = probe.near_xlo() ? 0 : 1, near_j = probe.near_ylo() ? 0 : 1;
      std::vector<float> z(4, 0.0f);
      // The tower of 10 stands on the nearest cell and a bar of 3 on the diagonally opposite cell.
      // The other two cells stay at 0.
      z[static_cast<std::size_t>(near_i + 2 * near_j)] = 10;
      z[static_cast<std::size_t>((1 - near_i) + 2 * (1 - near_j))] = 3;
      book(1, 2, 2, z);
      recording.clear();
      const float par[] = {theta, phi};
      plotter.hpltab(1, 2, par, "LEGO");
      ASSERT_EQ(terminal.str(), "");

      // The same view, built on the real frame, projects the tower's corners into page cm.
      const View3d view({0, 2, 0, 2, 0, 10}, theta, phi, *plotter.last_frame());
      std::vector<higz::Point> corners;
      std::vector<std::pair<higz::Point, higz::Point>> edges;
      const float x0 = static_cast<float>(near_i), y0 = static_cast<float>(near_j);
      // Four bottom corners come first, then four top corners in the same order, so corner k + 4
      // lies above corner k.
      for (float zz : {0.0f, 10.0f})
        for (auto [dx, dy] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}}) corners.push_back(view.at({x0 + dx, y0 + dy, zz}));
      for (int k = 0; k < 4; ++k) {
        edges.push_back({corners[k], corners[(k + 1) % 4]});
        edges.push_back({corners[k + 4], corners[(k + 1) % 4 + 4]});
        // This gives twelve edges: four along the bottom, four along the top and four uprights.
        edges.push_back({corners[k], corners[k + 4]});
      }
      // The hull of the eight projected corners is the tower's silhouette.
      const Polygon2 tower = hull(corners);
      int lines_checked = 0;
      int red_points_outside = 0;
      for (const auto& line : recording.all<higz::Polyline>()) {
        for (const higz::Point& p : line.points)
          if (line.style.colour == red && !deep_inside(tower, p, 0.02)) ++red_points_outside;
        for (std::size_t s = 0; s + 1 < line.points.size(); ++s) {
          ++lines_checked;
          // 21 samples are taken per segment, t = 0 to 1. Any sample deep inside the silhouette
          // must lie on one of the tower's own edges; otherwise a line behind the tower shows
          // through it.
          for (int k = 0; k <= 20; ++k) {
            const double t = k / 20.0;
            const higz::Point p{line.points[s].x + t * (line.points[s + 1].x - line.points[s].x),
                                line.points[s].y + t * (line.points[s + 1].y - line.points[s].y)};
            if (!deep_inside(tower, p, 0.02)) continue;
            double nearest_edge = 1e9;
            for (const auto& [a, b] : edges) nearest_edge = std::min(nearest_edge, distance_to_segment(p, a, b));
            EXPECT_LT(nearest_edge, 0.02) << "hidden line shows at " << p.x << "," << p.y;
          }
        }
      }
      EXPECT_GT(lines_checked, 20);
      EXPECT_GT(red_points_outside, 8) << "the bars themselves are drawn";
    }
  }
}

// True when p lies on the same side of all four edges, in either winding. Edges where the cross
// product is zero are ignored, so a point on an edge counts as inside.
bool inside_quad(const std::array<higz::Point, 4>& q, higz::Point p) {
  int sign = 0;
  for (int k = 0; k < 4; ++k) {
    const double c = cross(q[k], q[(k + 1) % 4], p);
    const int s = c > 0 ? 1 : (c < 0 ? -1 : 0);
    if (s != 0 && sign != 0 && s != sign) return false;
    if (s != 0) sign = s;
  }
  return true;
}

TEST_F(Plot3dFixture, PaintedBarsBehindTheTallTowerDoNotShowThroughIt) {
  // On a 20 x 20 cm picture in an 800 x 800 image: 40 pixels per cm.
  higz::ImageDevice image(800, 800);
  workstations.attach(image);
  plotter.hplset("HCOL", 1107);  // cyan bars
  const higz::Colour cyan{0, 1, 1};
  for (float phi : {40.0f, 150.0f, 230.0f, 320.0f}) {
    SCOPED_TRACE(::testing::Message() << "phi " << phi);
    const float theta = 35;
    const View3d probe({0, 2, 0, 2, 0, 10}, theta, phi, {0, 0, 1, 1});
    const int near_i = probe.near_xlo() ? 0 : 1, near_j = probe.near_ylo() ? 0 : 1;
    // The tall tower nearest the eye; lower bars behind it peek out at its sides.
    std::vector<float> z(4, 6.0f);
    z[static_cast<std::size_t>(near_i + 2 * near_j)] = 10;
    z[static_cast<std::size_t>((1 - near_i) + 2 * (1 - near_j))] = 3;
    book(1, 2, 2, z);
    const float par[] = {theta, phi};
    plotter.hpltab(1, 2, par, "LEGO1");
    const View3d view({0, 2, 0, 2, 0, 10}, theta, phi, *plotter.last_frame());
    // The tall tower's three visible faces with the shade each must show.
    const float x0 = static_cast<float>(near_i), y0 = static_cast<float>(near_j);
    // The sign of x_side_facing picks which x face of the tower is visible: negative gives x0,
    // otherwise x0 + 1. y_side_facing chooses the y face the same way.
    const float xs = view.x_side_facing() < 0 ? x0 : x0 + 1, ys = view.y_side_facing() < 0 ? y0 : y0 + 1;
    struct Face {
      std::array<higz::Point, 4> quad;
      higz::Colour colour;
    };
    const Face faces[] = {
        {{view.at({xs, y0, 0}), view.at({xs, y0 + 1, 0}), view.at({xs, y0 + 1, 10}), view.at({xs, y0, 10})},
         lego_shade(cyan, LegoFace::x_side)},
        {{view.at({x0, ys, 0}), view.at({x0 + 1, ys, 0}), view.at({x0 + 1, ys, 10}), view.at({x0, ys, 10})},
         lego_shade(cyan, LegoFace::y_side)},
        {{view.at({x0, y0, 10}), view.at({x0 + 1, y0, 10}), view.at({x0 + 1, y0 + 1, 10}), view.at({x0, y0 + 1, 10})},
         lego_shade(cyan, LegoFace::top)},
    };
    int probed = 0;
    for (int py = 0; py < 800; py += 3) {
      for (int px = 0; px < 800; px += 3) {
        // Pixels are converted to page cm with y flipped, since rows count down from the top. For
        // example, px 400, py 200 gives (10, 15).
        const higz::Point p{px / 40.0, (800 - py) / 40.0};
        for (const Face& f : faces) {
          // Well inside the face, away from its black outline.
          if (!inside_quad(f.quad, p)) continue;
          double nearest_edge = 1e9;
          for (int k = 0; k < 4; ++k) nearest_edge = std::min(nearest_edge, distance_to_segment(p, f.quad[k], f.quad[(k + 1) % 4]));
          // Samples within 0.1 cm, or 4 pixels, of an edge are skipped.
          if (nearest_edge < 0.1) continue;
          ++probed;
          const higz::Colour c = image.pixel(px, py);
          ASSERT_NEAR(c.r, f.colour.r, 0.02) << "at " << px << "," << py;
          ASSERT_NEAR(c.g, f.colour.g, 0.02) << "at " << px << "," << py;
        }
      }
    }
    // Over 200 probed samples shows that the faces really covered some area.
    EXPECT_GT(probed, 200);
  }
  // The image is detached before it goes out of scope at the end of the test.
  workstations.detach(image);
}

TEST_F(Plot3dFixture, FilledLegoFacesAreOutlinedOneByOneSidesBeforeTops) {
  plotter.hplset("HCOL", 1107);
  // Seen from the low-x side: the lowest cell in front (on the floor: a top
  // alone), the tallest in the middle, a middling one behind it.
  book(1, 3, 1, {1, 7, 4});
  // With no parameters, hpltab uses its own viewing angles.
  plotter.hpltab(1, 0, {}, "LEGO1");
  const higz::Colour cyan{0, 1, 1};
  const higz::Colour top = lego_shade(cyan, LegoFace::top);
  const higz::Colour sides[] = {lego_shade(cyan, LegoFace::x_side), lego_shade(cyan, LegoFace::y_side)};
  std::vector<bool> tops;  // of the painted faces, in painting order
  const higz::DisplayList& drawn = recording.primitives();
  // The expected order is: the middling cell's two sides and then its top, then the tallest
  // cell's, then the lowest cell's top alone.
  for (std::size_t k = 0; k < drawn.size(); ++k) {
    const auto* face = std::get_if<higz::Polygon>(&drawn[k]);
    // Only polygons in one of the three cyan shades count as faces.
    if (!face || (face->style.colour != top && face->style.colour != sides[0] && face->style.colour != sides[1])) continue;
    tops.push_back(face->style.colour == top);
    // Each face is outlined in black right after it is filled.
    ASSERT_LT(k + 1, drawn.size());
    const auto* outline = std::get_if<higz::Polyline>(&drawn[k + 1]);
    ASSERT_TRUE(outline);
    EXPECT_EQ(outline->style.colour, (higz::Colour{0, 0, 0}));
    // The outline has five points, the fifth closing the ring. Its first four must match the
    // face's corners in the same order.
    ASSERT_EQ(outline->points.size(), 5u);
    for (std::size_t c = 0; c < 4; ++c) EXPECT_EQ(outline->points[c], face->points[c]);
  }
  // The cells back to front, each with its sides first and its top last.
  EXPECT_EQ(tops, (std::vector<bool>{false, false, true, false, false, true, true}));
}

TEST_F(Plot3dFixture, EveryStyleDrawsOddHistogramsInsideItsZone) {
  std::vector<float> big(100 * 100);
  for (int j = 0; j < 100; ++j)
    for (int i = 0; i < 100; ++i) big[static_cast<std::size_t>(i + 100 * j)] = static_cast<float>((i * 7 + j * 13) % 23) - 5.0f;
  struct Shape {
    const char* name;
    int nx, ny;
    std::vector<float> z;
  };
  const Shape shapes[] = {{"1 x 1", 1, 1, {5}},
                          {"100 x 100 with negatives", 100, 100, big},
                          {"all equal", 3, 2, {4, 4, 4, 4, 4, 4}},
                          {"all zero", 2, 3, {0, 0, 0, 0, 0, 0}},
                          {"one row", 4, 1, {1, 3, 2, 0}}};
  const char* options[] = {"COL", "LEGO", "LEGO1", "LEGO2", "SURF", "SURF1", "SURF2", "SURF3", "SURF4"};
  for (const Shape& shape : shapes) {
    book(1, shape.nx, shape.ny, shape.z);
    for (bool logz : {false, true}) {
      plotter.hplopt(logz ? "LOGZ" : "LINZ", 1);
      // Kinds 0 to 8 are the hpltab options, 9 is a contour of 500 levels with option 1, and 10 is
      // a scatter plot.
      for (int kind = 0; kind < 11; ++kind) {
        SCOPED_TRACE(::testing::Message() << shape.name << (logz ? " log " : " lin ") << kind);
        recording.clear();
        terminal.str("");
        const float par[] = {35, 220};
        if (kind < 9) plotter.hpltab(1, 2, par, options[kind]);
        if (kind == 9) plotter.hplcon(1, 500, 1);
        if (kind == 10) plotter.hplot(1, " ", " ", 0);
        // An all-zero histogram under LOGZ must report the negative logarithmic axis. Its drawing
        // is not checked.
        if (logz && shape.name == std::string("all zero")) {
          EXPECT_EQ(terminal.str().find("Negative logarithmic axis") != std::string::npos, true);
          continue;
        }
        // A contour needs at least two bins along each axis, so the 1 x 1 and one-row shapes must
        // report the error.
        if (kind == 9 && (shape.nx < 2 || shape.ny < 2)) {
          EXPECT_EQ(terminal.str(), " ***** ERROR in IGTABL : At least 2 channels are needed in contour \n");
        } else {
          EXPECT_EQ(terminal.str(), "");
        }
        // Every drawn point must be finite and lie within 3 cm of the last frame.
        const higz::Rect f = *plotter.last_frame();
        int points = 0;
        auto check = [&](const higz::Point& p) {
          ++points;
          ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
          EXPECT_GE(p.x, f.x0 - 3);
          EXPECT_LE(p.x, f.x1 + 3);
          EXPECT_GE(p.y, f.y0 - 3);
          EXPECT_LE(p.y, f.y1 + 3);
        };
        for (const auto& l : recording.all<higz::Polyline>()) std::for_each(l.points.begin(), l.points.end(), check);
        for (const auto& g : recording.all<higz::Polygon>()) std::for_each(g.points.begin(), g.points.end(), check);
        for (const auto& q : recording.all<higz::GouraudQuad>()) std::for_each(q.corners.begin(), q.corners.end(), check);
        // More than eight points shows that something besides an empty picture was drawn.
        EXPECT_GT(points, 8);
      }
    }
  }
  // The scale is left as linear after the loop ran some cases with LOGZ.
  plotter.hplopt("LINZ", 1);
}

}  // namespace
}  // namespace hplot
