#pragma once

#include <algorithm>

#include "engine/draw_list.h"

namespace lf {

// A colour that can be blended: each channel runs from 0 to 1.
struct Tint {
  float r = 1, g = 1, b = 1, a = 1;

  // Ready to draw, with its alpha multiplied by `alpha`.
  Color color(float alpha) const { return {byte(r), byte(g), byte(b), byte(a * alpha)}; }

 private:
  static std::uint8_t byte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
  }
};

constexpr Tint mix(Tint from, Tint to, float t) {
  return {mix(from.r, to.r, t), mix(from.g, to.g, t), mix(from.b, to.b, t), mix(from.a, to.a, t)};
}

}  // namespace lf
