#pragma once

#include "support/game_rig.h"

namespace lf {

enum class BackButton { Pressed, Spared };

// A toddler: random taps, drags, cancelled touches, presses of the back button and trips to the background,
// on whatever screens they lead to. It draws on the shared random engine, so a seed repeats it.
void runMonkey(GameRig& game, double seconds, BackButton back = BackButton::Pressed);

}  // namespace lf
