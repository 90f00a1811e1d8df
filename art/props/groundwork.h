#pragma once

#include "kit/canvas.h"

// What the foundations have in common.
namespace art {

// How a rectangle looks when it lies on the ground: its far edge is the shorter.
struct Perspective {
  double lean;  // how far its sides come inwards, for each unit that they go back

  Point at(Box box, double across, double back) const;  // by fractions
  Shape footprint(Box box, double radius) const;
};

void peg(Canvas& c, Point foot, double towards);  // 40 high; its flag flies right (1) or left (-1)

// The game squeezes a pile's picture, and holds it by a point so far above its foot. This undoes both.
Drawing unsqueezed(const Drawing& pile, double heldAt);

}  // namespace art
