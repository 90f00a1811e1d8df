#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/skeleton/skeleton_data.h"

// The fields of a skeleton file's objects. Each function throws std::runtime_error for a malformed one.
namespace lf::rig::fields {

using Json = nlohmann::json;

// Null if it is absent.
const Json& any(const Json& owner, const std::string& key);
// Empty if they are absent.
const Json& list(const Json& owner, const std::string& key);
const Json& object(const Json& owner, const std::string& key);

std::string text(const Json& owner, const std::string& key);
float number(const Json& owner, const std::string& key, float fallback = 0);
// "x" and "y".
Vec2 point(const Json& owner, float fallback = 0);
Placement placement(const Json& owner);
Tint tint(const Json& owner);
Curve curve(const Json& owner);

}  // namespace lf::rig::fields
