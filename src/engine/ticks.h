#pragma once

#include <cstdint>

namespace lf {

// Game time is counted in whole ticks, so that it never drifts. Both a frame and a millisecond are whole.
using Ticks = std::int64_t;

inline constexpr Ticks kTicksPerSecond = 60000;

// A negative time counts as none.
constexpr Ticks toTicks(double seconds) {
  if (!(seconds > 0)) return 0;
  const double ticks = seconds * kTicksPerSecond;
  const auto whole = static_cast<Ticks>(ticks);
  return ticks - static_cast<double>(whole) < 0.5 ? whole : whole + 1;
}

constexpr double toSeconds(Ticks ticks) { return static_cast<double>(ticks) / kTicksPerSecond; }

}  // namespace lf
