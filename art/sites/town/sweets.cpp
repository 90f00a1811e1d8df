/*
 * Draws four sweets, each by moving the origin to its foot and scaling, so that the numbers inside
 * are those of a sweet about 100 high. Parts that should share one outline are joined into a
 * single shape before they are filled. The cherry and the sprinkles are shared helpers and go on
 * last, over the icing.
 */
#include "sites/town/sweets.h"

namespace art::town {
namespace {

void cherry(Canvas& c, Point centre) {
  c.solid(circle(centre, 9), kRed, 2.5);
  c.fill(circle(centre + Point{-3, 3}, 2.5), lighter(kRed, 0.7));
}

void sprinkles(Canvas& c, const Points& places) {
  constexpr Color kColors[]{kWhite, kYellow, kBlue};
  for (int i = 0; Point p : places) {
    // The counter rises here, before the colour is picked: the first sprinkle is turned 67 degrees
    // and is yellow. Each is 6 long, centred on its place.
    const Point half = polar(3, 67 * ++i);
    c.line(p - half, p + half, kColors[i % 3], 3.5);
  }
}

}  // namespace

void cupcake(Canvas& c, Point foot, double scale, Color icing) {
  const auto scope = c.at(foot, scale);
  c.solid(polygon({{-26, 0}, {26, 0}, {37, 42}, {-37, 42}}, 5), kTeal, 3);
  // The stripes spread as the cup widens: the outermost goes from 16.2 at the bottom to 22.5 at
  // the top.
  for (int x : {-18, -6, 6, 18}) c.line({x * 0.9, 7}, {x * 1.25, 36}, lighter(kTeal, 0.45), 4);
  c.solid(rect(-44, 36, 88, 26, 13) + rect(-33, 54, 66, 22, 11) + rect(-20, 68, 40, 18, 9), icing, 2.5);
  sprinkles(c, {{-30, 48}, {-9, 50}, {12, 46}, {31, 50}, {-17, 66}, {14, 67}});
  cherry(c, {0, 91});
}

void iceCream(Canvas& c, Point foot, double scale) {
  const auto scope = c.at(foot, scale);
  const Shape cone = polygon({{0, -2}, {23, 50}, {-23, 50}}, 3);
  c.solid(cone, 0xefb868, 3);
  for (int side : {-1, 1}) {
    c.line({-8 * side, 20}, {15 * side, 38}, darker(0xefb868, 0.2), 2);
    c.line({-13 * side, 33}, {6 * side, 48}, darker(0xefb868, 0.2), 2);
  }
  c.solid(circle({0, 82}, 19), kPink, 3);
  // The lower scoop follows the cone and the upper scoop, and hides the edges of both.
  c.solid(ellipse({0, 61}, 24, 16) + circle({-17, 51}, 8) + circle({0, 49}, 8) + circle({17, 51}, 8),
          0x9be3c0, 2);
  c.highlight(arc({0, 82}, 11, 100, 160), 4);
}

void doughnut(Canvas& c, Point foot, double scale) {
  // The centre is 48 above the foot and the radius 44, so the ring hangs 4 clear of the foot line.
  const auto scope = c.at(foot + Point{0, 48 * scale}, scale);
  const Shape hole = circle({}, 12);
  c.solid(circle({}, 44) - hole, 0xefb868, 3);
  Shape icing = circle({}, 31);
  Points dots;
  // Nine lobes, 40 degrees apart, give the icing its wavy edge. They reach 27 + 11 = 38, inside
  // the dough's 44, and a sprinkle lies on each.
  for (int degrees = 0; degrees < 360; degrees += 40) {
    icing += circle(polar(27, degrees), 11);
    dots.push_back(polar(27, degrees));
  }
  c.fill(icing - circle({}, 16), darker(kBark, 0.1));
  sprinkles(c, dots);
}

void layerCake(Canvas& c, Point foot, double scale) {
  const auto scope = c.at(foot, scale);
  for (const Box tier : {Box{-44, 6, 88, 40}, Box{-30, 46, 60, 34}}) {
    c.solid(rect(tier, 6), kPink, 3);
    Shape cream = rect(tier.x, tier.top() - 11, tier.w, 11, 5);
    for (double x = tier.x + 8; x < tier.right(); x += 14.5) cream += circle({x, tier.top() - 11}, 7);
    c.solid(cream, kWhite, 1.5, outlineOf(kPink));
  }
  c.solid(rect(-54, 0, 108, 7, 3), kSilver, 2.5);
  cherry(c, {0, 88});
}

}  // namespace art::town
