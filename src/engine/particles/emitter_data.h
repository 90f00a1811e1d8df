#pragma once

#include <string>
#include <string_view>

#include "engine/tint.h"

namespace lf::particles {

// What a particle file says. Times are in seconds and angles in degrees.
struct EmitterData {
  // Each particle draws its own value, up to `variance` either side of the mean.
  template <class Value>
  struct Varied {
    Value mean{}, variance{};
  };

  std::size_t maxParticles = 0;
  float emissionRate = 0;  // per second
  float duration = 0;      // negative: endless
  Vec2 sourceVariance, gravity;
  float radialAcceleration = 0, tangentialAcceleration = 0;
  Varied<float> lifespan, speed, startSize, finishSize;
  Varied<float> angle;                          // anticlockwise from the right
  Varied<float> startRotation, finishRotation;  // clockwise
  Varied<Tint> startTint, finishTint;
  Blend blend = Blend::Normal;
  std::string picture;
};

// Throws std::runtime_error, with the reason, if the text is not the plist of an emitter.
EmitterData readEmitter(std::string_view plist);

}  // namespace lf::particles
