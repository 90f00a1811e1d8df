// The path, the potted plants and the benches.
#include "sites/school/yard.h"

#include "kit/pack.h"
#include "props/plants.h"
#include "props/street.h"

namespace art::school {
namespace {

Color tileColor(int number) { return lighter(playColor(number), 0.4); }

// A point of the path, by fractions: it widens from the school's step to the gate.
Point onPath(double across, double back) {
  // At `back` 0 the path spans 398 to 626 at a height of -4, and at 1 it spans 432 to 554 at 154.
  // Values a little outside 0 to 1 carry on along the same lines, which path() uses for its
  // border.
  return lerp(lerp({398, -4}, {626, -4}, across), lerp({432, 154}, {554, 154}, across), back);
}

Shape pathPatch(Box part, double radius) {
  return polygon({onPath(part.x, part.y), onPath(part.right(), part.y), onPath(part.right(), part.top()),
                  onPath(part.x, part.top())},
                 radius);
}

void tulipTrough(Canvas& c) {
  // The tulips go first so that the trough hides their feet. Odd ones are yellow and stand 5
  // higher.
  for (int i = 0; i < 5; ++i) tulip(c, {-38 + 19 * i, -26 + i % 2 * 5}, 0.95, i % 2 ? kYellow : kRed);
  c.shaded(polygon({{-46, -50}, {46, -50}, {52, -24}, {-52, -24}}, 4), kBlue, 3);
  c.solid(rect(-56, -28, 112, 10, 4), lighter(kBlue, 0.2), 3, outlineOf(kBlue));
}

// The flatbed carries the park's tub for this one.
void roses(Canvas& c) { c.place(roseTub, {0, -32}, 0.72); }

void sunflower(Canvas& c) {
  c.line({0, 0}, {0, 50}, kGreen, 4);
  for (int side : {-1, 1}) c.solid(ellipse({10 * side, 26}, 11, 5).turned(30 * side, {0, 26}), kLeaf, 1.5);
  c.solid(star({0, 58}, 22, 13, 12, 2), kYellow, 1.8);
  c.solid(circle({0, 58}, 9), kBark, 1.5);
  pot(c, {0, -16}, 0.8, kTeal);
}

void potOfFlowers(Canvas& c) {
  // The outer flowers lean outwards by 24 degrees; the middle one stays upright and is larger.
  for (int side : {-1, 0, 1})
    c.place([=](Canvas& c) { flower(c, {}, side ? 0.9 : 1.1, side ? kWhite : kPurple); }, {5 * side, 22}, 1,
            -24 * side);
  pot(c, {0, -8}, 0.85, kYellow);
}

void autumnTree(Canvas& c) {
  roundTree(c, {0, -78}, 0.92, 0xffab3d);
  pot(c, {0, -112}, 1.25, kBlue);
}

Drawing grounded(const Drawing& thing, Point foot, double width) {
  return [=](Canvas& c) {
    // The shadow has to come before the thing, or it would lie over its foot.
    c.shadow(foot, width / 2, 5);
    thing(c);
  };
}

void addPictures(Pack& pack) {
  pack.cut("SV_Road2.png", {502, 103}, path);
  for (int n = 1; n <= 12; ++n) pack.cut(numbered("SV_RoadTile%d.png", n), {}, nth(pathTile, n));
  for (int kind = 1; kind <= 5; ++kind)
    pack.cut(numbered("SV_Pot%d.png", kind), {}, nth(potOnItsShadow, kind));
  pack.cut("SV_Bench.png", {}, grounded(yardBench, {12, -32}, 116));
}

const Recipe recipe{"school", addPictures};

}  // namespace

void potOnItsShadow(Canvas& c, int kind) {
  const Drawing plant = nth(pottedPlant, kind);
  // Measuring what is really drawn puts the shadow under the plant even for the third kind, which
  // pottedPlant() shifts by 18.
  const Box ink = inkBounds(plant);
  grounded(plant, ink.at(0.5, 0) + Point{0, 3}, ink.w * 0.9)(c);
}

void path(Canvas& c) {
  // Five bounds make four rows, each shallower than the one before: 0.3, 0.27, 0.23 and 0.2, so
  // the path seems to recede.
  constexpr double kRows[]{0, 0.3, 0.57, 0.8, 1};
  // The bed is 0.04 wider than the tiles on both sides and shows between them as joints.
  c.solid(pathPatch({-0.04, 0, 1.08, 1}, 2), kCream, 3, darker(kSand, 0.3));
  for (int n = 0; n < 12; ++n) {
    const int row = n / 3;
    // Three tiles to a row. Number 7 lies in row 2 and column 1, so it starts at 1/3 across and
    // 0.57 back and is 0.23 deep.
    const Box part{n % 3 / 3.0, kRows[row], 1 / 3.0, kRows[row + 1] - kRows[row]};
    // Adding the row moves the colours on by one more each time: the first column takes 1, 5, 9
    // and 13 instead of 1, 4, 7 and 10.
    c.solid(pathPatch(part.grown(-0.018), 4), tileColor(n + row + 1), 2,
            darker(tileColor(n + row + 1), 0.18));
  }
  // The second step starts at 167, 1 below the first one's top, and is 8 narrower on both sides.
  for (int step = 0; step < 2; ++step)
    c.solid(rect(422 + 8 * step, 152 + 15 * step, 142 - 16 * step, 16, 4), lighter(kCream, 0.3), 2.5,
            darker(kSand, 0.35));
}

void pathTile(Canvas& c, int number) {
  c.shaded(rect(around({}, 46, 36), 5), tileColor(number), 3);
  c.highlight({{-14, 9}, {0, 9}}, 3);
}

void pottedPlant(Canvas& c, int kind) {
  // The game places the third kind at the very edge of the screen, so its ink lies inwards.
  const auto inwards = c.at({kind == 3 ? 18 : 0, 0});
  constexpr void (*kPlants[])(Canvas&){tulipTrough, roses, sunflower, potOfFlowers, autumnTree};
  // The kind must be 1 to 5, as nothing checks it before it indexes the table.
  kPlants[kind - 1](c);
}

void yardBench(Canvas& c) { bench(c, {12, -34}, 0.78, kRed); }

}  // namespace art::school
