/*
 * Plays a queue of animations on one clock counted in ticks. The front entry is the one that
 * plays, and advance() drops it once its pass is over and another waits, so a looping entry also
 * gives way then.
 */
#include "engine/skeleton/playlist.h"

#include "engine/ticks.h"

namespace lf::rig {
namespace {

// A time scale such as 0.7 is not exact, and must not make a pass end a frame late.
constexpr double kSlack = 0.5;

double lengthOf(const Playlist::Entry& entry) {
  return static_cast<double>(toTicks(entry.animation->duration));
}

}  // namespace

void Playlist::start(Entry entry) {
  entries_ = {entry};
  elapsed_ = 0;
}

void Playlist::advance(double ticks) {
  if (entries_.empty()) return;
  elapsed_ += ticks;
  while (entries_.size() > 1 && elapsed_ + kSlack >= lengthOf(entries_.front())) {
    elapsed_ = std::max(0.0, elapsed_ - lengthOf(entries_.front()));
    entries_.pop_front();
  }
  const double length = lengthOf(entries_.front());
  if (elapsed_ + kSlack < length) return;
  const bool wraps = entries_.front().loops && length > 0;
  // With a length of 1000, 2300 wraps to 300, and 999.6 is first raised to 1000 and so wraps to 0.
  // An entry that does not loop stays at its end.
  elapsed_ = wraps ? std::fmod(std::max(elapsed_, length), length) : length;
}

const SkeletonData::Animation* Playlist::animation() const {
  return entries_.empty() ? nullptr : entries_.front().animation;
}

float Playlist::time() const {
  if (entries_.empty()) return 0;
  if (elapsed_ >= lengthOf(entries_.front())) return animation()->duration;
  return static_cast<float>(elapsed_ / kTicksPerSecond);
}

}  // namespace lf::rig
