#pragma once

#include "kit/canvas.h"

namespace art {

inline constexpr double kPlotTreeHeight = 260;

// Tree 1, 2 or 3 of the house's plot ("HBV_Tree%d.png"), about its centre. The tree loader lifts the very
// same drawings, so that nothing jumps when it takes one.
void plotTree(Canvas& c, int number, Point centre);

}  // namespace art
