#pragma once

#include <string>

#include "scenes/shared/arming.h"
#include "scenes/shared/site.h"

// Items that the finger takes out of their places. The item itself stays there, hidden, while a sprite of its
// own travels, so that one can be picked up while another is still on its way back.
namespace lf {

// Whether the item lies armed in its place, under the point.
bool canPickUp(const Node& item, Vec2 point);
// Plays the tap, clears the hint and hides the item. Returns the sprite to carry, a new child of `parent`.
Sprite* pickUp(Site& site, Node* item, Node* parent, const std::string& picture, Vec2 point);
// For the carried sprite: it glides back in 0.5 s, shows the item again, does `then` and goes.
Action glideBack(Node* item, Action then = sequence());

}  // namespace lf
