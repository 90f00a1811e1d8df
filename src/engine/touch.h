#pragma once

#include <functional>

#include "engine/geometry.h"

namespace lf {

struct Touch {
  Vec2 location;           // in world coordinates
  Vec2 previous;           // where the last phase of this touch was
  bool cancelled = false;  // the release came from the system, not from the finger
};

// How a node takes touches. Listeners are asked from the front of the screen to the back.
struct TouchListener {
  // Returns true to claim the touch: only then do its moves and its end follow.
  std::function<bool(const Touch&)> began;
  std::function<void(const Touch&)> moved;
  std::function<void(const Touch&)> ended;
  // Keeps a claimed touch from the listeners behind.
  bool swallows = true;
};

enum class Key { Back };

}  // namespace lf
