#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "support/rig.h"

// Reading the pointing hand, and the strokes that gestures are made of, in the screen's coordinates.
namespace lf {

// What the hand showed: one point for a tap, a point for each frame of a drag.
struct Hint {
  std::vector<Vec2> path;

  bool isDrag() const { return path.size() > 1; }
  Vec2 from() const { return path.front(); }
  Vec2 to() const { return path.back(); }
};

// The newest hand that can be seen on the screen, or null.
Node* shownHand();

// The first node with the file that is shown and armed, or null.
Node* findArmed(const std::string& file);

// Watches the hand: for a frame if it pulses, to the end of its way if it travels. Nothing if there is no
// hand (which takes no time), if it has not begun to move, or if the start of its way was missed.
std::optional<Hint> watchHand(Rig& game);

// Taps or drags as the hand did.
void follow(Rig& game, const Hint& hint);

// Moves a finger that is down in a straight line, in a third of a second.
void slide(Rig& game, Vec2 from, Vec2 to);

// Picks something up at `from`, takes it to `spot` and circles there, a move each frame, until `done` holds
// or 20 s have passed. Then lets go.
void rub(Rig& game, Vec2 from, Vec2 spot, const std::function<bool()>& done, Size reach = {12, 12});

}  // namespace lf
