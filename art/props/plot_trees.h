#pragma once

#include "kit/canvas.h"

// The trees on the house's plot. The tree loader lifts the very same drawings, so that nothing jumps.
namespace art {

inline constexpr double kWildTreeScale = 1.45;  // as they stand on the plot
inline constexpr Point kWildTreeFoot{0, -140};  // from the centre of a tree's picture

void wildTree(Canvas& c, int number, Point foot, double scale);  // 1 to 3, in the order of lifting

}  // namespace art
