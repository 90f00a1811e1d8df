/*
 * Works out where each bone stands and what each slot shows at one time of an animation. strike()
 * stores the moment, then placeBones() and dressSlots() rebuild everything from the set-up pose,
 * so nothing of the former animation remains. Both read their tracks through sample(), which finds
 * the keys around the time and blends or holds their values. The transform and bounds queries only
 * combine these results.
 */
#include "engine/skeleton/pose.h"

#include <algorithm>

namespace lf::rig {
namespace {

// One coordinate of the Bezier curve from 0 to 1 with the given handles.
float bezier(float first, float second, float t) {
  const float rest = 1 - t;
  return 3 * rest * t * (rest * first + t * second) + t * t * t;
}

// The share of the way that is covered after a share of the time.
float progress(const Curve& curve, float time) {
  if (curve.kind == Curve::Kind::Stepped || time == 0) return 0;
  if (curve.kind == Curve::Kind::Linear) return time;
  constexpr int kHalvings = 16;
  // Halves its way to the t whose x equals the time, then returns the y there. This needs an x
  // that rises with t, as it does while both handles have an x from 0 to 1.
  float t = 0.5f, step = 0.25f;
  for (int i = 0; i < kHalvings; ++i, step /= 2) {
    t += bezier(curve.first.x, curve.second.x, t) < time ? step : -step;
  }
  return bezier(curve.first.y, curve.second.y, t);
}

template <class Value, class Between>
Value sample(const Keys<Value>& keys, float time, Value beforeFirstKey, Between between) {
  // Finds the first key strictly later than the time. Of several keys at one time the last
  // therefore counts, and the division below never has a zero span between keys.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key<Value>::time);
  if (next == keys.begin()) return beforeFirstKey;
  const Key<Value>& last = next[-1];
  if (next == keys.end()) return last.value;
  return between(last.value, next->value,
                 progress(last.curve, (time - last.time) / (next->time - last.time)));
}

constexpr auto blended = [](auto from, auto to, float t) { return mix(from, to, t); };
constexpr auto held = [](auto from, auto, float) { return from; };
float turnedTheShortWay(float from, float to, float t) {
  // From 350 to 10 the remainder of -340 is 20, so halfway gives 360 and not 180.
  return from + std::remainder(to - from, 360.0f) * t;
}

Placement animated(const Placement& setUp, const SkeletonData::BoneTrack& track, float time) {
  const Vec2 scale = sample(track.scale, time, {1, 1}, blended);
  return {setUp.position + sample(track.translate, time, {}, blended),
          setUp.angle + sample(track.rotate, time, 0.0f, turnedTheShortWay),
          {setUp.scale.x * scale.x, setUp.scale.y * scale.y}};
}

// Scales multiply down a chain of bones, and could reach infinity: such a bone shrinks to a point instead.
Transform withinReason(const Transform& bone) {
  // A NaN fails the comparison too, so it also ends as a point.
  const auto sane = [](Vec2 vector) { return std::abs(vector.x) + std::abs(vector.y) < 1e9f; };
  return sane(bone.xAxis) && sane(bone.yAxis) && sane(bone.origin) ? bone : Transform{{}, {}, {}};
}

}  // namespace

// Keeps a reference, so the data must outlive the pose.
Pose::Pose(const SkeletonData& data) : data_(data), bones_(data.bones.size()), slots_(data.slots.size()) {
  placeBones();
  dressSlots();
}

void Pose::strike(const SkeletonData::Animation* animation, float time) {
  if (animation == animation_ && time == time_) return;
  animation_ = animation;
  time_ = time;
  placeBones();
  dressSlots();
}

void Pose::placeBones() {
  for (std::size_t i = 0; i < bones_.size(); ++i) bones_[i] = data_.bones[i].setUp.transform();
  if (animation_) {
    for (const auto& track : animation_->bones) {
      bones_[track.bone] = animated(data_.bones[track.bone].setUp, track, time_).transform();
    }
  }
  // Parents come before their children, so a parent is already in skeleton space when its child is
  // multiplied by it.
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    const SkeletonData::Index parent = data_.bones[i].parent;
    bones_[i] = withinReason(parent ? bones_[*parent] * bones_[i] : bones_[i]);
  }
}

void Pose::dressSlots() {
  for (std::size_t i = 0; i < slots_.size(); ++i)
    slots_[i] = {data_.slots[i].attachment, data_.slots[i].tint};
  if (!animation_) return;
  for (const auto& track : animation_->slots) {
    Slot& slot = slots_[track.slot];
    // Before the first key the set-up value stands. A key without an attachment empties the slot,
    // and a tint key replaces the set-up tint instead of adding to it as bone tracks do.
    slot.attachment = sample(track.attachment, time_, slot.attachment, held);
    slot.tint = sample(track.tint, time_, slot.tint, blended);
  }
}

Transform Pose::attachmentTransform(std::size_t slot) const {
  // The slot must be showing an attachment; bounds() checks that before it calls this.
  return bones_[data_.slots[slot].bone] * data_.attachments[*slots_[slot].attachment].toBone;
}

Rect Pose::bounds() const {
  std::optional<Rect> all;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (!slots_[i].attachment) continue;
    const Rect box = attachmentTransform(i).bounds(data_.attachments[*slots_[i].attachment].box);
    all = all ? all->including(box.origin).including({box.right(), box.top()}) : box;
  }
  return all.value_or(Rect{});
}

}  // namespace lf::rig
