// The town on the carousel, and its twenty-two steps on the grid.
#include "menus/cards.h"
#include "menus/ground.h"
#include "props/materials.h"
#include "props/turf.h"
#include "sites/house/plot.h"
#include "sites/town/plot.h"
#include "sites/town/shop.h"
#include "sites/town/street.h"

namespace art::town {
namespace {

constexpr int kWorld = 6;

// The ladder is drawn after the four windows and so stands in front of them.
void windows(Canvas& c) {
  for (int number = 1; number <= 4; ++number) fittedWindow(c, number);
  ladder(c);
}

void fittings(Canvas& c) {
  // Fittings are numbered from 1 but their places are stored from 0, hence n - 1.
  for (int n = 1; n <= 5; ++n) c.place(nth(fitting, n), kFittingPlaces[n - 1]);
}

void shop(Canvas& c) { layered({slab, paintedWalls, roof, windows, titleBoard})(c); }

void finishedSite(Canvas& c) {
  // Back to front: the far pavement lies under the shop, the barriers and pots stand in front of
  // it, and the near pavement closes the picture. Moving the shop up the list would let the
  // pavement cover its foot.
  layered({backdrop, copies(maple, {{-71, 494}, {57, 501}, {960, 505}, {1098, 504}}),
           copies(roseBush, {{-19, 327}, {1033, 321}}), rolledRoad, farPavement, shop, kerbStones,
           copies(flowerTub, {{137, 270}, {871, 265}}), fittings,
           copies(lamp, {{-109, 342}, {-48, 342}, {8, 342}, {1032, 342}, {1118, 342}}),
           copies(streetBarrier, {{432, 237}, {817, 237}}), nearPavement})(c);
}

// The whole shop is too long for a button.
Drawing middleBay(const std::vector<Drawing>& parts) {
  // The slab is always drawn under the given parts. The cut keeps x from 222 to 800 and y from 226
  // to 736, the same for every building step, so the wall changes but the view does not.
  return cropped(layered({slab, layered(parts)}), {222, 226, 578, 510});
}

// The road is the only layer that changes. The others keep the order they have in the finished
// site.
Drawing street(const Drawing& road) {
  return ground::block(layered({backdrop, road, farPavement, kerbStones, nearPavement}), {440, 36, 340, 193});
}

Drawing tipped(const Drawing& road, Color color) {
  // The heap lies in the block's coordinates on top of the road. Its colour is passed separately
  // because it cannot be taken from the road's drawing.
  return layered({street(road), [=](Canvas& c) { heap(c, {110, 48}, 120, 84, color); }});
}

void pavement(Canvas& c) {
  ground::block(layered({backdrop, farPavement}), {420, 184, 250, 142})(c);
  // Two stones lie side by side and the third, centred between them at (62 + 142) / 2 = 102, is
  // drawn last and rests on both.
  for (Point centre : Points{{62, 54}, {142, 54}, {102, 83}}) c.place(kerbStone, centre, 1.2);
}

void shopWindow(Canvas& c) {
  fittedWindow(c, 3);
  // Fittings 5 and 1 keep their places from the finished shop, while fitting 4 below is moved to
  // its own spot and enlarged for this picture.
  for (int n : {5, 1}) c.place(nth(fitting, n), kFittingPlaces[n - 1]);
  c.place(nth(fitting, 4), {280, 330}, 1.1);
}

// The groundwork at 3 to 10 is shared, with the pile borrowed from the house. From 11 to 14 the
// lists passed to middleBay grow: the walls are replaced each time, the roof stays from 12 on and
// the windows from 13 on.
std::vector<Step> steps() {
  return {
      {kDemolitionDigger, factory},
      {kWasteTruck, ruinedYard},
      {kTurfRoller, ground::turfed},
      {kExcavator, ground::dug},
      {kTipper, ground::filled},
      {kBulldozer, ground::levelled},
      {kDrillRig, ground::drilled},
      {kPileDriver, ground::piled(house::pile)},
      {kOrangeFlatbed, ground::shuttered},
      {kMixer, ground::concreted},
      {kFlatbed, middleBay({timberFrame})},
      {kFlatbed, middleBay({brickWalls, roof})},
      {kOrangeFlatbed, middleBay({plasteredWalls, roof, windows})},
      {kFlatbed, middleBay({paintedWalls, roof, windows, placed(brush, {470, 400}, 2)})},
      {kCrane, titleBoard},
      {kOrangeFlatbed, sod},
      {kFlatbed, pavement},
      {kTipper, tipped(roadSand, darker(kSand, 0.06))},
      {kTipper, tipped(roadConcrete, kSilver)},
      {kRoadRoller, street(rolledRoad)},
      {kFlatbed, shopWindow},
      {kFlatbed, layered({maple, placed(lamp, {110, -24}), placed(flowerTub, {-76, -88}, 1.1)})},
  };
}

void addPictures(Pack& pack) {
  addCard(pack, kWorld, finishedSite, {-70, 0, 1162, 768});
  addGridButtons(pack, kWorld, steps());
}

const Recipe recipe{"menus", addPictures};

}  // namespace
}  // namespace art::town
