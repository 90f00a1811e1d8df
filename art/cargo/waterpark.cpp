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

// The n-th of `count` pieces (from 1) in a heap whose bottom row stands on `floor` about `middle`, in the
// truck's units: rows from the bottom, of so many pieces each, the pieces of a row `dx` apart and the rows
// `dy`. The first piece lies on the top row, so that each is taken from the top.
Box inHeap(double middle, double floor, Size piece, const std::vector<int>& rows, Size apart, int n) {
  int below = -n, row = 0;
  for (int pieces : rows) below += pieces;
  while (below >= rows[row]) below -= rows[row++];
  const double across = (below - (rows[row] - 1) / 2.0) * apart.w;
  return {middle + across - piece.w / 2, floor + row * apart.h, piece.w, piece.h};
}

// The slots of a pattern, numbered from 1 to `count`, over the side of the vehicle and added in the order
// given, the last drawn on top. The pieces that the game throws off the loads are drawn over the vehicle, so
// every load rides whole where it shows.
void addOutside(Loads& loads, int vehicle, const std::string& pattern, const std::vector<int>& order,
                const std::function<void(Canvas&, int)>& drawing) {
  for (int n : order) loads.addOutside(vehicle, numbered(pattern, n), [=](Canvas& c) { drawing(c, n); });
}

// From the last to the first, so that the first lies on top.
std::vector<int> lastToFirst(int count) {
  std::vector<int> order;
  for (int n = count; n >= 1; --n) order.push_back(n);
  return order;
}

void addClearance(Loads& loads) {
  loads.add(kCrane, "rop-with-house", oldHouse);
  loads.add(kLowLoader, "house", fitted(oldHouse, kLowLoaderLoad));
  // The tree stands upright in the bin, at seven tenths of its size, where the truck parks at 0.8: behind its
  // side, as the game draws the tree under the truck. It flies to (841, 346) with a leap of 250 in 0.5 s, so
  // in the last frame in which it shows it is still 32 up that leap and 8 short: it stays there, as much of
  // it over the heap of stones as the child last saw.
  loads.add(kWasteTruck, "Tree Waste", [](Canvas& c) {
    constexpr Point kLastSeen{833, 373}, kParked{888, 88}, kCut{591, 192};
    constexpr double kFlown = 0.7, kShown = 0.8;
    c.place(oldTree, (kLastSeen - kParked - kCut * kFlown) * (1 / kShown), kFlown / kShown);
  });
  loads.add(kWasteTruck, "House Stone %d", 7, [](Canvas& c, int n) {
    rock(c, {-385 + 68 * n, kWasteTruckLoad.y - 6}, 100, 66 + n % 3 * 14, n, lighter(0xb4b2ae, n % 2 * 0.2));
  });
}

void addHouse(Loads& loads) {
  const Box bed = kFlatbedLoad.moved({0, 6});
  // Each fan part rides where it jumps off; the fourth goes first.
  addOutside(loads, kFlatbed, "mill_motor_%d", {3, 2, 1, 4}, [](Canvas& c, int n) {
    constexpr Point kOnTruck[] = {{651, 328}, {698, 364}, {745, 378}, {812, 384}};
    asPiece(nth(machinePart, n), kOnTruck[n - 1], machinePlace(n))(c);
  });
  // Each kind jumps off from anywhere along a stretch of the deck, so it lies heaped about its middle, each
  // piece as large as it flies (the flatbed stands at 0.7): the planks from x -203 to -20 (the timber truck
  // stands at 1.0), the garden stones from -276 to 133 in step 8 and from -226 to 107 in step 19, the roof
  // tiles from -339 to 154.
  addOutside(loads, kTimberTruck, "H_W_%d", lastToFirst(23), [](Canvas& c, int n) {
    plank(c, inHeap(-111, kTimberTruckLoad.y, {170, 21}, {5, 5, 5, 4, 4}, {20, 21}, n));
  });
  addOutside(loads, kFlatbed, "Garden Stone %d", lastToFirst(11), [=](Canvas& c, int n) {
    fieldStone(c, inHeap(-65, bed.y, Size{77, 46}, {4, 4, 3}, {40, 30}, n), 1);
  });
  addOutside(loads, kFlatbed, "Roof Brick %d", lastToFirst(18), [=](Canvas& c, int n) {
    roofTile(c, inHeap(-92, bed.y, Size{80, 49}, {6, 6, 6}, {34, 16}, n));
  });
  loads.add(kCrane, "Roof 2", nth(roof, 4));
  addOutside(loads, kFlatbed, "Window Wall %d", {1, 2, 3}, [](Canvas& c, int n) {
    constexpr Point kOnTruck[] = {{651, 355}, {806, 363}, {732, 341}};
    asPiece(nth(millWindow, n), kOnTruck[n - 1], windowPlace(n))(c);
  });
}

void addWaterworks(Loads& loads) {
  // Both stones jump off from one place, and so do both plants: each pair stands side by side about it.
  addOutside(loads, kFlatbed, "River Stone %d", {2, 1}, [](Canvas& c, int n) {
    asPiece(riverStone, {680 + (n == 1 ? -22 : 22), 331})(c);
  });
  addOutside(loads, kFlatbed, "River Plant %d", {2, 1}, [](Canvas& c, int n) {
    asPiece(riverPlant, {847 + (n == 1 ? -22 : 22), 320})(c);
  });
  loads.addOutside(kFlatbed, "Pillar", fitted(pillar, {-281, kBed - 36, 140, 215}));
  loads.add(kCrane, "wheel", waterWheel);
  // All nine pieces jump off from one place: they lie stacked there, the first to go on top, each a little
  // aside from the one below it.
  constexpr int kThrown[] = {1, 2, 3, 4, 6, 7, 8, 9, 5};
  for (int below = 8; below >= 0; --below) {
    const int n = kThrown[below];
    const Point aside = Point{5, -3} * double(below - 4);
    loads.addOutside(kFlatbed, numbered("Water Slide %d", n),
                     asPiece(nth(slidePiece, n), Point{758, 347} + aside));
  }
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
