// The terrace, the walls round the garden and the gate.
#include "kit/pack.h"
#include "props/buildings.h"
#include "props/landscape.h"
#include "props/plants.h"
#include "props/street.h"
#include "sites/house/garden.h"
#include "sites/house/pieces.h"
#include "sites/house/plot.h"

namespace art::house {
namespace {

// The walls stop short of their posts' outer sides: the left one ends at x = 556 and its post
// spans 541 to 595, the right one starts at 950 and its post spans 908 to 962. Move a wall and its
// post together, or a gap opens.
constexpr Box kLeftWall{-134, 10, 690, 72}, kRightWall{950, 4, 208, 72};
constexpr Point kLeftPost{568, 6}, kRightPost{935, -1};
constexpr double kPostHeight = 150, kGateMiddle = 738.5;

void coping(Canvas& c, Box box) { c.solid(rect(box, 5), lighter(kBrick, 0.1), 3); }

// The coping overlaps the stones by 2 and ends 11 above the box's top, which is why wallTop starts
// its fence at 12.
void lowWall(Canvas& c, Box box) {
  stoneWall(c, rect(box), kSandstone, {48, 24});
  coping(c, {box.x, box.top() - 2, box.w, 13});
}

// What stands on a stretch of the front wall.
void wallTop(Canvas& c, Box wall) {
  picketFence(c, {wall.x, wall.top() + 12, wall.w, 46}, kWhite);
  // Bushes keep 96 from the left end and more than 40 from the right. The left wall gets them at
  // -38, 132, 302 and 472, the narrow right one a single bush at 1046.
  for (double x = wall.x + 96; x < wall.right() - 40; x += 170)
    floweringBush(c, {x, wall.top() + 12}, 0.72, int(x) % 340 < 170 ? kPink : kYellow);
}

void postLamp(Canvas& c, Point post) {
  // The post's coping ends at kPostHeight + 12, so the lamp's origin sits right on top of it.
  const auto scope = c.at(post + Point{0, kPostHeight + 12});
  c.glow({0, 30}, 42, alpha(0xfff3b8, 0.7));
  c.solid(circle({0, 30}, 19), 0xffeb99, 3, outlineOf(kYellow));
  c.highlight(arc({0, 30}, 11, 100, 160), 4);
  c.solid(polygon({{-15, 0}, {15, 0}, {9, 13}, {-9, 13}}, 3), kSteel, 2.5);
}

// The left leaf; the right one is its mirror image.
void gateLeaf(Canvas& c) {
  constexpr int kSlats = 7;
  for (int y : {30, 86}) c.solid(rect(572, y, kGateMiddle - 573, 14, 3), darker(kTeal), 2.5);
  // The height falls with the square of the distance from the middle: 132 at the first slat, 105
  // at the seventh, so the two leaves form an arch.
  for (int i = 0; i < kSlats; ++i) gateSlat(c, {kGateMiddle - 19 - 24 * i, 12, 17, 132 - 0.75 * i * i});
  c.stroke(circle({kGateMiddle - 11, 68}, 7), outlineOf(kYellow), 6);
  c.stroke(circle({kGateMiddle - 11, 68}, 7), kYellow, 3);
}

void flowerBorder(Canvas& c, Box box) {
  c.solid(rect(box, 14), darker(kEarth, 0.1), 3);
  constexpr Color kBlooms[]{kRed, kYellow, kPurple, kWhite};
  // Kind and colour share the index, so tulips come out red or purple and the other flowers yellow
  // or white.
  for (int i = 0; 20 * i + 30 < box.w; ++i)
    (i % 2 ? flower : tulip)(c, {box.x + 15 + 20 * i, box.y + 10}, 0.85, kBlooms[i % 4]);
  for (double x = box.x; x < box.right() - 10; x += 30) paver(c, {x, box.y - 6, 30, 13}, int(x / 30));
}

void addPictures(Pack& pack) {
  pack.cut("HV_HouseDown.png", {770, 214}, terrace);
  pack.cut("HV_BackWall.png", {511, 471}, backWall);
  pack.cut("HV_FrntWall1.png", {221, 73}, [](Canvas& c) { lowWall(c, kLeftWall); });
  pack.cut("HV_FrntWall2.png", {1048, 74}, [](Canvas& c) { lowWall(c, kRightWall); });
  pack.cut("HV_FrntWall1Up.png", {219, 134}, [](Canvas& c) { wallTop(c, kLeftWall); });
  pack.cut("HV_FrntWall2Up.png", {1048, 122}, [](Canvas& c) { wallTop(c, kRightWall); });
  pack.cut("HV_FrntWall1Side.png", {576, 84}, [](Canvas& c) { gatePost(c, kLeftPost); });
  pack.cut("HV_FrntWallMop.png", {568, 203}, [](Canvas& c) { postLamp(c, kLeftPost + Point{1, 0}); });
  pack.cut("HV_FrntWall2Tree.png", {1092, 66}, [](Canvas& c) { floweringBush(c, {1092, 2}, 0.8, kWhite); });
  pack.cut("HV_Gate.png", {641, 89}, gateLeaf);
}

const Recipe recipe{"house", addPictures};

}  // namespace

// With it the meadow's bare patch goes out of sight.
void terrace(Canvas& c) {
  // The grass goes first: it reaches right to x = 554, past the yard's sloping left edge, and the
  // paving then covers the overlap.
  regrownGrass(c);
  constexpr Color kPaving = 0xeba583;
  const Shape yard = polygon({{448, 118}, {1104, 118}, {1084, 400}, {484, 400}}, 26);
  const Shape path = polygon({{580, -6}, {924, -6}, {800, 124}, {622, 124}});
  // Stroking the union before paving it leaves just the outer half of the line, with none across
  // the mouth of the path.
  c.stroke(yard + path, outlineOf(kPaving), 6);
  paving(c, yard + path, kPaving, {44, 20});
  flowerBorder(c, {474, 122, 152, 26});
  flowerBorder(c, {800, 122, 152, 26});
}

void backWall(Canvas& c) {
  c.fill(rect(kScreen.x, 448, kScreen.w, 10), alpha(kCharcoal, 0.1));
  lowWall(c, {-132, 456, 1288, 66});
  for (double x = -20; x < kScreen.right(); x += 228) {
    stoneWall(c, rect(x - 18, 453, 36, 84), kSandstone, {36, 21});
    coping(c, {x - 23, 535, 46, 12});
  }
}

void gatePost(Canvas& c, Point foot) {
  const auto scope = c.at(foot);
  stoneWall(c, rect(-27, 0, 54, kPostHeight), kSandstone, {36, 25});
  coping(c, {-34, kPostHeight - 3, 68, 15});
}

void frontWall(Canvas& c) {
  for (auto [wall, post] : {std::pair{kLeftWall, kLeftPost}, {kRightWall, kRightPost}}) {
    lowWall(c, wall);
    wallTop(c, wall);
    gatePost(c, post);
    postLamp(c, post);
  }
}

void gate(Canvas& c) {
  gateLeaf(c);
  // The mirror holds while `right` lives, so the second gateLeaf lands on the other side of
  // kGateMiddle. The rails stop 1 short of it, which leaves a slit of 2.
  const auto right = c.mirror(kGateMiddle);
  gateLeaf(c);
}

}  // namespace art::house
