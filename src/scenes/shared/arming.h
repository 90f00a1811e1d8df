#pragma once

#include "engine/node.h"

namespace lf {

// What the player can work keeps its state in its opacity. It starts at 255, not yet armed.
inline constexpr int kArmed = 254;  // answers the next touch
inline constexpr int kUsed = 253;   // has been picked up or opened

// Whether a point of the parent's coordinates is on a node that is armed.
inline bool armedAt(const Node* node, Vec2 point) {
  return node->opacity() == kArmed && node->contains(point);
}

}  // namespace lf
