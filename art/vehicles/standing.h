#pragma once

#include "kit/canvas.h"

namespace art {

// Vehicle 1 to 19 standing, empty and without its shadow, facing right, some 800 units long.
// Its origin is not on the ground, so place it with `c.fit(standingVehicle(9), box, {0.5, 0})`.
Drawing standingVehicle(int number);

}  // namespace art
