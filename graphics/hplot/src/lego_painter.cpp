/*
 * Draws lego histograms in 3-D from the per-cell quads of lego_faces, projected through the view
 * and visited front to back. draw_lego_lines hands every face to the hidden-line pen with the
 * histogram colour. paint_lego_faces instead asks the pen which faces show, then fills each of
 * them with a flat shade (LEGO1) or with level bands, and outlines it.
 */
#include <algorithm>
#include <vector>

#include "hplot/area_look.hpp"
#include "hplot/band_clip.hpp"
#include "hplot/hidden_line_pen.hpp"
#include "hplot/lego_faces.hpp"
#include "hplot/plot3d.hpp"

namespace hplot {
namespace {

std::array<PagePoint, 4> projected(const View3d& view, const std::array<Point3, 4>& corners) {
  return {view.at(corners[0]), view.at(corners[1]), view.at(corners[2]), view.at(corners[3])};
}

// LEGO1 takes white for the default black histogram colour.
higz::Colour shading_base(const PaintContext& context) {
  // Only index 1 is swapped; any other index shades from its own colour.
  if (colour_index(context.parameters.hcol) == 1) return context.colours[0];
  return histogram_colour(context);
}

}  // namespace

higz::Colour histogram_colour(const PaintContext& context) {
  return context.colours[colour_index(context.parameters.hcol)];
}

void draw_lego_lines(const PaintContext& context, const View3d& view, const CellGrid& grid,
                     HiddenLinePen& pen) {
  const higz::LineStyle style{histogram_colour(context), higz::LineType::solid, 1};
  std::vector<LegoFaceCorners> faces;
  for_each_cell_front_to_back(view, grid.nx, grid.ny, [&](int i, int j) {
    faces.clear();
    lego_faces(view, grid, i, j, faces);
    for (const LegoFaceCorners& face : faces) pen.face(projected(view, face.corners), style);
  });
}

void paint_lego_faces(const PaintContext& context, const View3d& view, const CellGrid& grid,
                      Plot3dStyle style, HiddenLinePen& pen) {
  const higz::LineStyle outline{context.colours[1], higz::LineType::solid, 1};
  // The faces that show, found front to back, are painted back to front,
  // each filled and then outlined, so that nearer faces cover the edges of
  // those behind them; within a cell the sides come before the top.
  struct Shown {
    LegoFaceCorners face;
    std::array<PagePoint, 4> corners;
  };
  std::vector<Shown> shown;
  std::vector<LegoFaceCorners> faces;
  for_each_cell_front_to_back(view, grid.nx, grid.ny, [&](int i, int j) {
    faces.clear();
    lego_faces(view, grid, i, j, faces);
    // Marks where this cell's faces start so that only they are reversed: shown then runs cell by
    // cell front to back with each cell's top before its sides, and the reverse walk below yields
    // back to front with sides before top.
    const std::size_t cell = shown.size();
    for (const LegoFaceCorners& face : faces) {
      const std::array<PagePoint, 4> corners = projected(view, face.corners);
      // Faces the pen reports as not showing are dropped and never painted.
      if (pen.face(corners, outline, false)) shown.push_back({face, corners});
    }
    std::reverse(shown.begin() + static_cast<std::ptrdiff_t>(cell), shown.end());
  });
  const higz::Colour base = shading_base(context);
  // The shades are laid out in x_side, y_side, top order, matching the face kind used as an index
  // below.
  const higz::Colour shades[] = {lego_shade(base, LegoFace::x_side), lego_shade(base, LegoFace::y_side),
                                 lego_shade(base, LegoFace::top)};
  const ZBands bands = level_bands(grid);
  std::vector<ValuedPoint> polygon;
  for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
    if (style == Plot3dStyle::lego1) {
      context.device.polygon(it->corners, {shades[static_cast<int>(it->face.kind)], higz::Interior::solid, 0});
    } else {
      polygon.clear();
      // Each projected corner keeps its 3-D height, so the level bands can be cut across the face
      // by z.
      for (int k = 0; k < 4; ++k) polygon.push_back({it->corners[k], it->face.corners[k].z});
      fill_in_level_bands(context, bands, polygon);
    }
    // The first corner is repeated to close the outline, which is drawn after the fill so that it
    // stays on top of it.
    const PagePoint closed[] = {it->corners[0], it->corners[1], it->corners[2], it->corners[3], it->corners[0]};
    context.device.polyline(closed, outline);
  }
}

}  // namespace hplot
