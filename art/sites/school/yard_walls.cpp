// The walls round the yard, and the gate of crayons.
#include <algorithm>
#include <cmath>

#include "kit/pack.h"
#include "props/animals.h"
#include "props/buildings.h"
#include "props/materials.h"
#include "props/plants.h"
#include "sites/school/yard.h"

namespace art::school {
namespace {

constexpr Point kGateCentre{512, 128};
constexpr double kBlock = 50, kPostOffset = 146;

void cappedWall(Canvas& c, Box box, Size brick) {
  brickWall(c, rect(box), kBrick, brick);
  c.solid(rect(box.x, box.top() - 3, box.w, brick.h * 0.7, 4), kCream, 2.5, darker(kSand, 0.3));
}

// The cap goes on after the ball: the ball's lowest point is at height + 6 and the cap reaches
// height + 8, so the ball looks set into the stone.
void pier(Canvas& c, Point foot, double height, Color ball) {
  brickWall(c, rect(foot.x - 17, foot.y, 34, height), darker(kBrick, 0.06), {22, 14});
  c.shaded(circle(foot + Point{0, height + 17}, 11), ball, 2.5);
  c.solid(rect(foot.x - 22, foot.y + height - 2, 44, 10, 4), kCream, 2.5, darker(kSand, 0.3));
}

void addPictures(Pack& pack) {
  pack.cut("SV_BckWall.png", {510, 454}, backWall);
  pack.cut("SV_BWallBrick.png", {}, [](Canvas& c) { brick(c, around({}, 42, 21)); });
  for (int half : {1, 2}) {
    pack.cut(numbered("SV_FrntWall%d.png", half), kGateCentre, nth(frontWall, half));
    pack.cut(numbered("SV_FrntGate%d.png", half), kGateCentre, nth(gateLeaf, half));
  }
  for (int n = 1; n <= 6; ++n) {
    pack.cut(numbered("SV_GateWall%d.png", n), {}, nth(toyBlock, n));
    pack.cut(numbered("SV_GateS%d.png", n), {}, [=](Canvas& c) { crayon(c, n, 110); });
  }
}

const Recipe recipe{"school", addPictures};

}  // namespace

// Numbers count from 1, and 7 comes round to red again. A number below 1 would give a negative
// index, so callers must start at 1.
Color playColor(int number) {
  constexpr Color kColors[]{kRed, kOrange, kYellow, kLeaf, kBlue, kPurple};
  return kColors[(number - 1) % 6];
}

void backWall(Canvas& c) {
  constexpr Box kWall{-134, 416, 1292, 70};
  c.fill(rect(kWall.x, kWall.y - 9, kWall.w, 12), alpha(kCharcoal, 0.12));
  cappedWall(c, kWall, {30, 14});
  for (int i = 0; i < 8; ++i) pier(c, {-104 + 176 * i, kWall.y - 3}, 86, playColor(i + 1));
  // The cap of this wall ends at 486 - 3 + 9.8 = 492.8, so a foot at 493 stands on it.
  songbird(c, {910, kWall.top() + 7});
  for (int x : {40, 900, 990}) flowerBed(c, {x - 20, kWall.y - 12, 56, 8}, 3, x, 0.6);
}

// For the left half the far end lies at a smaller x than the post (-134 against 366), hence the
// min and abs: the wall's box needs its left edge and a positive width.
void frontWall(Canvas& c, int half) {
  const int side = half == 1 ? -1 : 1;
  const double post = kGateCentre.x + side * kPostOffset, far = kGateCentre.x + side * 646;
  cappedWall(c, {std::min(post, far), -4, std::abs(far - post), 62}, {40, 19});
  for (int i = 1; i <= 2; ++i) pier(c, {post + side * 215 * i, -4}, 78, playColor(half + 2 * i));
  if (half == 2) cat(c, {post + 320, 67});
  // The blocks come last and cover the wall's end. Rows go upwards while numbers go down, so the
  // left post reads 1, 2, 3 from the top and the right one 4, 5, 6.
  for (int row = 0; row < 3; ++row)
    c.place([=](Canvas& c) { toyBlock(c, 3 * half - row); }, {post, kBlock * (row + 0.5)});
}

// Both leaves are drawn as the right one, with x = 0 at the gate's middle; the left is its mirror
// image. The rails end at 146 - 25 - 3 = 118, just short of the post's blocks. Crayon 6 stands
// nearest the middle and is the tallest, 134 against 101.5 for crayon 1, and adding half the
// height puts each foot at y = 6.
void gateLeaf(Canvas& c, int half) {
  const auto atGate = c.at({kGateCentre.x, 0});
  const auto facing = c.scale(half == 1 ? -1 : 1, 1);
  for (int y : {32, 78}) c.tube({{4, y}, {kPostOffset - kBlock / 2 - 3, y}}, kWhite, 7, 2);
  for (int n = 1; n <= 6; ++n) {
    const double height = 134 - (6 - n) * (6 - n) * 1.3;
    c.place([=](Canvas& c) { crayon(c, n, height); }, {130 - 20 * n, 6 + height / 2});
  }
}

void toyBlock(Canvas& c, int number) {
  // Blocks 1 to 3 take the odd colours 1, 3, 5 and blocks 4 to 6 the even ones 8, 10, 12, which
  // wrap to 2, 4, 6, so no two blocks match.
  const Color color = playColor(number * 2 - (number < 4));
  const Box box = around({}, kBlock, kBlock);
  c.solid(rect(box, 6), color, 3);
  c.fill(rect(box.grown(-6), 4), lighter(color, 0.85));
  c.text(std::string_view("ABC123").substr(number - 1, 1), {}, 34, darker(color, 0.08));
}

void crayon(Canvas& c, int number, double height) {
  const Color color = playColor(number);
  const double top = height / 2;
  // The tip starts one unit below the top of the barrel, so the two join into one outline.
  c.solid(rect(-6.5, -top, 13, height - 16, 2) +
              polygon({{-5, top - 17}, {5, top - 17}, {1.5, top}, {-1.5, top}}),
          color, 2);
  // The light band ends at top - 28, where the upper line is drawn. Its length is height - 40, so
  // a crayon must be taller than 40.
  c.fill(rect(-5.5, 12 - top, 11, height - 40), lighter(color, 0.3));
  for (double y : {12 - top, top - 28}) c.line({-5, y}, {5, y}, outlineOf(color), 2.5);
}

}  // namespace art::school
