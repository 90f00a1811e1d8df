/*
 * Draws three animals from fixed shapes laid out about the origin, in a frame that c.at moves to
 * the foot and scales. Order is depth: beak, shadow, legs and hind feet come before the body that
 * overlaps them, and the eyes follow through one shared helper whose glint grows with the eye.
 */
#include "sites/waterpark/animals.h"

namespace art::waterpark {
namespace {

void eye(Canvas& c, Point centre, double radius) {
  c.fill(circle(centre, radius), kCharcoal);
  c.fill(circle(centre + Point{-0.3, 0.35} * radius, radius * 0.35), kWhite);
}

}  // namespace

void duck(Canvas& c, Point foot, double scale, Color feathers) {
  const auto scope = c.at(foot, scale);
  const Color outline = mix(outlineOf(feathers), kOrange, 0.25);
  c.solid(ellipse({-26, 31}, 9, 4), kOrange, 2);
  const Shape body =
      Path({-14, 0}).bend({-30, 14}, {-10, 24}).bend({12, 18}, {28, 28}).bend({30, 0}, {12, 0}).close();
  c.solid(body + circle({-11, 34}, 13), feathers, 2.5, outline);
  c.line(Path({-3, 14}).bend({6, 3}, {17, 16}), outline, 2);
  eye(c, {-15, 37}, 2.8);
  c.fill(ellipse({-9, 30}, 3.5, 2.4), alpha(kPink, 0.7));
}

void sheep(Canvas& c, Point foot, double scale) {
  constexpr Color kFace = 0x6b6470;
  const auto scope = c.at(foot, scale);
  c.shadow({}, 38, 5);
  for (int x : {-17, -8, 12, 21}) c.line({x, 2}, {x, 20}, kFace, 5);
  Shape fleece = ellipse({2, 34}, 28, 16);
  // Nine puffs, 40 degrees apart. X comes from a circle of 25 and y from one of 13, so they ring
  // the body in an ellipse: i = 0 lands at {27, 34}.
  for (int i = 0; i < 9; ++i)
    fleece += circle(Point{2, 34} + Point{polar(25, i * 40).x, polar(13, i * 40).y}, 11);
  c.solid(fleece, kWhite, 2, kSilver);
  c.fill(ellipse({-32, 40}, 11, 13) + ellipse({-45, 45}, 7, 3.5) + ellipse({-19, 45}, 7, 3.5), kFace);
  c.solid(circle({-37, 53}, 6) + circle({-28, 54}, 6.5), kWhite, 1.5, kSilver);
  for (int x : {-37, -28}) {
    c.fill(circle({x, 42}, 3.4), kWhite);
    // The pupil sits left of the middle of the white, so the sheep looks ahead.
    eye(c, {x - 0.5, 42}, 2);
  }
  c.line(arc({-32, 36}, 4, 210, 330), kPink, 1.6);
}

void frog(Canvas& c, Point foot, double scale) {
  constexpr Color kSkin = 0x6fcf4f;
  const auto scope = c.at(foot, scale);
  for (int side : {-1, 1}) c.solid(ellipse({15 * side, 6}, 9, 7), darker(kSkin, 0.08), 2);
  c.solid(ellipse({0, 15}, 17, 15) + circle({-9, 29}, 7) + circle({9, 29}, 7), kSkin, 2.2);
  c.fill(ellipse({0, 7}, 10, 6), 0xe6f7b8);
  for (int side : {-1, 1}) {
    c.fill(circle({9 * side, 29}, 4.8), kWhite);
    eye(c, {9 * side - 1, 29}, 2.7);
  }
  c.line(arc({0, 23}, 9, 6, 205, 335), outlineOf(kSkin), 1.8);
}

}  // namespace art::waterpark
