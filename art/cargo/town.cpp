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

void addDebris(Loads& loads) {
  // Each piece lands at (623, 556), below the rim: it shows in the skip just above where it landed.
  loads.add(kWasteTruck, "tree", placed([](Canvas& c) { deadTree(c, {}); }, {-101, kSkip - 40}, 1, 38));
  loads.add(kWasteTruck, "Back Tree%d", 2, [](Canvas& c, int n) {
    scrub(c, {n == 1 ? -120 : -170, kSkip + 14});
  });
  loads.add(kWasteTruck, "Wall", [](Canvas& c) {
    const Points outline{{-210, 0},  {0, 0},      {-14, 116}, {-70, 110},
                         {-76, 132}, {-130, 124}, {-134, 92}, {-200, 84}};
    oldWall(c, polygon(outline).moved({0, kSkip}));
  });
  loads.add(kWasteTruck, "Door%d", 4, [](Canvas& c, int n) {
    plank(c, {-40 + 22 * n, kSkip}, {-22 + 24 * n, kSkip + 124 - 6 * n}, 22, kOldDoor);
  });
  loads.add(kWasteTruck, "W%d", 5, [](Canvas& c, int n) {
    rock(c, {-290 + 48 * n, kSkip + 26}, 62, 48, n, kOldBrick);
  });
  loads.add(kWasteTruck, "C B %d", 7, [](Canvas& c, int n) {
    const Point centre{n <= 3 ? -154 + 56 * (n - 2) : -154 + 52 * (n - 5.5), kSkip + 36 + n % 2 * 8};
    c.place([](Canvas& c) { chimneyPiece(c, around({}, 62, 44)); }, centre, 1, n * 37 % 60 - 30);
  });
  loads.add(kWasteTruck, "RB%d", 5, [](Canvas& c, int n) {
    rock(c, {-420 + 102 * n, kSkip - 8}, 116, 46, n + 3, kOldTar);
  });
}

void addBuilding(Loads& loads) {
  // The wall blocks and the boards that crown the wall all start to fly from one point, on the rim, and fly
  // whole over the truck. So they lie on the rim at their size, in front of the bed's side: the blocks in a
  // row a little below that point and the boards in a pile a little above it, the first of each to go in
  // front.
  constexpr Point kWall{580, 253};
  for (int n = 7; n >= 1; --n) {
    loads.addOutside(kFlatbed, numbered("PB%d", n),
                     offTheLoad(nth(roofPiece, n), kWall + Point{0, 14 - 1.5 * (n - 1)}, kBeforeHouse));
  }
  for (int n = 14; n >= 1; --n) {
    loads.addOutside(kFlatbed, numbered("WB%d", n),
                     offTheLoad(wallBlock, kWall + Point{-6 + 1.0 * (n - 1), -14}, kBeforeHouse));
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
