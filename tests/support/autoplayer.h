#pragma once

#include <functional>
#include <vector>

#include "support/game_rig.h"

// The autoplayer plays as a child would: it looks at the nodes and acts through touches alone.
namespace lf {

// Lets a running transition end, then works the screen. Stops in the frame in which the screen asks for the
// next, or in which `done` holds. Throws if it is still on the screen after 120 s.
void autoplay(GameRig& game, const std::function<bool()>& done = {});

// What the autoplayer does where following the hand is not enough. Define one as a constant in a file under
// gestures/, and it is found by itself:
//
//   const Gesture kPaintWall{ScreenId::View7, {14, 15}, paintWall};
//
// The autoplayer asks the screen's gestures whenever it is idle, and follows the hand if none returns true. A
// gesture may take as many frames as it likes; it is broken off when the autoplayer stops.
class Gesture {
 public:
  using Act = std::function<bool(GameRig&)>;

  Gesture(ScreenId screen, Act act) : Gesture(screen, {}, std::move(act)) {}
  // Only while RSCENENO is one of `steps`.
  Gesture(ScreenId screen, std::vector<int> steps, Act act);
  Gesture(const std::vector<ScreenId>& screens, const Act& act);
};

}  // namespace lf
