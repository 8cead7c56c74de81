/*
 * Implements the plot-builder interface by forwarding to three owned builders, one each for
 * one-dimensional, contour-style and lego-or-surface plots, all built on the same PlotSession.
 */
#pragma once
// The three plot builders behind the selection loop.

#include "viewer/contpl.hpp"
#include "viewer/hist.hpp"
#include "viewer/legopl.hpp"
#include "viewer/plot_builders.hpp"
#include "viewer/plot_session.hpp"

namespace viewer {

class Builders : public PlotBuilders {
 public:
  // Each builder holds `session` by reference, so the session must outlive this object.
  explicit Builders(PlotSession& session) : hist_(session), contpl_(session), legopl_(session) {}

  void hist(std::span<const float> contents, std::int32_t nbin, float xlo, float dx, std::string_view scltyp,
            std::int32_t icode, std::int32_t idef, float position, std::string_view label, float xm, float xrms,
            float sum) override;
  void contpl(std::span<const float> contents, float xlo, std::int32_t nx, float dx, std::int32_t icodx, float ylo,
              std::int32_t ny, float dy, std::int32_t icody, std::string_view scltyp, std::int32_t idef,
              std::string_view typ, float position, std::string_view label) override;
  void legopl(std::span<const float> contents, float xlo, std::int32_t nx, float dx, std::int32_t icodx, float ylo,
              std::int32_t ny, float dy, std::int32_t icody, std::string_view scltyp, std::int32_t idef,
              std::string_view typ, float position, std::string_view label) override;

 private:
  // The builders persist across calls, so the answers they keep, such as Contpl's contour levels
  // and Legopl's viewing angles, carry over from one plot to the next.
  Hist hist_;
  Contpl contpl_;
  Legopl legopl_;
};

}  // namespace viewer
