// What the vehicles bring to the water park and take away. A pile is taken from the top, first piece first.
#include "props/materials.h"
#include "props/turf.h"
#include "sites/waterpark/mill.h"
#include "sites/waterpark/riverside.h"
#include "vehicles/cargo.h"

namespace art::waterpark {
namespace {

constexpr double kBed = kFlatbedLoad.y + 6;

// Where the flatbed parks, and a load drawn just as the picture of the piece that flies off it shows there:
// the picture cut around `cut` from `drawing`, its sprite standing at `at` in the layer.
constexpr Point kParked{850, 102};
Drawing asPiece(const Drawing& drawing, Point at, Point cut = {}) {
  return placed(drawing, (at - cut - kParked) * kLifeSize, kLifeSize);
}

// Stands the members of a family on the flatbed, each fitted into its own box.
void addEach(Loads& loads, const char* pattern, void (*family)(Canvas&, int), const std::vector<Box>& boxes) {
  loads.add(kFlatbed, pattern, int(boxes.size()), [=](Canvas& c, int n) {
    c.fit([=](Canvas& c) { family(c, n); }, boxes[n - 1].moved({0, kBed}), {0.5, 0});
  });
}

void addClearance(Loads& loads) {
  loads.add(kCrane, "rop-with-house", oldHouse);
  loads.add(kLowLoader, "house", fitted(oldHouse, kLowLoaderLoad));
  // The tree lands upright in the bin, at seven tenths of its size, where the truck parks at 0.8.
  loads.add(kWasteTruck, "Tree Waste", [](Canvas& c) {
    constexpr Point kLanding{841, 346}, kParked{888, 88}, kCut{591, 192};
    constexpr double kFlown = 0.7, kShown = 0.8;
    c.place(oldTree, (kLanding - kParked - kCut * kFlown) * (1 / kShown), kFlown / kShown);
  });
  loads.add(kWasteTruck, "House Stone %d", 7, [](Canvas& c, int n) {
    rock(c, {-385 + 68 * n, kWasteTruckLoad.y - 6}, 100, 66 + n % 3 * 14, n, lighter(0xb4b2ae, n % 2 * 0.2));
  });
}

void addHouse(Loads& loads) {
  const Box bed = kFlatbedLoad.moved({0, 6});
  // Each fan part rides where it jumps off.
  loads.add(kFlatbed, "mill_motor_%d", 4, [](Canvas& c, int n) {
    constexpr Point kOnTruck[] = {{651, 328}, {698, 364}, {745, 378}, {812, 384}};
    asPiece(nth(machinePart, n), kOnTruck[n - 1], machinePlace(n))(c);
  });
  loads.addPile(kTimberTruck, "H_W_%d", 23, kTimberTruckLoad, {126, 21},
                [](Canvas& c, Box box, int n) { plank(c, box, lighter(kWood, n % 4 * 0.07)); });
  loads.addPile(kFlatbed, "Garden Stone %d", 11, bed, {77, 46}, fieldStone);
  loads.addPile(kFlatbed, "Roof Brick %d", 18, bed, {82, 42},
                [](Canvas& c, Box box, int) { roofTile(c, box); });
  loads.add(kCrane, "Roof 2", nth(roof, 4));
  loads.add(kFlatbed, "Window Wall %d", 3, [](Canvas& c, int n) {
    constexpr Point kOnTruck[] = {{651, 355}, {806, 363}, {732, 341}};
    asPiece(nth(millWindow, n), kOnTruck[n - 1], windowPlace(n))(c);
  });
}

void addWaterworks(Loads& loads) {
  // Both stones jump off from one place, and so do both plants: each pair stands side by side about it.
  loads.add(kFlatbed, "River Stone %d", 2, [](Canvas& c, int n) {
    asPiece(riverStone, {680 + (n == 1 ? -22 : 22), 331})(c);
  });
  loads.add(kFlatbed, "River Plant %d", 2, [](Canvas& c, int n) {
    asPiece(riverPlant, {847 + (n == 1 ? -22 : 22), 320})(c);
  });
  loads.add(kFlatbed, "Pillar", fitted(pillar, {-281, kBed - 36, 140, 215}));
  loads.add(kCrane, "wheel", waterWheel);
  const std::vector<Box> places{{-330, 104, 200, 44}, {-130, 104, 200, 44}, {-338, -10, 70, 190},
                                {-215, 44, 170, 100}, {10, -6, 160, 170},   {-150, 22, 170, 100},
                                {-280, 22, 170, 100}, {-140, -8, 170, 100}, {-270, -8, 170, 100}};
  addEach(loads, "Water Slide %d", slidePiece, places);
}

void addLoads(Loads& loads) {
  addClearance(loads);
  addHouse(loads);
  addWaterworks(loads);
  loads.add(kCrane, "bridge", bridge);
  loads.add(kFlatbed, "Garden_Part_21", stood(sod, -52));
}

const Cargo cargo{5, addLoads};

}  // namespace
}  // namespace art::waterpark
