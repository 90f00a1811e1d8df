#pragma once

#include <string>

#include "kit/color.h"
#include "kit/geometry.h"

namespace art {

// A value that each particle draws from `mean` plus or minus `spread`.
struct Varied {
  double mean = 0, spread = 0;
};

// The duration of an emitter that runs until a scene stops it.
inline constexpr double kEndless = -1;

// What a particle file says. Lengths are layer units, times seconds, angles degrees.
struct Emitter {
  std::string texture;
  double duration = kEndless;
  double perSecond = 0;
  Varied life{};
  Point area{};  // how far from the emitter a particle may be born
  Varied angle{90, 180};
  Varied speed{};
  Point gravity{};
  double outwards = 0;  // acceleration away from the emitter
  Varied startSize{};
  Varied endSize{};
  double tilt = 0;  // the most that a particle is turned at birth
  double spin = 0;  // and at death
  Color startColor = kWhite;
  Color endColor = alpha(kWhite, 0);
};

// The text of the emitter's particle file.
std::string plistOf(const Emitter& emitter);

}  // namespace art
