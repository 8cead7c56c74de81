#pragma once
// From page cm (y up) to the units of a cairo surface (y down).

namespace higz {

struct PageMapping {
  double scale = 1;   // surface units per cm
  double left = 0;    // surface position of the picture's lower left corner
  double bottom = 0;
  double width = 0;   // the picture, cm
  double height = 0;

  double x(double cm) const { return left + cm * scale; }
  double y(double cm) const { return bottom - cm * scale; }
};

// The picture of width x height cm, as large as fits centred in an area of
// area_width x area_height units, but never above max_scale units per cm.
inline PageMapping fit_picture(double width, double height, double area_width,
                               double area_height, double max_scale) {
  double scale = area_width / width;
  if (area_height / height < scale) scale = area_height / height;
  if (max_scale < scale) scale = max_scale;
  const double left = (area_width - width * scale) / 2;
  const double top = (area_height - height * scale) / 2;
  return {scale, left, top + height * scale, width, height};
}

}  // namespace higz
