#pragma once

#include <vector>

#include "engine/skeleton/skeleton_data.h"

namespace lf::rig {

// A skeleton at one moment of one animation.
class Pose {
 public:
  struct Slot {
    SkeletonData::Index attachment;
    Tint tint;
  };

  explicit Pose(const SkeletonData& data);

  // Null is the set-up pose. Asking for the same moment again costs nothing.
  void strike(const SkeletonData::Animation* animation, float time);

  const Slot& slot(std::size_t index) const { return slots_[index]; }
  // From the attachment that the slot shows to the skeleton.
  Transform attachmentTransform(std::size_t slot) const;
  // Around every attachment, whatever its alpha.
  Rect bounds() const;

 private:
  void placeBones();
  void dressSlots();

  const SkeletonData& data_;
  const SkeletonData::Animation* animation_ = nullptr;
  float time_ = 0;
  std::vector<Transform> bones_;
  std::vector<Slot> slots_;
};

}  // namespace lf::rig
