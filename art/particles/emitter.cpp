/*
 * Turns an Emitter into the XML property list that describes a particle effect. plistOf writes the
 * text from top to bottom, and the small helpers each return one or more key and value lines for
 * it to join. Nothing is kept between calls, so equal emitters give equal text.
 */
#include "particles/emitter.h"

#include <fmt/core.h>

#include <cmath>

namespace art {
namespace {

constexpr int kSourceAlpha = 770;
constexpr int kOneMinusSourceAlpha = 771;

std::string integer(std::string_view key, int value) {
  return fmt::format("  <key>{}</key><integer>{}</integer>\n", key, value);
}

std::string real(std::string_view key, double value) {
  return fmt::format("  <key>{}</key><real>{:g}</real>\n", key, value);
}

std::string varied(const std::string& key, Varied value) {
  return real(key, value.mean) + real(key + "Variance", value.spread);
}

std::string point(const std::string& key, Point value) {
  return real(key + "x", value.x) + real(key + "y", value.y);
}

std::string color(const std::string& key, Color value) {
  return real(key + "Red", value.r) + real(key + "Green", value.g) + real(key + "Blue", value.b) +
         real(key + "Alpha", value.a);
}

int mostAliveAtOnce(const Emitter& emitter) {
  const double longestLife = emitter.life.mean + emitter.life.spread;
  const double seconds = emitter.duration == kEndless ? longestLife : std::min(longestLife, emitter.duration);
  return int(std::ceil(emitter.perSecond * seconds));
}

}  // namespace

std::string plistOf(const Emitter& e) {
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
  text += integer("maxParticles", mostAliveAtOnce(e)) + real("emissionRate", e.perSecond);
  text += real("duration", e.duration) + varied("particleLifespan", e.life);
  text += point("sourcePositionVariance", e.area) + varied("angle", e.angle) + varied("speed", e.speed);
  text += point("gravity", e.gravity) + real("radialAcceleration", e.outwards);
  text += varied("startParticleSize", e.startSize) + varied("finishParticleSize", e.endSize);
  // The mean is zero, so a tilt of 180 lets a particle start at any turn from -180 to 180.
  text += varied("rotationStart", {0, e.tilt}) + varied("rotationEnd", {0, e.spin});
  text += color("startColor", e.startColor) + color("finishColor", e.endColor);
  text += integer("blendFuncSource", kSourceAlpha) + integer("blendFuncDestination", kOneMinusSourceAlpha);
  return text +
         fmt::format("  <key>textureFileName</key><string>{}</string>\n</dict>\n</plist>\n", e.texture);
}

}  // namespace art
