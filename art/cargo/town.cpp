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

// The flatbed of the last two steps stops with its body here, at its usual scale. A piece drawn in the
// layer about the point where the game starts its flight sits on the load just as the flying piece starts.
constexpr Point kStreetTruck{636, 78};
Drawing offTheLoad(const Drawing& piece, Point start) {
  return placed(piece, (start - kStreetTruck) * kLifeSize, kLifeSize);
}

// A family in so many columns, each piece fitted into its cell.
void addStack(Loads& loads, const char* pattern, int count, const Drawing& piece, double left, int columns,
              Size cell) {
  const Box room{left, kBed + 2, columns * cell.w, 0};
  loads.addPile(kFlatbed, pattern, count, room, cell, [=](Canvas& c, Box box, int) {
    c.fit(piece, box.grown(1), {0.5, 0});
  });
}

void addDebris(Loads& loads) {
  loads.add(kWasteTruck, "tree", placed([](Canvas& c) { deadTree(c, {}); }, {-230, kSkip - 40}, 1, 38));
  loads.add(kWasteTruck, "Back Tree%d", 2, [](Canvas& c, int n) {
    scrub(c, {n == 1 ? 80 : -310, kSkip + 14});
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
    const Point centre{n <= 3 ? -372 + 62 * n : -310 + 58 * n, kSkip + 36 + n % 2 * 8};
    c.place([](Canvas& c) { chimneyPiece(c, around({}, 62, 44)); }, centre, 1, n * 37 % 60 - 30);
  });
  loads.add(kWasteTruck, "RB%d", 5, [](Canvas& c, int n) {
    rock(c, {-420 + 102 * n, kSkip - 8}, 116, 46, n + 3, kOldTar);
  });
}

void addBuilding(Loads& loads) {
  addStack(loads, "WB%d", 14, wallBlock, -196, 3, {44, 26});
  loads.add(kFlatbed, "PB%d", 7, [](Canvas& c, int n) {
    c.place(nth(roofPiece, n), {-334 + 18 * n, kBed + 44}, 1, 90);
  });

  for (int n = 4; n >= 1; --n) {
    const Drawing frame = nth(windowFrame, n);
    constexpr double kAcross[]{105, 40, 20, -90};
    loads.add(kFlatbed, numbered("M Window%d", n), stood(frame, kAcross[n - 1], 1.3));
  }
  loads.add(kFlatbed, "Ladder%d", 2, [](Canvas& c, int n) {
    c.place(ladderHalf, {-215 + 70 * n, kBed + 96}, kLifeSize);
  });
  for (int n = 4; n >= 1; --n) {
    loads.add(kFlatbed, numbered("Window_up%d", n), [=](Canvas& c) {
      fanlight(c, {-288 + 24 * n, kBed + 2}, 58);
    });
  }

  loads.add(kFlatbed, "Paint_3_2", [](Canvas& c) { paintTin(c, {-160, kBed - 2}, kYellow); });
  loads.add(kFlatbed, "Paint_2_2", placed(paintBrush, {60, 385}, 1.5, 20));
  loads.add(kCrane, "Taital-copy", titleBoard);
  loads.add(kFlatbed, "Garden_Part_22", stood(sod, -220));
}

void addStreet(Loads& loads) {
  addStack(loads, "A%d", 9, pavingSlab, 14, 2, {76, 29});
  addStack(loads, "B%d", 9, edgingBlock, -324, 2, {78, 22});
  addStack(loads, "C%d", 8, kerbStone, -164, 2, {88, 33});

  loads.add(kFlatbed, "Saja", offTheLoad(nth(fitting, 1), {452, 315}));
  loads.add(kFlatbed, "AC1", offTheLoad(nth(fitting, 2), {652, 327}));
  loads.add(kFlatbed, "AC2", offTheLoad(nth(fitting, 3), {712, 304}));
  loads.add(kFlatbed, "Board", offTheLoad(nth(fitting, 4), {527, 327}));
}

void addFurniture(Loads& loads) {
  constexpr Point kTrees[]{{436, 411}, {527, 418}, {597, 421}, {677, 415}};
  constexpr Point kLamps[]{{570, 316}, {588, 323}, {610, 310}, {627, 321}, {647, 321}};
  constexpr Point kPots[]{{477, 299}, {590, 302}}, kBarriers[]{{634, 314}, {514, 309}};
  for (int n = 4; n >= 1; --n) loads.add(kFlatbed, numbered("Tree%d", n), offTheLoad(maple, kTrees[n - 1]));
  loads.add(kFlatbed, "Lamp%d", 5, [=](Canvas& c, int n) { offTheLoad(lamp, kLamps[n - 1])(c); });
  loads.add(kFlatbed, "Back Flower1", offTheLoad(roseBush, {695, 298}));
  // Two slots make each barrier and each pot.
  loads.add(kFlatbed, "Support%d", 4, [=](Canvas& c, int n) {
    offTheLoad(n % 2 ? barrierLegs : barrierBoard, kBarriers[(n - 1) / 2])(c);
  });
  loads.add(kFlatbed, "Flower%d", 4,
            [=](Canvas& c, int n) { offTheLoad(n % 2 ? potFlowers : potTub, kPots[(n - 1) / 2])(c); });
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
