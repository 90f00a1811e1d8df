/*
 * Draws the road in its successive surfaces, the pavements on either side of it, and the small
 * pieces that stand there, and cuts each as a picture of its own. The three road surfaces fill the
 * same box and are cut about the same centre, so one can lie exactly over another. The pavements
 * and kerbs are built from the same layer coordinates as the road, and their edges have to agree
 * with its box. Loose pieces are drawn about their own centres, the larger ones put together from
 * back to front.
 */
#include "sites/town/street.h"

#include "kit/pack.h"
#include "props/animals.h"
#include "props/landscape.h"
#include "props/plants.h"
#include "props/street.h"
#include "sites/town/plot.h"

namespace art::town {
namespace {

constexpr Point kRoadCentre{506, 183};
constexpr double kLeft = kScreen.x - 4, kWidth = kScreen.w + 8;
constexpr Box kRoad{kLeft, 62, kWidth, 140};
constexpr Color kFlags = 0xf1d9bd, kKerb = 0xdfe2e6, kMarking = 0xfffaf0;

// Blocks 56 wide are set at a spacing of 56, without gaps. The loop tests a block's left edge, so
// the last one may reach past the right end.
void kerb(Canvas& c, double y) {
  for (double x = kLeft; x < kLeft + kWidth; x += 56) c.place(edgingBlock, {x + 28, y});
}

void drain(Canvas& c, Point centre) {
  c.solid(ellipse(centre, 30, 11), kSteel, 3, kCharcoal);
  for (int x : {-14, 0, 14}) c.line(centre + Point{x, -4}, centre + Point{x, 4}, kCharcoal, 3);
}

void addPictures(Pack& pack) {
  pack.cut("V9_Divider1.png", {502, 247}, farPavement);
  pack.cut("V9_Divider2.png", {500, 52}, nearPavement);
  pack.cut("V9_RoadSand.png", kRoadCentre, roadSand);
  pack.cut("V9_Road1N.png", kRoadCentre, roadConcrete);
  pack.cut("V9_Road2N.png", kRoadCentre, rolledRoad);
  pack.cut("V9_A1.png", {}, pavingSlab);
  pack.cut("V9_B1.png", {}, edgingBlock);
  pack.cut("V9_C1.png", {}, kerbStone);
  pack.cut("V9_DividerStone.png", {}, kerbStone);
  pack.cut("V9_Tree2.png", {}, maple);
  pack.cut("V9_BTree.png", {}, roseBush);
  pack.cut("V9_Lamp.png", {}, lamp);
  pack.cut("V9_Pot.png", {}, flowerTub);
  pack.cut("V9_Cellobstacle.png", {}, streetBarrier);
}

const Recipe recipe{"town", addPictures};

}  // namespace

// The road ends at 202 and the paving starts at 204; the kerb, 15 high about y = 199, covers the
// join. The garden bed is drawn last because the paving would hide it.
void farPavement(Canvas& c) {
  paving(c, rect(kLeft, 204, kWidth, 88), kFlags, {58, 22});
  c.fill(rect(kLeft, 290, kWidth, 5), darker(kFlags, 0.2));
  kerb(c, 199);
  gardenBed(c, 1);
}

void nearPavement(Canvas& c) {
  paving(c, rect(kLeft, -2, kWidth, 58), kFlags, {70, 28});
  // This kerb spans 54.5 to 69.5 and so closes the gap between the paving's top at 56 and the
  // road's edge at 62.
  kerb(c, 62);
  pigeon(c, {-70, 12}, Facing::Right);
  pigeon(c, {-8, 16}, Facing::Left);
  pigeon(c, {1100, 14}, Facing::Left);
  gardenBed(c, 2);
}

void kerbStones(Canvas& c) {
  for (int x : {-46, 84, 193, 314, 414, 897, 1028, 1121}) c.place(kerbStone, {x, 216});
}

void roadSand(Canvas& c) { sandGround(c, rect(kRoad), 8); }

void roadConcrete(Canvas& c) {
  constexpr Color kWet = 0xaeb2b6;
  speckled(c, rect(kRoad), kWet, 3);
  // The counter goes up before the test, so the pebbles alternate dark and light, starting with
  // dark.
  for (int i = 0; Point p : scatter(kRoad.grown(-8), 150, 4))
    c.fill(ellipse(p, 4.5, 3), ++i % 2 ? darker(kWet, 0.16) : lighter(kWet, 0.4));
}

// The crossing leads to the shop's steps.
void rolledRoad(Canvas& c) {
  speckled(c, rect(kRoad), kAsphalt, 5);
  const double middle = kRoad.centre().y - 2;
  // The middle line breaks between 500 and 770 to leave room for the crossing, whose widest stripe
  // runs from 533 to 723.
  c.dashed({{-110, middle}, {500, middle}}, kMarking, 7, 54, 48);
  c.dashed({{770, middle}, {1146, middle}}, kMarking, 7, 54, 48);
  // Stripes shorten with distance, from 190 wide at y = 84 to 166 at y = 178.
  for (int i = 0; i < 5; ++i) c.fill(rect(around({628, 84 + 23.5 * i}, 190 - 6 * i, 13), 3), kMarking);
  drain(c, {210, 98});
}

void pavingSlab(Canvas& c) { c.shaded(rect(around({}, 54, 20), 4), kFlags, 2.5); }

void edgingBlock(Canvas& c) { c.shaded(rect(around({}, 56, 15), 3), kKerb, 2); }

void kerbStone(Canvas& c) {
  constexpr Color kBand = 0x5aaef0;
  const Shape stone = polygon({{-33, -10}, {33, -10}, {28, 14}, {-28, 14}}, 8);
  c.over([&](Canvas& c) { c.fill(stone, kWhite); },
         [&](Canvas& c) {
           for (int x : {-19, 7}) c.fill(rect(x, -10, 12, 24), kBand);
           c.fill(rect(-33, -10, 66, 7), alpha(kSteel, 0.25));
         });
  // The outline comes after the bands and the shaded strip, which would otherwise cover its inner
  // half.
  c.stroke(stone, kSteel, 2.5);
}

void maple(Canvas& c) {
  const auto scope = c.at({0, -112}, 1.1);
  roundTree(c, {}, 1, 0xfbaa3c);
  int leaves = 0;
  for (Point p : Points{{-52, 104}, {-24, 126}, {-14, 172}, {20, 152}, {12, 106}, {50, 120}}) {
    // A leaf's own height serves as its angle, which turns each differently without random
    // numbers.
    c.fill(star(p, 9, 4.5, 5, 1).turned(p.y, p), ++leaves % 2 ? Color{0xe8683f} : Color{0xffe07a});
  }
}

void roseBush(Canvas& c) { floweringBush(c, {0, -34}, 1.3); }

void lamp(Canvas& c) {
  c.glow({0, 76}, 40, alpha(0xfff6c4, 0.8));
  streetLamp(c, {0, -100}, 0.95);
}

void potFlowers(Canvas& c) {
  tulip(c, {-15, -4}, 0.95, kRed);
  tulip(c, {15, -4}, 0.95, kPurple);
  flower(c, {0, -2}, 1.1, kWhite);
}

void potTub(Canvas& c) { pot(c, {0, -34}, 1, kBlue); }

// The flowers go first so that the tub, drawn over them, hides the ends of the stems.
void flowerTub(Canvas& c) {
  potFlowers(c);
  potTub(c);
}

void barrierLegs(Canvas& c) {
  for (int x : {-34, 34}) {
    c.solid(rect(x - 4, -36, 8, 66) + rect(x - 12, -40, 24, 7, 3), kSilver, 2);
    c.solid(circle({x, 33}, 7), kYellow, 2.5);
  }
}

void barrierBoard(Canvas& c) {
  const Shape board = rect(-50, -2, 100, 24, 5);
  stripes(c, board, kWhite, kRed, 13);
  c.stroke(board, outlineOf(kRed), 2.5);
}

// The board must follow the legs to pass in front of them. It ends at y = 22, below the lamps,
// which start at 26.
void streetBarrier(Canvas& c) {
  barrierLegs(c);
  barrierBoard(c);
}

}  // namespace art::town
