#pragma once

#include "kit/canvas.h"

// Turf as it is delivered, each about its centre.
namespace art {

void sod(Canvas& c);       // 84 x 72, in flower
void turfRoll(Canvas& c);  // 144 x 84, its cut end to the right

}  // namespace art
