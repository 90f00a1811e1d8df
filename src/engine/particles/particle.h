#pragma once

#include <cstdint>

#include "engine/particles/emitter_data.h"

namespace lf::particles {

// An emitter's own run of random numbers, so that what the game draws never depends on its particles.
class Scatter {
 public:
  // Makes the run differ from that of an emitter in another place.
  void stir(Vec2 place);
  // Up to `variance` either side of the mean.
  float around(float mean, float variance);

 private:
  std::uint64_t state_ = 1;
};

// One particle, in its emitter's coordinates.
struct Particle {
  Particle(const EmitterData& data, Scatter& scatter);

  void advance(const EmitterData& data, float seconds);
  bool isDead() const { return age >= lifespan; }
  // Maps a unit square around the origin onto the particle.
  Transform transform() const;
  Tint tint() const { return mix(startTint, finishTint, age / lifespan); }

  Vec2 birthplace;  // where the emitter stood, in whatever the particle moves with
  Vec2 offset, velocity;
  float age = 0, lifespan;
  float startSize, finishSize, startRotation, finishRotation;
  Tint startTint, finishTint;
};

}  // namespace lf::particles
