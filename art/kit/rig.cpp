/*
 * Collects the bones, slots and animations of a skeleton, to be written in one go. addSkeleton
 * puts off both the building and the writing to a job, which has a Rig of its own.
 */
#include "kit/rig.h"

#include <algorithm>
#include <stdexcept>

namespace art {

void Rig::bone(std::string name, Point at, std::string parent) {
  bones.push_back({std::move(name), std::move(parent), at});
}

void Rig::slot(const std::string& name, std::string bone, Drawing drawing) {
  slot(name, std::move(bone), std::vector<Frame>{{name, std::move(drawing)}});
}

void Rig::slot(std::string name, std::string bone, std::vector<Frame> frames, bool shown) {
  slots.push_back({std::move(name), std::move(bone), std::move(frames), shown});
}

Animation& Rig::animation(const std::string& name, double seconds) {
  // For a name already present the existing animation comes back and `seconds` is ignored. A map
  // keeps its elements in place, so references returned earlier stay good as more are added.
  return animations.try_emplace(name, seconds).first->second;
}

Point Rig::position(const std::string& bone) const {
  const auto found = std::ranges::find(bones, bone, &Bone::name);
  if (found == bones.end()) throw std::runtime_error("no bone " + bone);
  return found->at;
}

void addSkeleton(Pack& pack, const std::string& name, const std::function<void(Rig&)>& build) {
  pack.job(name + ".json", [=](Folder& folder) {
    Rig rig;
    build(rig);
    writeSkeleton(folder, name, rig);
  });
}

}  // namespace art
