/*
 * Makes particles from an emitter's ranges, moves them, and turns their age into a placement. The
 * constructor draws the start and finish values once from the emitter's Scatter; advance then
 * changes velocity, offset and age, and transform mixes between the stored ends. Each draw moves
 * the Scatter on, so adding or reordering one changes the particles that follow in the same run.
 */
#include "engine/particles/particle.h"

#include <bit>

namespace lf::particles {
namespace {

float pick(Scatter& scatter, EmitterData::Varied<float> value) {
  return scatter.around(value.mean, value.variance);
}

Tint pick(Scatter& scatter, const EmitterData::Varied<Tint>& tint) {
  const auto channel = [&](float Tint::*which) {
    return std::clamp(scatter.around(tint.mean.*which, tint.variance.*which), 0.0f, 1.0f);
  };
  return {channel(&Tint::r), channel(&Tint::g), channel(&Tint::b), channel(&Tint::a)};
}

}  // namespace

// The bit_cast compiles only while a Vec2 is exactly 64 bits wide.
void Scatter::stir(Vec2 place) { state_ += std::bit_cast<std::uint64_t>(place); }

float Scatter::around(float mean, float variance) {
  // A linear congruential generator, of which only the high bits are any good.
  state_ = state_ * 6364136223846793005U + 1442695040888963407U;
  // The shift leaves 24 bits, which a float holds exactly, so this runs from 0 up to but not
  // including 2. A shifted value of 2^22 gives 0.5, hence mean - 0.5 * variance.
  const float fromZeroToTwo = static_cast<float>(state_ >> 40) / (1 << 23);
  return mean + variance * (fromZeroToTwo - 1);
}

Particle::Particle(const EmitterData& data, Scatter& scatter)
    : offset{scatter.around(0, data.sourceVariance.x), scatter.around(0, data.sourceVariance.y)},
      lifespan(pick(scatter, data.lifespan)),
      startSize(std::max(0.0f, pick(scatter, data.startSize))),
      finishSize(std::max(0.0f, pick(scatter, data.finishSize))),
      startRotation(pick(scatter, data.startRotation)),
      finishRotation(pick(scatter, data.finishRotation)),
      startTint(pick(scatter, data.startTint)),
      finishTint(pick(scatter, data.finishTint)) {
  const float angle = radians(pick(scatter, data.angle));
  velocity = Vec2{std::cos(angle), std::sin(angle)} * pick(scatter, data.speed);
}

void Particle::advance(const EmitterData& data, float seconds) {
  const float distance = offset.length();
  // A particle right on the emitter has no outward direction; the zero vector avoids dividing by
  // zero and leaves gravity as the one acceleration.
  const Vec2 outwards = distance > 0 ? Vec2{offset.x / distance, offset.y / distance} : Vec2{};
  const Vec2 sideways{-outwards.y, outwards.x};
  // The offset uses the velocity just changed: from rest, gravity -100 and a step of 0.1 give
  // velocity -10 and offset -1 in the same step.
  velocity +=
      (data.gravity + outwards * data.radialAcceleration + sideways * data.tangentialAcceleration) * seconds;
  offset += velocity * seconds;
  age += seconds;
}

Transform Particle::transform() const {
  const float t = age / lifespan, size = mix(startSize, finishSize, t);
  return Transform::placement(offset, mix(startRotation, finishRotation, t), {size, size});
}

}  // namespace lf::particles
