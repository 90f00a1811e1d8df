#pragma once

#include "engine/audio.h"
#include "support/autoplayer.h"
#include "support/engine_test.h"
#include "support/game_rig.h"

namespace lf {

// Where each screen has its back or home button.
inline constexpr Vec2 kBackButton{-50, 680};

// The whole game with its real assets, freshly launched and on its title screen, with nothing in the log.
class GameTest : public RigTest<GameRig> {
 protected:
  GameTest() {
    launch();
    log.clear();
  }

  // The autoplayer works the screen, up to the frame in which it asks for the next.
  void play() { autoplay(*this); }
  // The same, but stops as soon as `done` holds.
  void playUntil(const std::function<bool()>& done) { autoplay(*this, done); }
};

}  // namespace lf
