// The house on the carousel, and its twenty steps on the grid.
#include "menus/cards.h"
#include "menus/ground.h"
#include "props/plants.h"
#include "props/plot_trees.h"
#include "props/tools.h"
#include "sites/house/building.h"
#include "sites/house/garden.h"
#include "sites/house/pieces.h"
#include "sites/house/plot.h"

namespace art::house {
namespace {

constexpr int kWorld = 1;

// The walls are copied into the drawing. wholeHouse supplies the rest, so the brick, wooden and
// painted steps differ in this argument alone.
Drawing housed(const Drawing& walls) {
  return [=](Canvas& c) { wholeHouse(c, walls); };
}

// The shift sets the house into its plot and is used for the finished site only. The buttons draw
// the house where it stands in its own coordinates.
void movedHouse(Canvas& c) { c.place(housed(paintedWalls), kHouseShift); }

void finishedSite(Canvas& c) {
  // Back to front: the house has to come after the back wall and trees and before the plants, and
  // the front wall goes last of all.
  layered({meadow, backWall, backTrees, terrace, movedHouse, plants, poolside, pool, housePots, gate,
           frontWall})(c);
}

void threeTrees(Canvas& c) {
  // The outer two are smaller, stand 20 higher and are drawn first, so the middle tree overlaps
  // them.
  wildTree(c, 2, {-60, 20}, 0.9);
  wildTree(c, 3, {60, 20}, 0.9);
  wildTree(c, 1, {}, 1);
}

void stonePile(Canvas& c) {
  // Each row has one stone fewer and starts half a stone, 25, farther right: row 1 has stones at x
  // = 25, 75 and 125. The last argument, row + i, gives neighbours in a row different numbers.
  for (int row = 0; row < 4; ++row) {
    for (int i = 0; i < 4 - row; ++i) stone(c, {25 * row + 50 * i, 32 * row, 50, 32}, row + i);
  }
}

void paintedHouse(Canvas& c) {
  wholeHouse(c, paintedWalls);
  c.place(paintBrush, {1040, 330}, 2.4, 25);
}

void walledTerrace(Canvas& c) {
  ground::block(layered({meadow, terrace}), {560, -4, 340, 130})(c);
  // The wall starts at y = 102, just inside the far edge of the block's top at 116, and rises
  // behind the terrace. The bushes follow so that they stand in front of it.
  c.fit(cropped(backWall, {-44, 452, 276, 100}), {14, 102, 176, 70}, {0.5, 0});
  for (int x : {34, 170}) floweringBush(c, {x, 76}, 0.55);
}

void gardenPlants(Canvas& c) {
  gardenTree(c, 1, {}, 1.2);
  sunflowerPot(c, {-84, -8});
  topiary(c, {84, -8});
}

// The place in the list gives the button's number, so the entries must stay in the order of the
// game's steps. Walls hide the timber frame, which is why it is listed by itself in the two steps
// before housed takes over.
std::vector<Step> steps() {
  return {
      {kTreeLoader, threeTrees},
      {kRockBreaker, boulder},
      {kTurfRoller, ground::turfed},
      {kExcavator, ground::dug},
      {kTipper, ground::filled},
      {kBulldozer, ground::levelled},
      {kDrillRig, ground::drilled},
      {kPileDriver, ground::piled(pile)},
      {kFlatbed, ground::shuttered},
      {kMixer, ground::concreted},
      {kFlatbed, stonePile},
      {kFlatbed, layered({plinth, timberFrame, drainpipe})},
      {kCrane, layered({plinth, timberFrame, drainpipe, roof})},
      {kFlatbed, housed(brickWalls)},
      {kFlatbed, housed(woodenWalls)},
      {kFlatbed, paintedHouse},
      {kOrangeFlatbed, walledTerrace},
      {kOrangeFlatbed, gardenPlants},
      {kOrangeFlatbed, layered({placed(nth(furniture, 4), {20, 440}, 1.5),
                                placed(nth(furniture, 2), {250, 400}, 1.5), pool})},
      {kFlatbed, cropped(layered({gate, frontWall}), {532, -4, 440, 250})},
  };
}

void addPictures(Pack& pack) {
  addCard(pack, kWorld, finishedSite, {-10, 0, 1162, 768});
  addGridButtons(pack, kWorld, steps());
}

const Recipe recipe{"menus", addPictures};

}  // namespace
}  // namespace art::house
