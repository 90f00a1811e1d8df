/*
 * Draws the ground and the distance behind a scene. Ground functions fill a shape with a base
 * colour, clip to it and strew details over its bounding box. Backdrops work upwards from a
 * horizon or the foot of a box, with the farthest layer first. Chance comes from seeds, so a scene
 * looks the same on each run, and another seed gives another arrangement. countryside shows the
 * order to use: hills, trees, then the lawn that covers their feet.
 */
#include "props/landscape.h"

#include "props/plants.h"

namespace art {
namespace {

Points spread(const Shape& area, double areaEach, unsigned seed) {
  const Box box = area.bounds();
  // The count follows the bounding box, so points can fall outside the shape and the callers clip.
  // A box of 600 by 300 with 42000 each gives 2 + 4 = 6 points; even a tiny one gets 2.
  return scatter(box, 2 + int(box.w * box.h / areaEach), seed);
}

Shape below(const Points& edge, double floor) {
  // The edge must hold at least one point and run from left to right, because the floor corners
  // are added from right to left to close the shape.
  return polygon(edge + Points{{edge.back().x, floor}, {edge.front().x, floor}});
}

void range(Canvas& c, double horizon, double height, int spans, Random& random, Color color) {
  const Box wide = kScreen.grown(60);
  // Decides whether the ridge begins with a dip or a peak; from there they alternate. At a height
  // of 100, peaks rise 75 to 100 and dips 15 to 45.
  const int phase = random.below(2);
  Points ridge;
  for (int i = 0; i <= spans; ++i) {
    const double rise = (i + phase) % 2 ? random.between(0.75, 1) : random.between(0.15, 0.45);
    ridge.push_back({wide.x + wide.w * i / spans, horizon + height * rise});
  }
  // Reaches 30 below the horizon, so that the ground drawn over it leaves no gap.
  c.fill(below(curve(ridge), horizon - 30), color);
}

}  // namespace

void hills(Canvas& c, double horizon, double height, unsigned seed) {
  // Both ranges draw from one generator, so the nearer is not a copy of the farther.
  Random random(seed);
  range(c, horizon, height, 5, random, 0xb4e3a0);
  range(c, horizon, height * 0.55, 4, random, 0x9bd978);
}

void distantTown(Canvas& c, Box box, unsigned seed) {
  constexpr Color kWalls[] = {0xa9d3ee, 0xb9dcf2, 0x9cc8e8, 0xbfd3ef};
  Random random(seed);
  // 50 is the width of the narrowest house, with two columns. A house of four is 86 wide and can
  // pass the right edge of the box by up to 36.
  for (int i = 0, x = int(box.x); x + 50 < box.right(); ++i) {
    const int columns = 2 + random.below(3);
    // Odd houses are tall and even ones low, which keeps the skyline uneven. The width leaves 11
    // beside the windows on both sides: with three columns it is 68, and the last window ends at
    // 11 + 36 + 10 = 57.
    const Box block{x, box.y, 14 + 18 * columns,
                    box.h * random.between(i % 2 ? 0.65 : 0.35, i % 2 ? 0.9 : 0.6)};
    const Color wall = kWalls[i % 4];
    c.fill(rect(block, 3), wall);
    if (i % 3 == 0)
      c.fill(polygon({block.at(-0.05, 0.98), block.at(0.5, 1) + Point{0, 22}, block.at(1.05, 0.98)}, 3),
             darker(wall, 0.06));
    else
      c.fill(rect(block.x + 12, block.top() - 2, block.w * 0.4, 11, 2), wall);
    for (double y = block.top() - 24; y > block.y + 6; y -= 23)
      for (int k = 0; k < columns; ++k) c.fill(rect(x + 11 + 18 * k, y, 10, 13, 2), lighter(wall, 0.6));
    // The next house starts between 3 before the end of this one and 8 after it, so some overlap.
    x += int(block.w) + random.below(12) - 3;
  }
}

void distantTrees(Canvas& c, Box box, unsigned seed) {
  Random random(seed);
  // The tall pale row goes first and the lower, darker one in front. Steps of at most 0.65 of the
  // height are less than a crown's width of 0.72, so the trees close into a hedge.
  for (const auto& [color, height] : {std::pair{Color{0x8fd08a}, 1.0}, std::pair{Color{0x76c374}, 0.66}})
    for (double x = box.x + box.h * 0.3; x < box.right(); x += box.h * random.between(0.4, 0.65)) {
      const double h = box.h * height * random.between(0.7, 1), r = box.h * 0.36;
      c.fill(circle({x, box.y + h - r}, r) + rect(x - r, box.y, 2 * r, h > r ? h - r : 0), color);
    }
}

void lawn(Canvas& c, const Shape& area, unsigned seed) {
  c.fill(area, kGrass);
  const auto inside = c.clip(area);
  // The other seed keeps the pale patches from lying exactly under the tufts.
  for (Point p : spread(area, 42000, seed + 1)) c.fill(ellipse(p, 60, 8), lighter(kGrass, 0.1));
  for (Point p : spread(area, 15000, seed)) tuft(c, p, 0.9);
}

void speckled(Canvas& c, const Shape& area, Color color, unsigned seed) {
  c.fill(area, color);
  const auto inside = c.clip(area);
  Random random(seed);
  for (Point p : spread(area, 6500, seed)) {
    const double size = random.between(4, 11);
    // Three specks in four are darker than the ground and the fourth is lighter. They are flat: a
    // size of 11 is only about 3.7 high.
    c.fill(ellipse(p, size, 1.8 + size * 0.17), random.below(4) ? darker(color, 0.1) : lighter(color, 0.22));
  }
}

void sandGround(Canvas& c, const Shape& area, unsigned seed) { speckled(c, area, kSand, seed); }

void earthGround(Canvas& c, const Shape& area, unsigned seed) { speckled(c, area, kEarth, seed); }

void water(Canvas& c, const Shape& area, unsigned seed) {
  c.gradient(area, darker(kWater, 0.07), lighter(kWater, 0.25));
  const auto inside = c.clip(area);
  for (Point p : spread(area, 9000, seed)) c.highlight(wave(p - Point{22, 0}, p + Point{22, 0}, 2, 4), 3);
}

void paving(Canvas& c, const Shape& area, Color color, Size slab) {
  // This darker ground shows through as the joints, since each slab is shrunk by 1.2 on every
  // side.
  c.fill(area, darker(color, 0.11));
  const auto inside = c.clip(area);
  const Box box = area.bounds();
  Random random(7);
  for (int row = 0; row * slab.h < box.h; ++row)
    for (double x = box.x - row % 2 * slab.w / 2.0; x < box.right(); x += slab.w)
      c.fill(rect(Box{x, box.y + row * slab.h, slab.w, slab.h}.grown(-1.2), 3),
             lighter(color, random.between(0, 0.18)));
}

void road(Canvas& c, Box box) {
  speckled(c, rect(box), kAsphalt);
  const auto inside = c.clip(rect(box));
  c.dashed({box.at(0, 0.5), box.at(1, 0.5)}, kCream, 6, 52, 44);
  // Kerbs along both edges. They are as high as their slabs, so paving lays exactly one row in
  // each.
  for (double y : {box.y, box.top() - 9}) paving(c, rect(box.x, y, box.w, 9), kConcrete, {56, 9});
}

Shape groundBelow(double y, double roll) {
  const Box wide = kScreen.grown(20);
  // Runs past the sides and bottom of the screen by 20, so its ends stay out of sight.
  return below(wave({wide.x, y}, {wide.right(), y}, 2, roll), wide.y);
}

void countryside(Canvas& c, double horizon) {
  hills(c, horizon, 100, 4);
  // The trees start 4 below the horizon, so the lawn hides the flat ends of their trunks.
  distantTrees(c, {kScreen.x, horizon - 4, 330, 60});
  distantTrees(c, {860, horizon - 4, 300, 66}, 3);
  lawn(c, groundBelow(horizon));
}

}  // namespace art
