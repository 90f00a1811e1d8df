/*
 * Draws building materials as a filled body, lighter and darker parts clipped to it, and an
 * outline. Long pieces first turn the canvas so that x runs from one end to the other, then draw a
 * level box with y from minus to plus half the width. Piles repeat the single rock or brick.
 * Transforms and clips are held in named locals, since each lasts only as long as its scope object
 * lives.
 */
#include "props/materials.h"

#include <algorithm>

namespace art {
namespace {

// Lays the x axis from one point towards another.
Canvas::Scope along(Canvas& c, Point from, Point to) { return c.at(from, 1, direction(to - from)); }

}  // namespace

void rock(Canvas& c, Point foot, double w, double h, unsigned seed, Color color) {
  Random random(seed);
  const Box box{foot.x - w / 2, foot.y, w, h};
  // Every call draws fresh random numbers, so for a given seed the order of the calls fixes the
  // shape: one more call here shifts the later corners and shades.
  const auto near = [&](double x, double y) {
    return box.at(x, y) + random.in(around({}, w * 0.1, h * 0.12));
  };
  const Point left = near(0.02, 0.42), peak = near(0.58, 0.98), shoulder = near(0.24, 0.88);
  // Both base corners skip the random offset, which keeps the rock level on foot.y.
  const Points corners{box.at(0.06, 0),  left,           shoulder, peak, near(0.88, 0.68),
                       near(0.99, 0.26), box.at(0.92, 0)};
  const double small = std::min(w, h), outline = std::clamp(small * 0.06, 2.0, 4.0);
  const Shape body = polygon(corners, small * 0.14);
  c.fill(body, color);
  {
    const auto inside = c.clip(body);
    // Runs out to 1.1 because a shifted corner may pass the box's right edge; the clip trims the
    // rest.
    c.fill(polygon({peak, near(0.68, 0.5), near(0.52, 0.2), box.at(0, 0.08), box.at(0, 0), box.at(1.1, 0),
                    box.at(1.1, 1)}),
           darker(color, 0.1));
    c.fill(polygon({left, shoulder, peak, near(0.36, 0.62)}), lighter(color, 0.28));
  }
  if (small > 50) c.line({box.at(0.3, 0.2), box.at(0.36, 0.32), box.at(0.31, 0.42)}, darker(color, 0.25), 3);
  c.stroke(body, outlineOf(color), outline);
}

void rubble(Canvas& c, Point foot, double w, double h, unsigned seed, Color color) {
  constexpr int kRows = 3;
  Random random(seed);
  for (int row = kRows - 1; row >= 0; --row) {
    // 5, 3 and 2 rocks from the bottom up: the whole-number row / 2 adds one only in row 2. Rows
    // are drawn from the top down, so lower rocks overlap those above.
    const int count = 5 - 2 * row + row / 2;
    for (int i = 0; i < count; ++i)
      rock(c, foot + Point{(i - (count - 1) / 2.0) * w * 0.19, h * 0.25 * row}, w * random.between(0.2, 0.28),
           h * random.between(0.38, 0.52), random.below(1000), lighter(color, random.between(0, 0.2)));
  }
}

Shape heapShape(Point foot, double w, double h) {
  const Box b{foot.x - w / 2, foot.y, w, h};
  return Path(b.at(0, 0))
      .bend(b.at(0.12, 0.3), b.at(0.22, 0.92), b.at(0.4, 0.84))
      .bend(b.at(0.62, 1.36), b.at(0.8, 0.46), b.at(1, 0))
      .bend(b.at(0.5, -0.08), b.at(0, 0))
      .close();
}

void heap(Canvas& c, Point foot, double w, double h, Color color) {
  const Shape body = heapShape(foot, w, h);
  c.fill(body, darker(color, 0.08));
  {
    const auto inside = c.clip(body);
    c.fill(body.moved({-w * 0.09, h * 0.06}), color);
    // A heap of 120 x 60 gets 6 + 8 = 14 specks. They are scattered over the whole box, and the
    // clip drops what falls outside the curve.
    for (Point p : scatter({foot.x - w / 2, foot.y, w, h}, 6 + int(w * h / 900)))
      c.fill(ellipse(p, 3.5, 2.2), darker(color, 0.17));
  }
  c.stroke(body, outlineOf(color), 3);
}

void hole(Canvas& c, Point centre, double rx, double ry, Color ground) {
  const Shape mouth = ellipse(centre, rx, ry);
  c.fill(ellipse(centre, rx + 7, ry + 4), lighter(ground, 0.15));
  c.solid(mouth, darker(ground, 0.25), 3);
  const auto inside = c.clip(mouth);
  // Moved down by about half the mouth, the darkest part leaves a paler crescent of far wall at
  // the top.
  c.fill(mouth.moved({0, -ry * 0.55}), darker(ground, 0.5));
}

void brick(Canvas& c, Box box, Color color) {
  c.solid(rect(box, 3), color, 2.5);
  c.line(box.at(0.16, 0.7), box.at(0.5, 0.7), lighter(color), 2.5);
}

void brickPile(Canvas& c, Point foot, int rows, double scale) {
  const auto scope = c.at(foot, scale);
  // Three rows hold 3, 2 and 1 bricks. The bottom row starts at x = -66 and the next at -44, so
  // each joint sits over the middle of a brick.
  for (int row = 0; row < rows; ++row)
    for (int i = 0; i < rows - row; ++i) brick(c, {44 * i - 22 * (rows - row), 21 * row, 44, 21});
}

void plank(Canvas& c, Box box, Color color) {
  if (box.w >= box.h)
    plank(c, box.at(0, 0.5), box.at(1, 0.5), box.h, color);
  else
    plank(c, box.at(0.5, 0), box.at(0.5, 1), box.w, color);
}

void plank(Canvas& c, Point from, Point to, double width, Color color) {
  const auto scope = along(c, from, to);
  const Box box{0, -width / 2, length(to - from), width};
  c.solid(rect(box, 3), color, width < 14 ? 2 : 3);
  c.line(box.at(0.14, 0.63), box.at(0.52, 0.63), darker(color, 0.12), 2);
  c.line(box.at(0.44, 0.35), box.at(0.86, 0.35), darker(color, 0.12), 2);
  if (width < 14) return;
  for (double x : {8.0, box.w - 8}) c.fill(circle({x, 0}, 2), outlineOf(color));
}

void timber(Canvas& c, Point from, Point to, double width) {
  const auto scope = along(c, from, to);
  const Box box{0, -width / 2, length(to - from), width};
  c.solid(rect(box, width * 0.25), kBark, 3);
  c.line(box.at(0.1, 0.68), box.at(0.5, 0.68), lighter(kBark, 0.2), 2.5);
  c.line(box.at(0.35, 0.32), box.at(0.8, 0.32), darker(kBark), 2.5);
  // Centred 0.2 of the width before the end with a radius of 0.3, so the cut face bulges 0.1 past
  // `to`.
  const Point end{box.w - width * 0.2, 0};
  c.solid(ellipse(end, width * 0.3, width / 2), kSand, 3, outlineOf(kBark));
  c.stroke(ellipse(end, width * 0.13, width * 0.23), kWood, 2);
}

void rod(Canvas& c, Point from, Point to, double width, Color color) {
  const auto scope = along(c, from, to);
  const double end = length(to - from);
  c.tube({{0, 0}, {end, 0}}, color, width, 1.8);
  // Slanted ribs keep 5 clear of each end. At width 8 they are 10 apart, and a rod of length 10 or
  // less gets none.
  for (double x = 5; x < end - 5; x += 6 + width / 2)
    c.line({x, -width * 0.35}, {x + width * 0.4, width * 0.35}, lighter(color, 0.4), 1.6);
}

void girder(Canvas& c, Point from, Point to, double width, Color color) {
  const auto scope = along(c, from, to);
  const Box box{0, -width / 2, length(to - from), width};
  c.solid(rect(box, 2), color, 3);
  c.fill(rect(2, -width * 0.26, box.w - 4, width * 0.52), darker(color, 0.14));
  // One rivet for each started 30 of length, centred in equal shares: a length of 100 gives 4, the
  // first at 12.5.
  for (int i = 0, count = 1 + int(box.w / 30); i < count; ++i)
    c.fill(circle(box.at((i + 0.5) / count, 0.5), width * 0.11), lighter(color, 0.45));
}

void crate(Canvas& c, Box box) {
  const double slat = std::min(box.w, box.h) * 0.17;
  const Box inner = box.grown(-slat);
  c.solid(rect(box, 4), kWood, 3);
  c.solid(rect(inner), darker(kWood, 0.12), 2.5, outlineOf(kWood));
  const auto inside = c.clip(rect(inner));
  c.solid(capsule(box.at(0, 0), box.at(1, 1), slat), kWood, 2.5);
}

}  // namespace art
