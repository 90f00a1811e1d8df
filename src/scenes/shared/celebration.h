#pragma once

#include "engine/action.h"

namespace lf {

// Starts the celebration of a finished step on `screen` and goes straight on: a second later come a cheer,
// a fanfare and confetti.
Action celebrate(Node* screen);
// Reads the confetti beforehand.
void preloadCelebration();

}  // namespace lf
