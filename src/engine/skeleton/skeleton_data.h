#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/skeleton/atlas.h"
#include "engine/tint.h"

namespace lf::rig {

// How a value travels from one key to the next.
struct Curve {
  enum class Kind { Linear, Stepped, Bezier };

  Kind kind = Kind::Linear;
  Vec2 first, second;  // a Bezier's handles, between (0, 0) and (1, 1)
};

template <class Value>
struct Key {
  float time = 0;
  Value value{};
  Curve curve;
};

// In order of time.
template <class Value>
using Keys = std::vector<Key<Value>>;

// Where a bone stands in its parent, or an attachment on its bone.
struct Placement {
  Vec2 position;
  float angle = 0;  // anticlockwise, in degrees
  Vec2 scale{1, 1};

  Transform transform() const { return Transform::placement(position, -angle, scale); }
};

// What all instances of one skeleton share. Its parts refer to each other by index.
struct SkeletonData {
  using Index = std::optional<std::size_t>;

  struct Bone {
    Index parent;  // always an earlier bone
    Placement setUp;
  };
  struct Attachment {
    std::string name;
    Atlas::Region region;
    Transform toBone;
    Rect box;
  };
  struct Slot {
    std::string name;
    std::size_t bone = 0;
    Index attachment;
    Tint tint;
  };
  // Relative to the set-up pose.
  struct BoneTrack {
    std::size_t bone = 0;
    Keys<float> rotate;
    Keys<Vec2> translate, scale;
  };
  struct SlotTrack {
    std::size_t slot = 0;
    Keys<Index> attachment;
    Keys<Tint> tint;
  };
  struct Animation {
    std::string name;
    float duration = 0;
    std::vector<BoneTrack> bones;
    std::vector<SlotTrack> slots;
  };

  std::vector<std::string> pages;
  std::vector<Bone> bones;
  std::vector<Attachment> attachments;
  std::vector<Slot> slots;  // in drawing order
  std::unordered_map<std::string, std::size_t> slotByName;
  std::map<std::string, Animation> animations;
};

// Where the atlas lacks a region that the skeleton draws.
struct MissingRegion : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Throws std::runtime_error, with the reason, if the JSON is not a skeleton that the atlas can dress.
SkeletonData readSkeleton(std::string_view json, const Atlas& atlas);

}  // namespace lf::rig
