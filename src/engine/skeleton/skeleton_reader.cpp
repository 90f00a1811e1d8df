/*
 * Turns a skeleton's JSON into SkeletonData, with names resolved to indices. A Reader serves for
 * one document: it takes bones first, then slots with their attachments, then animations, because
 * each stage looks up names that the earlier ones enrolled. A name that is unknown or enrolled
 * twice throws, which abandons the whole read. The name maps stay behind in the Reader, except
 * slotByName, which is part of the result.
 */
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/skeleton/json_fields.h"
#include "engine/skeleton/skeleton_data.h"

namespace lf::rig {
namespace {

using fields::Json;
using Names = std::unordered_map<std::string, std::size_t>;

template <class Map>
const auto& lookUp(const Map& map, const std::string& kind, const std::string& name) {
  const auto found = map.find(name);
  if (found == map.end()) throw std::runtime_error("missing " + kind + " \"" + name + '"');
  return found->second;
}

// Gives the name the next index.
void enrol(Names& names, const std::string& kind, const std::string& name) {
  // The index is the count of names before this one, so the third name gets 2. It matches the
  // position in the vector filled alongside only while each element is enrolled exactly once.
  if (!names.emplace(name, names.size()).second)
    throw std::runtime_error("second " + kind + " \"" + name + '"');
}

// Reads one timeline and stretches `duration` to its last key.
template <class Read>
auto readKeys(const Json& track, const std::string& timeline, float& duration, Read value) {
  Keys<decltype(value(track))> keys;
  // Starting at 0 also rejects a negative first time. Equal times pass, and an absent timeline
  // gives no keys and leaves the duration alone.
  float latest = 0;
  for (const Json& key : fields::list(track, timeline)) {
    const float time = fields::number(key, "time");
    if (time < latest) throw std::runtime_error('"' + timeline + "\" keys run backwards");
    keys.push_back({time, value(key), fields::curve(key)});
    latest = time;
  }
  // All timelines of an animation share this duration: if one ends at 0.5 and another at 1.2, it
  // becomes 1.2.
  duration = std::max(duration, latest);
  return keys;
}

class Reader {
 public:
  explicit Reader(const Atlas& atlas) : atlas_(atlas) {}

  // Callable only on an expiring Reader, since it moves the result out and leaves the Reader
  // spent.
  SkeletonData read(const Json& root) && {
    data_.pages = atlas_.pages;
    for (const Json& bone : fields::list(root, "bones")) addBone(bone);
    if (data_.bones.empty()) throw std::runtime_error("the skeleton has no bones");
    const Json& skin = fields::object(fields::object(root, "skins"), "default");
    for (const Json& slot : fields::list(root, "slots")) addSlot(slot, skin);
    for (const auto& [name, tracks] : fields::object(root, "animations").items()) addAnimation(name, tracks);
    return std::move(data_);
  }

 private:
  void addBone(const Json& json) {
    // The parent is looked up before this bone's own name is enrolled. A bone can thus name only
    // an earlier one, never itself, and Pose relies on that order to place bones in one pass.
    data_.bones.push_back({indexIn(bones_, "parent bone", json, "parent"), fields::placement(json)});
    enrol(bones_, "bone", fields::text(json, "name"));
  }

  void addSlot(const Json& json, const Json& skin) {
    const std::string name = fields::text(json, "name");
    enrol(data_.slotByName, "slot", name);
    // Each slot has its own map, at the same index as the slot itself, so two slots can use one
    // attachment name for different attachments. The reference holds because no other slot is
    // added before this function ends.
    Names& attachments = attachmentsOfSlot_.emplace_back();
    for (const auto& [attachmentName, attachment] : fields::object(skin, name).items()) {
      // Taken before the attachment is pushed, so the size is the index that it is about to get.
      attachments[attachmentName] = data_.attachments.size();
      addAttachment(attachmentName, attachment);
    }
    data_.slots.push_back({name, lookUp(bones_, "bone", fields::text(json, "bone")),
                           indexIn(attachments, "attachment", json, "attachment"), fields::tint(json)});
  }

  void addAttachment(const std::string& name, const Json& json) {
    // The name doubles as the region's name unless a path is given, which lets differently named
    // attachments share a region.
    const std::string region = json.contains("path") ? fields::text(json, "path") : name;
    const Size size{fields::number(json, "width"), fields::number(json, "height")};
    data_.attachments.push_back({name,
                                 regionOf(region),
                                 fields::placement(json).transform(),
                                 {{-size.width / 2, -size.height / 2}, size}});
  }

  const Atlas::Region& regionOf(const std::string& name) const {
    const auto found = atlas_.regions.find(name);
    // A type of its own, so that a caller can tell an atlas that lacks a region from a malformed
    // skeleton.
    if (found == atlas_.regions.end()) throw MissingRegion("no region \"" + name + '"');
    return found->second;
  }

  void addAnimation(const std::string& name, const Json& json) {
    SkeletonData::Animation animation{.name = name};
    for (const auto& [bone, track] : fields::object(json, "bones").items()) {
      animation.bones.push_back(boneTrack(bone, track, animation.duration));
    }
    for (const auto& [slot, track] : fields::object(json, "slots").items()) {
      animation.slots.push_back(slotTrack(slot, track, animation.duration));
    }
    data_.animations[name] = std::move(animation);
  }

  SkeletonData::BoneTrack boneTrack(const std::string& bone, const Json& json, float& duration) const {
    return {lookUp(bones_, "bone", bone),
            readKeys(json, "rotate", duration, [](const Json& key) { return fields::number(key, "angle"); }),
            readKeys(json, "translate", duration, [](const Json& key) { return fields::point(key); }),
            readKeys(json, "scale", duration, [](const Json& key) { return fields::point(key, 1); })};
  }

  SkeletonData::SlotTrack slotTrack(const std::string& name, const Json& json, float& duration) const {
    const std::size_t slot = lookUp(data_.slotByName, "slot", name);
    const auto attachment = [&](const Json& key) {
      // Searches only the names of this track's slot. A key with a null or absent name yields an
      // empty index, which hides the slot from that key on.
      return indexIn(attachmentsOfSlot_[slot], "attachment", key, "name");
    };
    return {slot, readKeys(json, "attachment", duration, attachment),
            readKeys(json, "color", duration, fields::tint)};
  }

  // The part that an optional field names.
  static SkeletonData::Index indexIn(const Names& names, const std::string& kind, const Json& owner,
                                     const std::string& key) {
    if (fields::any(owner, key).is_null()) return std::nullopt;
    return lookUp(names, kind, fields::text(owner, key));
  }

  const Atlas& atlas_;
  SkeletonData data_;
  Names bones_;
  std::vector<Names> attachmentsOfSlot_;
};

}  // namespace

SkeletonData readSkeleton(std::string_view json, const Atlas& atlas) {
  try {
    // The library's exceptions do not derive from std::runtime_error, so they are converted to
    // keep the declared promise. The reader's own errors, MissingRegion among them, pass through
    // unchanged.
    return Reader(atlas).read(Json::parse(json));
  } catch (const Json::exception& error) {
    throw std::runtime_error(std::string("malformed JSON: ") + error.what());
  }
}

}  // namespace lf::rig
