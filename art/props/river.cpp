/*
 * Draws things afloat, with rings and pads squashed so that they seem to lie flat on the water.
 * The boat rests on a wake and the flower on a pad, each drawn first to stay beneath.
 */
#include "props/river.h"

#include "props/plants.h"

namespace art {

void wake(Canvas& c, Point centre, double halfWidth) {
  c.stroke(ellipse(centre + Point{0, 1}, halfWidth, halfWidth * 0.17), alpha(kWhite, 0.6),
           1 + halfWidth / 25);
}

void lilyPad(Canvas& c, Point centre, double radius) {
  // Shaped about the origin and moved last, so that the squash cannot shift its centre.
  c.solid(pie({}, radius, -50, 275).scaled(1, 0.45).moved(centre), kLeaf, 2);
}

void waterLily(Canvas& c, Point centre, double radius) {
  lilyPad(c, centre, radius);
  blossom(c, centre + Point{-0.2, 0.23} * radius, radius * 0.38);
}

void sailingBoat(Canvas& c, Point foot, double scale) {
  const auto scope = c.at(foot, scale);
  wake(c, {}, 54);
  c.line({0, 20}, {0, 104}, kBark, 4);
  c.solid(polygon({{-5, 30}, {-5, 98}, {-44, 30}}, 3), kWhite, 2.5, kSteel);
  c.solid(polygon({{5, 30}, {5, 84}, {36, 30}}, 3), kYellow, 2.5);
  c.solid(polygon({{0, 96}, {0, 110}, {20, 103}}, 1), kRed, 2);
  // The hull comes last to cover the mast's foot.
  c.shaded(polygon({{-48, 23}, {50, 23}, {32, 0}, {-34, 0}}, 6), kRed, 3);
}

void foam(Canvas& c, Point first, int puffs, double spacing, double large, double small, int frame) {
  Shape row;
  // Frame 0 starts with a small puff, frame 1 with a large one.
  for (int i = 0; i < puffs; ++i)
    row += circle(first + Point{spacing * i, 0}, (i + frame) % 2 ? large : small);
  c.solid(row, kWhite, 2, kGlass);
}

}  // namespace art
