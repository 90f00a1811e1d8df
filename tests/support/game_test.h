#pragma once

#include "engine/audio.h"
#include "support/engine_test.h"
#include "support/game_rig.h"

namespace lf {

// The whole game with its real assets, freshly launched and on its title screen, with nothing in the log.
class GameTest : public RigTest<GameRig> {
 protected:
  GameTest() {
    launch();
    log.clear();
  }
};

}  // namespace lf
