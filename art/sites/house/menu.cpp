// The house on the carousel, and its twenty steps on the grid.
#include "props/cards.h"
#include "props/materials.h"
#include "props/plot_trees.h"
#include "sites/house/building.h"
#include "sites/house/garden.h"
#include "sites/house/pieces.h"
#include "sites/house/plot.h"
#include "vehicles/standing.h"

namespace art::house {
namespace {

constexpr int kWorld = 1;

Drawing housed(Drawing walls) {
  return [=](Canvas& c) { wholeHouse(c, walls); };
}

void movedHouse(Canvas& c) { c.place(housed(paintedWalls), kHouseShift); }

// Later layers cover earlier ones. The terrace repaints grass over the meadow's patch before the
// house and plants go on it, and the gate comes before the front wall, whose posts hide the outer
// ends of its leaves.
void finishedSite(Canvas& c) {
  layered({meadow, backWall, backTrees, terrace, movedHouse, plants, poolside, pool, housePots, gate,
           frontWall})(c);
}

// Something at each of six places on the sand, the far row first.
Drawing onTheSand(Drawing thing) {
  return [=](Canvas& c) {
    flatSand(c);
    // A larger y is farther away, so the near row is painted last and may overlap the far one.
    for (int y : {366, 266}) {
      for (int x : {690, 845, 1000}) c.place(thing, {x, y}, 1.8);
    }
  };
}

void formwork(Canvas& c) {
  const auto board = [&](int number, Point place) {
    c.place([=](Canvas& c) { formworkBoard(c, number); }, place);
  };
  const auto bar = [&](int number, Point place) {
    c.place([=](Canvas& c) { formworkRod(c, number); }, place);
  };
  flatSand(c);
  // The back board goes before the rods and the front board after them, so the rods seem to lie
  // inside the frame. Rod 2 stands in for those across and rod 4 for those from front to back.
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
    // The scale lasts as long as this variable, so it needs a name even though nothing reads it.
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
    // Each row has one stone fewer and starts half a stone farther right: 4, 3, 2 and 1, with the
    // last at x = 75, y = 96.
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

struct Step {
  int vehicle;
  Drawing work;
};

// The position in the list is the number of the button, so inserting a step renumbers those after
// it.
std::vector<Step> steps() {
  return {
      {1, threeTrees},
      {2, boulder},
      {3, closeUp(layered({meadow, [](Canvas& c) { turf(c, 800); }}), {420, 10, 560, 520})},
      {4, fromAbove([](Canvas& c) { pit(c, 3); })},
      {16, [](Canvas& c) { heap(c, {}, 220, 140, kFill); }},
      {6, fromAbove(layered({flatSand, pegs}))},
      {7, fromAbove(onTheSand(drilledHole))},
      {8, fromAbove(onTheSand([](Canvas& c) { pile(c, 48); }))},
      {9, fromAbove(formwork)},
      {10, fromAbove(concreteSlab)},
      {9, stonePile},
      {9, layered({plinth, timberFrame, drainpipe})},
      {11, layered({plinth, timberFrame, drainpipe, roof})},
      {9, housed(brickWalls)},
      {9, housed(woodenWalls)},
      {9, paintedHouse},
      {17, closeUp(layered({meadow, backWall, terrace, movedHouse}), {130, 20, 740, 690})},
      {17, gardenPlants},
      {17, layered({poolside, pool})},
      {9, closeUp(finishedSite, {510, 0, 490, 450})},
  };
}

void addPictures(Pack& pack) {
  addCard(pack, kWorld, finishedSite, {-10, 0, 1162, 768});
  int number = 0;
  // The temporary list lives until the loop ends. The lambda copies the vehicle's number instead
  // of referring to the step, so it can outlive the list.
  for (const Step& step : steps())
    addGridButton(
        pack, kWorld, ++number, [vehicle = step.vehicle](Canvas& c) { standingVehicle(vehicle)(c); },
        step.work);
}

const Recipe recipe{"house", addPictures};

}  // namespace
}  // namespace art::house
