#pragma once
// The drawing options that HPLOPT switches; each holds until changed.

namespace hplot {

struct Options {
  bool date = false;  // DATE / NDAT
  bool logy = false;  // LOGY / LINY
  bool logz = false;  // LOGZ / LINZ
};

}  // namespace hplot
