// The house on the carousel, and its twenty steps on the grid.
#include "menus/cards.h"
#include "props/materials.h"
#include "props/painting.h"
#include "props/plot_trees.h"
#include "sites/house/building.h"
#include "sites/house/garden.h"
#include "sites/house/pieces.h"
#include "sites/house/plot.h"

namespace art::house {
namespace {

constexpr int kWorld = 1;

Drawing housed(Drawing walls) {
  return [=](Canvas& c) { wholeHouse(c, walls); };
}

void movedHouse(Canvas& c) { c.place(housed(paintedWalls), kHouseShift); }

void finishedSite(Canvas& c) {
  layered({meadow, backWall, backTrees, terrace, movedHouse, plants, poolside, pool, housePots, gate,
           frontWall})(c);
}

// Something at each of six places on the sand, the far row first.
Drawing onTheSand(Drawing thing) {
  return [=](Canvas& c) {
    flatSand(c);
    for (int y : {366, 266}) {
      for (int x : {690, 845, 1000}) c.place(thing, {x, y}, 1.8);
    }
  };
}

void formwork(Canvas& c) {
  const auto board = [&](int number, Point place) { c.place(nth(formworkBoard, number), place); };
  const auto bar = [&](int number, Point place) { c.place(nth(formworkRod, number), place); };
  flatSand(c);
  board(1, {846, 431});
  for (int y : {280, 340, 400}) bar(2, {845, y});
  for (int x : {708, 800, 892, 984}) bar(4, {x, 345});
  board(2, {1103, 325});
  board(3, {588, 330});
  board(4, {845, 229});
}

// Flat work is shown as if from higher up, so that it fills more of the button.
Drawing fromAbove(Drawing work) {
  return [=](Canvas& c) {
    const auto taller = c.scale(1, 1.6);
    work(c);
  };
}

void threeTrees(Canvas& c) {
  wildTree(c, 2, {-60, 20}, 0.9);
  wildTree(c, 3, {60, 20}, 0.9);
  wildTree(c, 1, {}, 1);
}

void concreteSlab(Canvas& c) {
  slab(c);
  for (int y : {320, 226}) {
    for (int x : {690, 845, 1000}) c.place([](Canvas& c) { pile(c, 22); }, {x, y}, 1.6);
  }
}

void stonePile(Canvas& c) {
  for (int row = 0; row < 4; ++row) {
    for (int i = 0; i < 4 - row; ++i) stone(c, {25 * row + 50 * i, 32 * row, 50, 32}, row + i);
  }
}

void paintedHouse(Canvas& c) {
  wholeHouse(c, paintedWalls);
  c.place(paintBrush, {1040, 330}, 2.4, 25);
}

void gardenPlants(Canvas& c) {
  gardenTree(c, 1, {}, 1.2);
  sunflowerPot(c, {-84, -8});
  topiary(c, {84, -8});
}

std::vector<Step> steps() {
  return {
      {kTreeLoader, threeTrees},
      {kRockBreaker, boulder},
      {kTurfRoller, closeUp(layered({meadow, [](Canvas& c) { turf(c, 800); }}), {420, 10, 560, 520})},
      {kExcavator, fromAbove(nth(pit, 3))},
      {kTipper, [](Canvas& c) { heap(c, {}, 220, 140, kFill); }},
      {kBulldozer, fromAbove(layered({flatSand, pegs}))},
      {kDrillRig, fromAbove(onTheSand(drilledHole))},
      {kPileDriver, fromAbove(onTheSand([](Canvas& c) { pile(c, 48); }))},
      {kFlatbed, fromAbove(formwork)},
      {kMixer, fromAbove(concreteSlab)},
      {kFlatbed, stonePile},
      {kFlatbed, layered({plinth, timberFrame, drainpipe})},
      {kCrane, layered({plinth, timberFrame, drainpipe, roof})},
      {kFlatbed, housed(brickWalls)},
      {kFlatbed, housed(woodenWalls)},
      {kFlatbed, paintedHouse},
      {kOrangeFlatbed, closeUp(layered({meadow, backWall, terrace, movedHouse}), {130, 20, 740, 690})},
      {kOrangeFlatbed, gardenPlants},
      {kOrangeFlatbed, layered({poolside, pool})},
      {kFlatbed, closeUp(finishedSite, {510, 0, 490, 450})},
  };
}

void addPictures(Pack& pack) {
  addCard(pack, kWorld, finishedSite, {-10, 0, 1162, 768});
  addGridButtons(pack, kWorld, steps());
}

const Recipe recipe{"menus", addPictures};

}  // namespace
}  // namespace art::house
