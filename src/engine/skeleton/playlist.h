#pragma once

#include <deque>

#include "engine/skeleton/skeleton_data.h"

namespace lf::rig {

// The animation that a skeleton is playing, how far it has come, and those that wait behind it.
class Playlist {
 public:
  struct Entry {
    const SkeletonData::Animation* animation = nullptr;
    bool loops = false;
  };

  // Drops everything else.
  void start(Entry entry);
  void append(Entry entry) { entries_.push_back(entry); }
  // The time left over when a pass ends goes to whatever plays next.
  void advance(double ticks);

  // Null before the first.
  const SkeletonData::Animation* animation() const;
  // In seconds since its present pass began.
  float time() const;

 private:
  std::deque<Entry> entries_;
  double elapsed_ = 0;  // in ticks; a time scale leaves fractions of them
};

}  // namespace lf::rig
