#pragma once
// The plotting parameters that HPLSET changes, with their defaults. Lengths
// are cm of the picture.

#include <string_view>

namespace hplot {

struct Parameters {
  float xsiz = 20, ysiz = 20;                 // picture size
  float xmgl = 2, xmgr = 2, ymgl = 2, ymgu = 2;  // picture edge to frame
  float xwin = 2, ywin = 2;                   // gaps between zone frames
  float xtic = 0.3f, ytic = 0.3f;             // primary tick lengths
  float xval = 0.4f, yval = 0.2f;             // axis to its numbers (Y, X axis)
  float xlab = 1.4f, ylab = 0.8f;             // axis to its title (Y, X axis)
  float ygti = 1.5f, yhti = 1.2f;             // global and histogram title
  float asiz = 0.28f, csiz = 0.28f, gsiz = 0.28f, ksiz = 0.28f;
  float psiz = 0.28f, ssiz = 0.28f, tsiz = 0.28f, vsiz = 0.28f;
  float date = 2;                             // corner of the date, 1 to 4
  float hcol = 1, bcol = 1, pcol = 1;         // histogram, frame, picture colour
  float htyp = 0, btyp = 0, ptyp = 0;         // their fill styles
  float ndvx = 10510, ndvy = 10510, ndvz = 10510;  // axis divisions
  float hmax = 0.9f;                          // top of a histogram, part of the frame
  float dmod = 1;                             // line type of the histogram
};

// Sets one parameter by its four-letter name (either case); 0 restores the
// default. A colour always rewrites the matching fill style: solid for a value
// above 1000, hollow otherwise, so a hatch must be set after its colour.
// Returns false for a name that is not known.
bool set_parameter(Parameters& parameters, std::string_view name, float value);

}  // namespace hplot
