// The town on the carousel, and its twenty-two steps on the grid.
#include "menus/cards.h"
#include "props/plants.h"
#include "sites/house/plot.h"
#include "sites/town/plot.h"
#include "sites/town/shop.h"
#include "sites/town/street.h"

namespace art::town {
namespace {

constexpr int kWorld = 6;

void windows(Canvas& c) {
  for (int number = 1; number <= 4; ++number) fittedWindow(c, number);
  ladder(c);
}

void fittings(Canvas& c) {
  for (int n = 1; n <= 5; ++n) c.place(nth(fitting, n), kFittingPlaces[n - 1]);
}

void shop(Canvas& c) { layered({slab, paintedWalls, roof, windows, titleBoard})(c); }

void finishedSite(Canvas& c) {
  layered({backdrop, copies(maple, {{-71, 494}, {57, 501}, {960, 505}, {1098, 504}}),
           copies(roseBush, {{-19, 327}, {1033, 321}}), rolledRoad, farPavement, shop, kerbStones,
           copies(flowerTub, {{137, 270}, {871, 265}}), fittings,
           copies(lamp, {{-109, 342}, {-48, 342}, {8, 342}, {1032, 342}, {1118, 342}}),
           copies(streetBarrier, {{432, 237}, {817, 237}}), nearPavement})(c);
}

// The right-hand end of the plot.
Drawing onTheTurf(std::vector<Drawing> work) {
  return closeUp(layered({backdrop, [](Canvas& c) { house::turf(c, house::kTurfLaid); }, layered(work)}),
                 {610, 150, 420, 390});
}

Drawing onTheStreet(Drawing road) {
  return closeUp(layered({backdrop, road, farPavement, shop, kerbStones, nearPavement}), {340, 10, 420, 390});
}

std::vector<Step> steps() {
  const Points holes{{690, 352}, {850, 352}, {690, 280}, {870, 280}};
  const Box leftHalf{60, 240, 500, 480};
  const auto ofTheShop = [=](std::vector<Drawing> parts) {
    return closeUp(layered({backdrop, slab, layered(parts)}), leftHalf);
  };
  return {
      {kDemolitionDigger, factory},
      {kWasteTruck, ruinedYard},
      {kTurfRoller,
       closeUp(layered({backdrop, [](Canvas& c) { house::turf(c, 900); }}), {520, 10, 600, 560})},
      {kExcavator, onTheTurf({nth(pit, 3), cones})},
      {kTipper, onTheTurf({nth(pit, 3), sandHeaps})},
      {kBulldozer, onTheTurf({nth(pit, 1)})},
      {kDrillRig, onTheTurf({nth(pit, 1), copies(house::drilledHole, holes, 1.6)})},
      {kPileDriver, onTheTurf({nth(pit, 1), copies([](Canvas& c) { house::pile(c, 56); }, holes, 1.4)})},
      {kOrangeFlatbed, onTheTurf({nth(pit, 1), formwork})},
      {kMixer, onTheTurf({nth(pit, 1), slab})},
      {kFlatbed, ofTheShop({timberFrame})},
      {kFlatbed, ofTheShop({brickWalls, roof})},
      {kOrangeFlatbed,
       closeUp(layered({backdrop, slab, plasteredWalls, roof, windows}), {520, 205, 410, 380})},
      {kFlatbed, ofTheShop({paintedWalls, roof, windows, copies(brush, {{450, 370}}, 2)})},
      {kCrane, closeUp(layered({backdrop, shop}), {331, 420, 360, 330})},
      {kOrangeFlatbed, flowerPatch},
      {kFlatbed,
       closeUp(layered({backdrop, farPavement, shop, kerbStones, nearPavement}), {20, 150, 240, 222})},
      {kTipper, onTheStreet(roadSand)},
      {kTipper, onTheStreet(roadConcrete)},
      {kRoadRoller, onTheStreet(rolledRoad)},
      {kFlatbed, closeUp(layered({farPavement, shop, fittings}), {205, 222, 330, 305})},
      {kFlatbed, layered({maple, copies(lamp, {{110, -24}}), copies(flowerTub, {{-76, -88}}, 1.1)})},
  };
}

void addPictures(Pack& pack) {
  addCard(pack, kWorld, finishedSite, {-70, 0, 1162, 768});
  addGridButtons(pack, kWorld, steps());
}

const Recipe recipe{"menus", addPictures};

}  // namespace
}  // namespace art::town
