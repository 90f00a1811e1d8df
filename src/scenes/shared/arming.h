#pragma once

#include "engine/sprite.h"

namespace lf {

// What the player can work keeps its state in its opacity. It starts at 255, not yet armed.
inline constexpr int kArmed = 254;  // answers the next touch
inline constexpr int kUsed = 253;   // has been picked up or opened

// Whether a point of the parent's coordinates is on a node that is armed.
bool armedAt(const Node* node, Vec2 point);
// Answers a touch on a node: plays the tap, clears the screen's hint and puts the node into its next state.
void acceptTouch(Node* screen, Node* node, int state = kUsed);

// Adds an unseen square, of 60 at scale 1, that stands for a place in tests of overlap.
Sprite* addHitBox(Node* parent, Vec2 centre = kOffScreen, float scale = 1);
// Whether the boxes of two nodes of one parent touch.
bool touches(const Node* one, const Node* other);

}  // namespace lf
