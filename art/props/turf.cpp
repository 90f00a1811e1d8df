/*
 * Draws a flowering sod and a roll of turf from back to front, so that later shapes hide the ends
 * of earlier ones.
 */
#include "props/turf.h"

#include "props/plants.h"

namespace art {

void sod(Canvas& c) {
  c.shaded(rect(-38, -28, 76, 26, 8), kEarth, 3);
  flower(c, {-24, 0}, 0.8, kPink);
  tulip(c, {0, 4}, 0.85);
  flower(c, {24, 0}, 0.8, kWhite);
  Shape grass = rect(-41, -10, 82, 18, 8);
  // Odd x gives a blade up to 20 and even x one up to 14, so tall and short alternate.
  for (int x = -33; x <= 33; x += 11) grass += capsule({x, 0}, {x * 1.15, x % 2 ? 20 : 14}, 10, 3);
  c.solid(grass, kGrass, 2.5, kGreen);
}

void turfRoll(Canvas& c) {
  c.shaded(capsule({-30, 0}, {30, 0}, 84), kGrass, 3.5);
  for (Point p : Points{{-50, 4}, {-30, -22}, {-26, 16}}) tuft(c, p, 0.8, kGreen);
  c.solid(circle({30, 0}, 42), kGrass, 3.5);
  c.fill(circle({30, 0}, 35), darker(kEarth, 0.1));
  c.line(spiral({30, 0}, 3, 37.6, 795), kGrass, 6.5);
}

}  // namespace art
