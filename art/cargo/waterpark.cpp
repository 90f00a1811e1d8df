// What the vehicles bring to the water park and take away. A pile is taken from the top, first piece first.
#include "props/materials.h"
#include "props/turf.h"
#include "sites/waterpark/mill.h"
#include "sites/waterpark/riverside.h"
#include "vehicles/cargo.h"

namespace art::waterpark {
namespace {

constexpr double kBed = kFlatbedLoad.y + 6;

// Stands the members of a family on the flatbed, each fitted into its own box.
void addEach(Loads& loads, const char* pattern, void (*family)(Canvas&, int), const std::vector<Box>& boxes) {
  loads.add(kFlatbed, pattern, int(boxes.size()), [=](Canvas& c, int n) {
    c.fit([=](Canvas& c) { family(c, n); }, boxes[n - 1].moved({0, kBed}), {0.5, 0});
  });
}

void addClearance(Loads& loads) {
  loads.add(kCrane, "rop-with-house", oldHouse);
  loads.add(kLowLoader, "house", fitted(oldHouse, kLowLoaderLoad));
  loads.add(kWasteTruck, "Tree Waste", [](Canvas& c) {
    c.place(placed(oldTree, {-512, -176}), {60, kWasteTruckLoad.y + 20}, 1.05, 52);
  });
  loads.add(kWasteTruck, "House Stone %d", 7, [](Canvas& c, int n) {
    rock(c, {-385 + 68 * n, kWasteTruckLoad.y - 6}, 100, 66 + n % 3 * 14, n, lighter(0xb4b2ae, n % 2 * 0.2));
  });
}

void addHouse(Loads& loads) {
  const Box bed = kFlatbedLoad.moved({0, 6});
  addEach(loads, "mill_motor_%d", machinePart,
          {{-335, -30, 190, 190}, {-190, -14, 125, 125}, {-100, -14, 125, 125}, {-90, -24, 250, 200}});
  loads.addPile(kTimberTruck, "H_W_%d", 23, kTimberTruckLoad, {126, 21},
                [](Canvas& c, Box box, int n) { plank(c, box, lighter(kWood, n % 4 * 0.07)); });
  loads.addPile(kFlatbed, "Garden Stone %d", 11, bed, {77, 46}, fieldStone);
  loads.addPile(kFlatbed, "Roof Brick %d", 18, bed, {82, 42},
                [](Canvas& c, Box box, int) { roofTile(c, box); });
  loads.add(kCrane, "Roof 2", nth(roof, 4));
  addEach(loads, "Window Wall %d", millWindow,
          {{-340, -4, 142, 125}, {-122, -4, 142, 125}, {-202, 0, 82, 82}});
}

void addWaterworks(Loads& loads) {
  loads.add(kFlatbed, "River Stone %d", 2, [](Canvas& c, int n) {
    rock(c, {-370 + 100 * n, kBed - 4}, 120, 80, 2);
  });
  loads.add(kFlatbed, "River Plant %d", 2, [](Canvas& c, int n) {
    reeds(c, {-140 + 105 * n, kBed - 8}, 1.4);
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
