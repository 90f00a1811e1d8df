/*
 * Lays rectangles on the ground in perspective, marks them out with pegs, and prepares pile
 * pictures for the game's squeeze.
 */
#include "props/groundwork.h"

#include "kit/drawings.h"

namespace art {

Point Perspective::at(Box box, double across, double back) const {
  // The shift is inwards on both sides and zero in the middle. With a lean of 0.5 and a height of
  // 100, the far left corner moves 50 right and the far right corner 50 left.
  return box.at(across, back) + Point{(1 - 2 * across) * back * box.h * lean, 0};
}

Shape Perspective::footprint(Box box, double radius) const {
  return polygon({at(box, 0, 0), at(box, 1, 0), at(box, 1, 1), at(box, 0, 1)}, radius);
}

void peg(Canvas& c, Point foot, double towards) {
  const auto scope = c.at(foot);
  const auto turned = c.scale(towards, 1);
  c.solid(polygon({{3, 38}, {27, 30}, {3, 21}}, 2), kRed, 2);
  c.solid(rect(-3, 0, 6, 40, 2), kCream, 2, kBark);
}

Drawing unsqueezed(const Drawing& pile, double heldAt) {
  // The pile is lowered first so that the held point lies at the origin, which stretching leaves
  // in place.
  return stretched(placed(pile, {0, -heldAt}), 1 / 0.9, 1 / 0.5);
}

}  // namespace art
