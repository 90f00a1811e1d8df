/*
 * Reads an emitter's settings from a property list. The dictionary first copies each key's element
 * name and text into a map; typed lookups then check and convert them as the result is filled in.
 * Missing numbers take a fallback, while a malformed value or a missing picture name throws with a
 * reason.
 */
#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <map>
#include <pugixml.hpp>
#include <stdexcept>

#include "engine/particles/emitter_data.h"

namespace lf::particles {
namespace {

constexpr float kLargestNumber = 1e6f, kMostParticles = 10000;
constexpr float kAdditiveDestination = 1;

// The one dictionary of a property list.
class Dictionary {
 public:
  // The values are copied as strings because the parsed document ends with this constructor.
  explicit Dictionary(std::string_view plist) {
    pugi::xml_document document;
    const auto result =
        document.load_buffer(plist.data(), plist.size(), pugi::parse_default | pugi::parse_trim_pcdata);
    if (!result) throw std::runtime_error(std::string("malformed XML: ") + result.description());
    const pugi::xml_node dict = document.child("plist").child("dict");
    if (!dict) throw std::runtime_error("not a property list with a dictionary");
    for (const pugi::xml_node key : dict.children("key")) {
      // A last key with nothing after it yields an empty type, which a lookup reports as missing.
      // If a key occurs twice, the later value wins.
      const pugi::xml_node value = key.next_sibling();
      values_[key.child_value()] = {value.name(), value.child_value()};
    }
  }

  std::string text(const std::string& key) const { return ofType(key, {"string"}, "a file name"); }

  float number(const std::string& key, float fallback = 0) const {
    // Only an absent key gets the fallback; one that is present but empty or of the wrong type
    // throws below.
    if (!values_.contains(key)) return fallback;
    const std::string digits = ofType(key, {"real", "integer", "string"}, "a number");
    const char* end = digits.data() + digits.size();
    float value = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // The whole text must be a number, so "12px" fails because parsing stops early. The negated
    // comparison also rejects NaN, for which a plain "greater than" test would be false.
    if (error != std::errc() || stop != end || !(std::abs(value) <= kLargestNumber)) {
      throw std::runtime_error('"' + key + "\" is not a usable number");
    }
    return value;
  }

  Vec2 point(const std::string& key) const { return {number(key + "x"), number(key + "y")}; }

  // Joins names: "speed" gives the mean and "speedVariance" the spread, each 0 if absent.
  EmitterData::Varied<float> varied(const std::string& key) const {
    return {number(key), number(key + "Variance")};
  }

  EmitterData::Varied<Tint> variedTint(const std::string& key) const {
    return {tint(key), tint(key + "Variance")};
  }

 private:
  // The channel name comes last, as in "startColorRed" and "startColorVarianceRed".
  Tint tint(const std::string& key) const {
    return {number(key + "Red"), number(key + "Green"), number(key + "Blue"), number(key + "Alpha")};
  }

  // What stands under a key, if it is one of the types; throws if it is missing, empty or of another type.
  std::string ofType(const std::string& key, std::initializer_list<std::string_view> types,
                     const char* belongs) const {
    const auto found = values_.find(key);
    if (found == values_.end() || found->second.type.empty()) throw std::runtime_error("no \"" + key + '"');
    const auto& [type, content] = found->second;
    // An element without text is shown in its closed form, so a flag under a numeric key reads as
    // "<true/> where a number belongs".
    if (std::ranges::find(types, type) == types.end()) {
      throw std::runtime_error('"' + key + "\" has the wrong type: <" + type +
                               (content.empty() ? "/>" : ">") + " where " + belongs + " belongs");
    }
    if (content.empty()) throw std::runtime_error('"' + key + "\" is empty");
    return content;
  }

  struct Value {
    std::string type, content;
  };
  std::map<std::string, Value> values_;
};

}  // namespace

EmitterData readEmitter(std::string_view plist) {
  const Dictionary dict(plist);
  const float most = dict.number("maxParticles");
  // Checked before the conversion to an unsigned count below, which a negative number would not
  // survive. A fraction is cut off there: 10.7 becomes 10.
  if (most < 0 || most > kMostParticles) throw std::runtime_error("\"maxParticles\" is out of range");
  const auto lifespan = dict.varied("particleLifespan");
  // Without a rate of its own, the emitter gets the one that keeps it full: 100 particles living 2
  // s need 50 per second. A mean lifespan of 0 or less gives 0 and avoids the division.
  const float rate = dict.number("emissionRate", lifespan.mean > 0 ? most / lifespan.mean : 0);
  // The clamp matters for the derived rate too: 100 particles with a lifespan of 0.00001 s would
  // give 10 million per second, which is cut to 1 million.
  return {.maxParticles = static_cast<std::size_t>(most),
          .emissionRate = std::clamp(rate, 0.0f, kLargestNumber),
          .duration = dict.number("duration"),
          .sourceVariance = dict.point("sourcePositionVariance"),
          .gravity = dict.point("gravity"),
          .radialAcceleration = dict.number("radialAcceleration"),
          .tangentialAcceleration = dict.number("tangentialAcceleration"),
          .lifespan = lifespan,
          .speed = dict.varied("speed"),
          .startSize = dict.varied("startParticleSize"),
          .finishSize = dict.varied("finishParticleSize"),
          .angle = dict.varied("angle"),
          .startRotation = dict.varied("rotationStart"),
          .finishRotation = dict.varied("rotationEnd"),
          .startTint = dict.variedTint("startColor"),
          .finishTint = dict.variedTint("finishColor"),
          .blend = dict.number("blendFuncDestination") == kAdditiveDestination ? Blend::Add : Blend::Normal,
          .picture = dict.text("textureFileName")};
}

}  // namespace lf::particles
