/*
 * Reads typed fields from JSON objects, with defaults for optional ones and a std::runtime_error
 * naming the key for bad ones. The readers go through any, which turns an absent key into null, so
 * an explicit null counts as absent too. The readers for collections and any return references
 * into the owner or to shared constants; the owner must outlive what they return.
 */
#include "engine/skeleton/json_fields.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace lf::rig::fields {
namespace {

constexpr double kLargestNumber = 1e6;

[[noreturn]] void reject(const std::string& key, const std::string& expected) {
  throw std::runtime_error('"' + key + "\" is not " + expected);
}

float asNumber(const Json& value, const std::string& key) {
  // Written as a negated <= so that NaN, which fails every comparison, is refused as well. The
  // limit itself is accepted.
  if (!value.is_number() || !(std::abs(value.get<double>()) <= kLargestNumber)) {
    reject(key, "a usable number");
  }
  return value.get<float>();
}

// The empty value serves twice: as the default, and as the sample of the type that is wanted.
const Json& collection(const Json& owner, const std::string& key, const Json& empty) {
  const Json& value = any(owner, key);
  if (value.is_null()) return empty;
  if (value.type() != empty.type()) reject(key, std::string("an ") + empty.type_name());
  return value;
}

}  // namespace

const Json& any(const Json& owner, const std::string& key) {
  // Static, so that the reference returned for an absent key stays valid.
  static const Json absent;
  if (!owner.is_object()) throw std::runtime_error("expected an object with \"" + key + '"');
  const auto found = owner.find(key);
  return found == owner.end() ? absent : *found;
}

const Json& list(const Json& owner, const std::string& key) {
  static const Json empty = Json::array();
  return collection(owner, key, empty);
}

const Json& object(const Json& owner, const std::string& key) {
  static const Json empty = Json::object();
  return collection(owner, key, empty);
}

std::string text(const Json& owner, const std::string& key) {
  const Json& value = any(owner, key);
  // There is no fallback here: an absent key is null, not a string, and is rejected.
  if (!value.is_string()) reject(key, "a text");
  return value.get<std::string>();
}

float number(const Json& owner, const std::string& key, float fallback) {
  const Json& value = any(owner, key);
  return value.is_null() ? fallback : asNumber(value, key);
}

Vec2 point(const Json& owner, float fallback) {
  return {number(owner, "x", fallback), number(owner, "y", fallback)};
}

Placement placement(const Json& owner) {
  // Scales fall back to 1, so a placement that does not mention them keeps its size.
  return {point(owner), number(owner, "rotation"), {number(owner, "scaleX", 1), number(owner, "scaleY", 1)}};
}

Tint tint(const Json& owner) {
  if (any(owner, "color").is_null()) return {};
  const std::string digits = text(owner, "color");
  const char* end = digits.data() + digits.size();
  std::uint32_t rgba = 0;
  // Eight hexadecimal digits fill 32 bits exactly, so overflow cannot occur. The end pointer
  // catches a stray character, such as the x in "0x12ab34".
  if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) {
    reject("color", "eight hexadecimal digits");
  }
  // Red sits in the highest byte and alpha in the lowest: "ff800040" gives 1, about 0.5, 0 and
  // about 0.25.
  const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xff) / 255; };
  return {channel(24), channel(16), channel(8), channel(0)};
}

Curve curve(const Json& owner) {
  const Json& value = any(owner, "curve");
  if (value.is_null()) return {};
  if (value.is_string() && text(owner, "curve") == "stepped") return {Curve::Kind::Stepped};
  // A string other than "stepped" ends up here too, as it is no array.
  if (!value.is_array() || value.size() != 4) reject("curve", "\"stepped\" or four numbers");
  const auto at = [&](std::size_t index) { return asNumber(value[index], "curve"); };
  // The four numbers form two pairs in order: [0.25, 0, 0.75, 1] becomes (0.25, 0) and (0.75, 1).
  return {Curve::Kind::Bezier, {at(0), at(1)}, {at(2), at(3)}};
}

}  // namespace lf::rig::fields
