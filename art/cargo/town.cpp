// What the trucks bring to the town, and what the waste truck takes away. Loads are added from back to front.
#include "props/materials.h"
#include "props/tools.h"
#include "props/turf.h"
#include "sites/town/plot.h"
#include "sites/town/shop.h"
#include "sites/town/street.h"
#include "vehicles/cargo.h"

namespace art::town {
namespace {

constexpr double kBed = kFlatbedLoad.y + 4, kSkip = kWasteTruckLoad.y;

// Where the flatbed stops with its body, at its usual scale: before the house (steps 12 to 16), on the bare
// street (17) and on the finished one (21, 22).
constexpr Point kBeforeHouse{701, 6}, kOnTheKerb{636, -10}, kStreetTruck{636, 78};

// A piece drawn in the layer about the point where the game starts its flight sits on the load just as the
// flying piece starts. `anchor` is the point of the drawing at which its picture is placed.
Drawing offTheLoad(const Drawing& piece, Point start, Point truck = kStreetTruck, Point anchor = {}) {
  return placed(piece, (start - truck - anchor) * kLifeSize, kLifeSize);
}

// Pieces of a kind that all start to fly from one point, and fly whole over the truck: a stack in front of
// the bed's side, the first to go in front at that point and each later one a little further back, by `back`.
void addStack(Loads& loads, const char* pattern, int count, const Drawing& piece, Point start, Point truck,
              Point back) {
  for (int n = count; n >= 1; --n)
    loads.addOutside(kFlatbed, numbered(pattern, n), offTheLoad(piece, start + back * (n - 1), truck));
}

// The waste truck stands at (736, 309), at 0.8. Every piece of the old yard lands at (623, 556), 83 below the
// rim of the skip, in front of its side, having flown over the truck, and shows just above, on the rim: the
// same picture, at its size, with the point at which the game places it at `at`, whole and over the side's
// top, as it flew, and clear of the badge. Each lies over the ones before it.
Drawing inTheSkip(const Drawing& piece, Point anchor, Point at) {
  constexpr Point kStop{736, 309};
  constexpr double kLife = 1 / 0.8;
  return placed(piece, (at - kStop - anchor) * kLife, kLife);
}

void addDebris(Loads& loads) {
  loads.add(kWasteTruck, "RB%d", 5, [](Canvas& c, int n) {
    rock(c, {-420 + 102 * n, kSkip - 8}, 116, 46, n + 3, kOldTar);
  });
  // Each chimney piece is one slot of its family, and the others draw nothing.
  loads.addOutside(kWasteTruck, "C B 1", inTheSkip(fallenTop, kFallenTopAt, {617, 654}));
  for (int n : {2, 3, 5, 6, 7}) loads.addEmpty(kWasteTruck, numbered("C B %d", n));
  loads.addOutside(kWasteTruck, "C B 4", inTheSkip(fallenFoot, kFallenFootAt, {631, 663}));
  loads.addOutside(kWasteTruck, "Back Tree1", inTheSkip(scrubPicture, {}, {617, 657}));
  loads.addOutside(kWasteTruck, "Back Tree2", inTheSkip(scrubPicture, {}, {641, 660}));
  // The ruin is one slot; its doors and bricks come with it.
  loads.addOutside(kWasteTruck, "Wall", inTheSkip(ruin, kRuinAt, {596, 671}));
  for (int n = 1; n <= 4; ++n) loads.addEmpty(kWasteTruck, numbered("Door%d", n));
  for (int n = 1; n <= 5; ++n) loads.addEmpty(kWasteTruck, numbered("W%d", n));
  // The dead tree lies on top, in the leaves that it flew with.
  loads.addOutside(kWasteTruck, "tree", [](Canvas& c) {
    for (int x : {565, 685}) inTheSkip(leafPile, {}, {x, 652})(c);
    inTheSkip([](Canvas& c) { c.place([](Canvas& c) { deadTree(c, {}); }, {}, 1, -80); }, {}, {470, 684})(c);
  });
}

void addBuilding(Loads& loads) {
  // The wall blocks and the boards that crown the wall all start to fly from one point, on the rim, and fly
  // whole over the truck. So they lie on the rim at their size, in front of the bed's side: the blocks in a
  // row a little below that point and the boards in a pile a little above it, each where its picture shows
  // as it sets off, the first of each to go in front.
  constexpr Point kWall{580, 253};
  for (int n = 7; n >= 1; --n) {
    loads.addOutside(kFlatbed, numbered("PB%d", n),
                     offTheLoad(nth(carriedRoofPiece, n), kWall, kBeforeHouse, roofPieceAt(n)));
  }
  for (int n = 14; n >= 1; --n) {
    loads.addOutside(kFlatbed, numbered("WB%d", n),
                     offTheLoad(wallBlock, kWall + Point{-6 + 1.0 * (n - 1), 0}, kBeforeHouse, kWallBlockAt));
  }

  // The windows and the ladder fly whole, over the truck: they ride in front of the bed's side, each just
  // where it starts to fly, the first to go in front and each later one a little further back.
  const auto further = [](int n) { return Point{2.0 * (n - 1), 2.0 * (n - 1)}; };
  for (int n = 2; n >= 1; --n) {
    loads.addOutside(kFlatbed, numbered("Ladder%d", n),
                     offTheLoad(ladderHalf, Point{472, 268} + further(n), kBeforeHouse, kLadderHalf));
  }
  for (int n = 4; n >= 1; --n) {
    loads.addOutside(
        kFlatbed, numbered("M Window%d", n),
        offTheLoad(nth(middleWindow, n), Point{757, 253} + further(n), kBeforeHouse, windowBox(n).centre()));
    loads.addOutside(
        kFlatbed, numbered("Window_up%d", n),
        offTheLoad(carriedUpperWindow, Point{468, 234} + further(n), kBeforeHouse, kUpperWindow));
  }

  loads.add(kFlatbed, "Paint_3_2", [](Canvas& c) { paintTin(c, {-160, kBed - 2}, kYellow); });
  // The brush waits behind the truck, as the one that paints does, and looks the same either way round.
  loads.addBehind(kFlatbed, "Paint_2_2", offTheLoad(brush, {716, 230}, kBeforeHouse));
  loads.add(kCrane, "Taital-copy", titleBoard);
  // The second garden part flies whole, over the truck, from where it rides in front of the bed's side.
  loads.addOutside(kFlatbed, "Garden_Part_22", offTheLoad(sod, {547, 264}, kBeforeHouse));
}

void addStreet(Loads& loads) {
  // The kerb stones start above the edging blocks, and fly after them: they lie behind them.
  addStack(loads, "C%d", 8, kerbStone, {472, 268}, kOnTheKerb, {1.2, 1.2});
  addStack(loads, "B%d", 9, edgingBlock, {468, 234}, kOnTheKerb, {1.2, 1.2});
  addStack(loads, "A%d", 9, pavingSlab, {757, 253}, kOnTheKerb, {1.2, 1.2});

  // The shop's fittings fly whole, over the truck, and turn upright as they fly: they ride in front of the
  // bed's side, leaning, the first to go in front.
  loads.addOutside(kFlatbed, "Board", offTheLoad(nth(carriedFitting, 4), {527, 327}));
  loads.addOutside(kFlatbed, "AC2", offTheLoad(nth(carriedFitting, 3), {712, 304}));
  loads.addOutside(kFlatbed, "AC1", offTheLoad(nth(carriedFitting, 2), {652, 327}));
  loads.addOutside(kFlatbed, "Saja", offTheLoad(nth(carriedFitting, 1), {452, 315}));
}

void addFurniture(Loads& loads) {
  constexpr Point kTrees[]{{436, 411}, {527, 418}, {597, 421}, {677, 415}};
  constexpr Point kLamps[]{{570, 316}, {588, 323}, {610, 310}, {627, 321}, {647, 321}};
  constexpr Point kPots[]{{477, 299}, {590, 302}}, kBarriers[]{{634, 314}, {514, 309}};
  // They fly whole, over the truck: they ride in front of the bed's side, the first to go in front. Two slots
  // leave with each barrier and each pot: the first draws all of it.
  for (int n = 2; n >= 1; --n) {
    loads.addOutside(kFlatbed, numbered("Support%d", 2 * n - 1), offTheLoad(streetBarrier, kBarriers[n - 1]));
    loads.addEmpty(kFlatbed, numbered("Support%d", 2 * n));
  }
  for (int n = 2; n >= 1; --n) {
    loads.addOutside(kFlatbed, numbered("Flower%d", 2 * n - 1), offTheLoad(flowerTub, kPots[n - 1]));
    loads.addEmpty(kFlatbed, numbered("Flower%d", 2 * n));
  }
  for (int n = 5; n >= 1; --n)
    loads.addOutside(kFlatbed, numbered("Lamp%d", n), offTheLoad(lamp, kLamps[n - 1]));
  loads.addOutside(kFlatbed, "Back Flower1", offTheLoad(roseBush, {695, 298}));
  for (int n = 4; n >= 1; --n)
    loads.addOutside(kFlatbed, numbered("Tree%d", n), offTheLoad(maple, kTrees[n - 1]));
}

void addLoads(Loads& loads) {
  addDebris(loads);
  addBuilding(loads);
  addStreet(loads);
  addFurniture(loads);
}

const Cargo cargo{6, addLoads};

}  // namespace
}  // namespace art::town
