#pragma once

#include "support/game_rig.h"

// The probe's output: one JSON object a line, on standard output.
namespace lf {

void printEvent(const Event& event);
// The screen, the game state, the loops and every node.
void printTree(const GameRig& game);

}  // namespace lf
