/*
 * Draws flowers, bushes and trees from a few private pieces such as stem, trunk and foliage. Most
 * drawings move the origin to the foot and scale there, then work in fixed units with y upwards,
 * from back to front. Larger plants reuse smaller ones, so a change to a flower or a round tree
 * also shows in beds, pots and apple trees. Parts that should look grown together are united into
 * one shape before the outline is drawn, which leaves no seams.
 */
#include "props/plants.h"

#include "props/street.h"

namespace art {
namespace {

Shape leaf(Point from, Point to, double width) {
  // The control points lie a full width off the middle, but a curve with one control point reaches
  // only half way to it. Width 8 thus gives a leaf 8 across, 4 on each side.
  const Point middle = lerp(from, to, 0.5), side = polar(width, direction(to - from) + 90);
  return Path(from).bend(middle + side, to).bend(middle - side, from).close();
}

void stem(Canvas& c) {
  c.line({0, 1}, {0, 32}, kGreen, 3);
  c.fill(leaf({0, 3}, {15, 19}, 8) + leaf({0, 3}, {-14, 16}, 8), kGreen);
}

// Flares from 16 wide to 34 at the ground. The flat top must end inside the crown, which callers
// draw afterwards to cover it.
void trunk(Canvas& c, double height) {
  c.solid(Path({-17, 0}).bend({-8, 12}, {-8, height}).to({8, height}).bend({8, 12}, {17, 0}).close(), kBark,
          2.5);
  c.line({3, 14}, {2, height * 0.45}, darker(kBark), 2.5);
}

// The order of the fields matters: the braced lists in the bushes and trees and the bindings in
// foliage rely on it.
struct Puff {
  Point centre;
  double radius;
};

// Overlapping balls of leaves, each lit from the top left.
void foliage(Canvas& c, std::initializer_list<Puff> puffs, Color leaves) {
  Shape whole;
  for (const Puff& puff : puffs) whole += circle(puff.centre, puff.radius);
  c.solid(whole, darker(leaves, 0.13), 2, darker(leaves, 0.26));
  // A ball of radius 48 gets a bright one of 36.5, moved about 4 left and 7 up. It stays within
  // the dark ball and leaves a shaded rim at the lower right.
  for (const auto& [centre, radius] : puffs)
    c.fill(circle(centre + Point{-0.08, 0.14} * radius, radius * 0.76), leaves);
  // A loop of its own, so that no later ball paints over an earlier highlight.
  for (const auto& [centre, radius] : puffs)
    c.line(arc(centre, radius * 0.62, 105, 145), lighter(leaves, 0.25), 3.5);
}

// A branch that thins at each joint.
Shape bough(const Points& joints, double width) {
  Shape whole;
  // Each piece starts as wide as the last one ended: 38 narrows to 25.8, then 17.6, then 11.9.
  // Fewer than two joints give an empty shape.
  for (size_t i = 1; i < joints.size(); ++i, width *= 0.68)
    whole += capsule(joints[i - 1], joints[i], width, width * 0.68);
  return whole;
}

}  // namespace

void tuft(Canvas& c, Point foot, double scale, Color color) {
  const auto scope = c.at(foot, scale);
  c.line({0, 0}, {0, 15}, color, 3);
  for (int side : {-1, 1}) c.line(Path({2 * side, 0}).bend({4 * side, 8}, {9 * side, 12}), color, 3);
}

void blossom(Canvas& c, Point centre, double radius, Color color) {
  Shape petals;
  // The petals' centres at 0.58 and their radius of 0.42 add up to 1, so the head reaches exactly
  // `radius`. The first petal points straight up.
  for (int i = 0; i < 5; ++i) petals += circle(centre + polar(radius * 0.58, 90 + 72 * i), radius * 0.42);
  c.solid(petals, color, radius * 0.08, darker(color, 0.2));
  // Strong green with little blue means yellowish petals, on which a yellow heart would not show.
  c.fill(circle(centre, radius * 0.34), color.g > 0.7 && color.b < 0.4 ? kOrange : kYellow);
}

void flower(Canvas& c, Point foot, double scale, Color color) {
  const auto scope = c.at(foot, scale);
  stem(c);
  blossom(c, {0, 34}, 12, color);
}

void tulip(Canvas& c, Point foot, double scale, Color color) {
  const auto scope = c.at(foot, scale);
  stem(c);
  c.solid(Path({-9, 46}).bend({-13, 22}, {13, 22}, {9, 46}).to({4, 40}).to({0, 47}).to({-4, 40}).close(),
          color, 1.6);
}

void flowerBed(Canvas& c, Box feet, int count, unsigned seed, double scale) {
  constexpr Color kColors[] = {kPink, kYellow, kRed, kWhite, kPurple};
  int i = 0;
  for (Point foot : scatter(feet, count, seed)) {
    (i % 3 == 2 ? tulip : flower)(c, foot, scale, kColors[i % 5]);
    ++i;
  }
}

void flowerPot(Canvas& c, Point foot, double scale, Color color) {
  const auto scope = c.at(foot, scale);
  for (int side : {-1, 1})
    c.place([=](Canvas& c) { flower(c, {}, 0.9, color); }, {6 * side, 36}, 1, -22 * side);
  flower(c, {0, 36}, 1.15, color);
  // Drawn last so that its rim, 40 high, hides the stems, which start at 36.
  pot(c, {});
}

void bush(Canvas& c, Point foot, double scale) {
  const auto scope = c.at(foot, scale);
  // The lower balls reach below the foot, the middle one down to -12; the clip gives the bush a
  // flat base.
  const auto aboveGround = c.clip(rect(-62, 0, 124, 90, 8));
  foliage(c, {{{-2, 30}, 31}, {{-32, 16}, 23}, {{31, 17}, 24}, {{0, 8}, 20}}, kLeaf);
}

void floweringBush(Canvas& c, Point foot, double scale, Color color) {
  bush(c, foot, scale);
  // The scope inside bush has ended by now, so places and sizes are scaled by hand.
  for (Point p : Points{{-35, 20}, {-10, 43}, {14, 36}, {-6, 15}, {35, 18}})
    blossom(c, foot + p * scale, 7 * scale, color);
}

void hedge(Canvas& c, Box box) {
  const double radius = box.h * 0.3;
  // Keeps the crown's balls less than 1.4 radii apart, so that they overlap. A box of 200 x 50 has
  // radius 15 and count 9: ten balls about 18.9 apart, the outer two flush with the ends.
  const int count = 1 + int((box.w - 2 * radius) / (radius * 1.4));
  Shape body = rect(box.x, box.y, box.w, box.h - radius, 5);
  for (int i = 0; i <= count; ++i)
    body += circle({box.x + radius + (box.w - 2 * radius) * i / count, box.top() - radius}, radius);
  c.shaded(body, kLeaf, 2);
  for (Point p : scatter(box.grown(-radius * 0.9), count + 1))
    c.line(arc(p, radius * 0.4, 200, 340), kGreen, 2.5);
}

void roundTree(Canvas& c, Point foot, double scale, Color leaves) {
  const auto scope = c.at(foot, scale);
  trunk(c, 90);
  foliage(c, {{{0, 150}, 48}, {{-38, 108}, 38}, {{38, 108}, 38}, {{0, 100}, 34}}, leaves);
}

void lowTree(Canvas& c, Point foot, double scale, Color leaves) {
  const auto scope = c.at(foot, scale);
  trunk(c, 60);
  foliage(c, {{{0, 106}, 46}, {{-48, 74}, 36}, {{48, 74}, 36}, {{0, 68}, 32}}, leaves);
}

void appleTree(Canvas& c, Point foot, double scale, Color fruit) {
  roundTree(c, foot, scale);
  // Opened only after roundTree, which applies foot and scale itself; otherwise the tree would be
  // moved and scaled twice.
  const auto scope = c.at(foot, scale);
  for (Point p : Points{{16, 160}, {-20, 142}, {-42, 100}, {2, 98}, {42, 108}}) {
    c.fill(circle(p, 6.5), fruit);
    c.fill(circle(p + Point{-2, 2}, 1.8), lighter(fruit, 0.6));
  }
}

void pineTree(Canvas& c, Point foot, double scale) {
  const auto scope = c.at(foot, scale);
  trunk(c, 50);
  for (int tier = 0; tier < 3; ++tier) {
    // The tiers start at 32, 77 and 122 with half widths of 66, 52 and 38. Going upwards, each one
    // covers the tip of the tier below.
    const double y = 32 + 45 * tier, half = 66 - 14 * tier;
    c.shaded(polygon({{-half, y}, {half, y}, {0, y + 96 - 7 * tier}}, 13), lighter(0x35975a, 0.06 * tier),
             2.5);
  }
}

void poplarTree(Canvas& c, Point foot, double scale) {
  constexpr Color kLeaves = 0x7cc24e;
  const auto scope = c.at(foot, scale);
  trunk(c, 60);
  c.solid(blob({{0, 38}, {36, 74}, {27, 155}, {0, 205}, {-27, 155}, {-36, 74}}), darker(kLeaves, 0.1), 2.5,
          darker(kLeaves, 0.26));
  c.fill(blob({{-4, 54}, {22, 86}, {16, 155}, {-2, 195}, {-22, 152}, {-29, 84}}), kLeaves);
  c.line(curve({{-20, 110}, {-16, 145}, {-8, 170}}), lighter(kLeaves), 3.5);
}

void stump(Canvas& c, Point foot, double scale) {
  const auto scope = c.at(foot, scale);
  c.solid(Path({-35, 2})
              .bend({-22, 8}, {-22, 32})
              .to({22, 32})
              .bend({22, 8}, {35, 2})
              .bend({0, -6}, {-35, 2})
              .close(),
          kBark, 3);
  c.solid(ellipse({0, 32}, 22, 8), kSand, 3, outlineOf(kBark));
  c.stroke(ellipse({0, 32}, 11, 3.5), kWood, 2);
}

void roseTub(Canvas& c) {
  floweringBush(c, {0, 40}, 0.85, kRed);
  c.shaded(polygon({{-28, 0}, {28, 0}, {37, 38}, {-37, 38}}, 5), kBlue, 3);
  c.solid(rect(-42, 33, 84, 13, 5), lighter(kBlue, 0.2), 3, outlineOf(kBlue));
}

void bareTree(Canvas& c) {
  constexpr Color kDeadWood = 0x9c7a5b;
  Shape tree = Path({-46, -150})
                   .bend({-20, -132}, {-21, -20})
                   .to({17, -20})
                   .bend({18, -132}, {46, -150})
                   .bend({0, -160}, {-46, -150})
                   .close();
  tree += bough({{-2, -24}, {4, 44}, {-10, 100}, {0, 150}}, 38) +
          bough({{-6, -36}, {-52, 14}, {-62, 72}, {-80, 98}}, 27);
  // The side boughs start at a joint of a larger bough or inside it, so the union hides their
  // round ends.
  tree += bough({{4, -6}, {50, 40}, {56, 92}, {76, 120}}, 25) + bough({{-52, 14}, {-84, 28}}, 13);
  tree +=
      bough({{50, 40}, {84, 52}}, 12) + bough({{-6, 88}, {-38, 126}}, 13) + bough({{2, 62}, {26, 112}}, 12);
  c.solid(tree, kDeadWood);
  c.line(curve({{8, -136}, {6, -112}, {9, -92}}), darker(kDeadWood, 0.2), 3);
  c.line(curve({{-16, -138}, {-10, -120}, {-10, -104}}), darker(kDeadWood, 0.2), 3);
  c.solid(ellipse({-2, -58}, 9, 15), darker(kDeadWood, 0.55), 3, darker(kDeadWood, 0.2));
  // The turn follows x, about -21 at the left tip and 21.5 at the right, so the two sides lean
  // opposite ways.
  for (Point tip : Points{{-84, 14}, {86, 38}, {-42, 112}, {80, 106}})
    c.solid(ellipse(tip, 7, 12).turned(tip.x / 4, tip), kOrange, 2);
}

}  // namespace art
