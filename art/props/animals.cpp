/*
 * Draws animals, and a face for things that have none, from simple shapes. Most functions first
 * move the origin to the given foot or centre and scale it, then work in fixed local units with y
 * upwards. Those that take a Facing are drawn looking right and mirrored for left. Depth comes
 * from order alone: tails, legs and beaks go first so that the body hides where they join. Shapes
 * added together with + are drawn as one, so a single outline runs round them without seams.
 */
#include "props/animals.h"

#include "props/river.h"

namespace art {
namespace {

void eye(Canvas& c, Point centre, double radius) {
  c.fill(circle(centre, radius), kCharcoal);
  // The glint follows the size of the eye: for a radius of 2 it sits 0.6 left and 0.7 up, with a
  // radius of 0.7.
  c.fill(circle(centre + Point{-0.3, 0.35} * radius, radius * 0.35), kWhite);
}

void smallBird(Canvas& c, Point foot, Facing facing, Color feathers, Color breast) {
  const auto scope = c.at(foot);
  // The values of Facing, -1 and 1, serve directly as the horizontal scale. The move to the foot
  // has to come first; otherwise the foot's own position would be mirrored too.
  const auto turned = c.scale(int(facing), 1);
  // The legs reach up to 8 while the belly hangs down to 4.5, so the body drawn next covers their
  // tops.
  for (int x : {-2, 4}) c.line({x, 0}, {x, 8}, kBark, 2);
  c.solid(polygon({{15, 27}, {24, 24}, {15, 21}}), kYellow, 1.2);
  c.solid(ellipse({0, 14}, 13, 9.5) + circle({9, 23}, 8) + polygon({{-8, 10}, {-23, 23}, {-6, 20}}, 2),
          feathers, 1.8);
  c.fill(ellipse({5, 12}, 7, 5.5), breast);
  c.fill(ellipse({-4, 16}, 7, 4), darker(feathers, 0.15));
  eye(c, {11, 25}, 2);
}

}  // namespace

void sheep(Canvas& c, Point foot, double scale, Facing facing) {
  constexpr Color kSkin = 0xf3cdb0;
  const auto scope = c.at(foot, scale);
  const auto turned = c.scale(int(facing), 1);
  c.shadow({}, 42, 7);
  for (int x : {-22, -10, 10, 21}) c.line({x, 3}, {x, 24}, kAsphalt, 7);
  Shape fleece = ellipse({0, 40}, 32, 20);
  // Ten curls stand 36 degrees apart on an ellipse of 30 by 17, made by taking x from one circle
  // and y from another. Curl 1 lies 24.3 to the right of the middle of the fleece and 10 above it.
  for (int i = 0; i < 10; ++i)
    fleece += circle(Point{0, 40} + Point{polar(30, 36 * i).x, polar(17, 36 * i).y}, 11);
  c.solid(fleece, kWhite, 2.5, darker(kSilver, 0.15));
  // The ears go before the head, which hides their inner ends.
  for (int side : {-1, 1}) c.solid(ellipse({36 + 17 * side, 55}, 8, 4.5), kSkin, 2);
  c.solid(ellipse({36, 50}, 14, 16), kSkin, 2.5);
  c.solid(circle({28, 65}, 7) + circle({36, 68}, 8) + circle({44, 65}, 7), kWhite, 2, darker(kSilver, 0.15));
  for (int x : {31, 42}) eye(c, {x, 52}, 2.6);
  c.line(arc({36.5, 45}, 4.5, 200, 340), outlineOf(kSkin), 2);
}

void rabbit(Canvas& c, Point foot, double scale) {
  constexpr Color kFur = 0xe9d3bb;
  const auto scope = c.at(foot, scale);
  c.shadow({}, 30, 6);
  // Drawn before the body, so that only the outer part of the tail shows.
  c.solid(circle({-24, 12}, 8), kWhite, 2, outlineOf(kFur));
  c.solid(ellipse({-2, 17}, 22, 17) + circle({16, 36}, 14) + capsule({10, 46}, {3, 70}, 9, 11) +
              capsule({19, 46}, {22, 71}, 9, 11) + ellipse({16, 4}, 11, 4),
          kFur, 2.5);
  c.line({9, 52}, {4, 68}, kPink, 3.5);
  c.line({20, 53}, {22, 69}, kPink, 3.5);
  eye(c, {20, 39}, 2.8);
  c.fill(circle({29, 34}, 2.8), kPink);
}

void cat(Canvas& c, Point foot, double scale) {
  constexpr Color kFur = 0xffa552;
  const auto scope = c.at(foot, scale);
  c.tube(curve({{10, 5}, {25, 7}, {29, 20}, {24, 29}}), kFur, 6, 2);
  const Shape ear = polygon({{-16, 42}, {-15, 60}, {-3, 50}}, 2);
  // The ear is mirrored about x = 0, so the cat has to stay centred on its foot.
  c.solid(ellipse({0, 15}, 16, 16) + ellipse({0, 39}, 17, 14) + ear + ear.mirrored(), kFur, 2);
  c.fill(ellipse({0, 12}, 8, 10) + ellipse({0, 33}, 8, 5.5), kCream);
  c.fill(circle({0, 36}, 2), kRed);
  for (int side : {-1, 1}) {
    eye(c, {7 * side, 42}, 2.6);
    c.line({10 * side, 34}, {22 * side, 36}, outlineOf(kFur), 1);
  }
}

void frog(Canvas& c, Point foot, double scale) {
  const auto scope = c.at(foot, scale);
  for (int side : {-1, 1}) c.solid(ellipse({20 * side, 8}, 11, 8), kGreen, 2);
  c.solid(ellipse({0, 18}, 21, 18) + circle({-11, 35}, 9) + circle({11, 35}, 9), kLeaf, 2.5);
  c.fill(ellipse({0, 9}, 12, 7), lighter(kLeaf, 0.55));
  for (int side : {-1, 1}) {
    c.fill(circle({11 * side, 35}, 6), kWhite);
    // Half a unit closer to the middle than the white of the eye, which turns the gaze slightly
    // inwards.
    eye(c, {10.5 * side, 35}, 3.4);
  }
  c.line(arc({0, 29}, 11, 8, 210, 330), outlineOf(kLeaf), 2.2);
}

void duck(Canvas& c, Point foot, double scale, Color feathers, Facing facing) {
  const auto scope = c.at(foot, scale);
  const auto turned = c.scale(int(facing), 1);
  // The outline is derived from the feathers, so it suits whatever colour the caller picks.
  const Color edge = darker(mix(feathers, kSteel, 0.3), 0.25);
  c.solid(ellipse({38, 42}, 11, 5), kOrange, 2);
  // The last point of each bend is where it ends: from the tail along the back to the breast,
  // round to the belly at height 0, and back to the tail.
  c.solid(Path({-36, 32})
                  .bend({-10, 20}, {14, 30})
                  .bend({44, 22}, {34, 0}, {10, 0})
                  .bend({-30, -4}, {-36, 32})
                  .close() +
              circle({19, 44}, 16),
          feathers, 2.5, edge);
  c.line(arc({-4, 21}, 15, 11, 190, 345), edge, 2.5);
  eye(c, {24, 48}, 3.2);
}

void swimmingDuck(Canvas& c, Point foot, double scale, Color feathers, Facing facing) {
  // The wake goes first, so that the duck sits on top of it. It is drawn in the caller's
  // coordinates, outside the duck's scaling, so its 44 has to be scaled here.
  wake(c, foot, 44 * scale);
  duck(c, foot, scale, feathers, facing);
}

void songbird(Canvas& c, Point foot, Facing facing) { smallBird(c, foot, facing, kBlue, kCream); }
void pigeon(Canvas& c, Point foot, Facing facing) { smallBird(c, foot, facing, 0xa9b6cf, 0xcdd5e6); }

void smilingFace(Canvas& c, Point centre, double scale) {
  const auto scope = c.at(centre, scale);
  for (int side : {-1, 1}) {
    c.fill(ellipse({29 * side, -18}, 8, 5.5), alpha(kPink, 0.85));
    c.solid(ellipse({13 * side, 0}, 11, 14), kWhite, 2, kSteel);
    eye(c, {12 * side, -1}, 6.5);
  }
  const Shape mouth = pie({0, -21}, 15, 180, 360);
  // The tongue's ellipse reaches down to -39 but the mouth ends at -36, so a plain fill would hang
  // out over the lip.
  c.over([&](Canvas& c) { c.solid(mouth, 0x9a2f2a, 2); },
         [](Canvas& c) {
           c.fill(ellipse({0, -34}, 8, 5), kPink);
         });
}

}  // namespace art
