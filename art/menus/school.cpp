// The school on the carousel, and its eighteen steps on the grid.
#include "menus/cards.h"
#include "props/landscape.h"
#include "props/painting.h"
#include "sites/house/plot.h"
#include "sites/park/park.h"
#include "sites/school/building.h"
#include "sites/school/plot.h"
#include "sites/school/yard.h"

namespace art::school {
namespace {

constexpr int kWorld = 4;

// A thing at a place left of the path, and its mirror image to the right.
Drawing eitherSide(Drawing thing, Point left) {
  return [=](Canvas& c) {
    c.place(thing, left);
    const auto right = c.mirror(kSchoolCentre.x);
    c.place(thing, left);
  };
}

Drawing walled(Drawing walls) { return layered({placed(slab, kDrop), walls, trim, openings, roof}); }

void front(Canvas& c) {
  for (int half : {1, 2}) {
    frontWall(c, half);
    gateLeaf(c, half);
  }
}

Drawing withPath() {
  return layered({park::meadow, backWall, walled(paintedWalls), path,
                  eitherSide(nth(pottedPlant, 2), {343, 220}), eitherSide(nth(pottedPlant, 1), {186, 189}),
                  eitherSide(nth(pottedPlant, 5), {-29, 506})});
}

Drawing finishedSite() {
  return layered({withPath(), eitherSide(yardBench, {36, 355}), eitherSide(yardBench, {-23, 285}), front});
}

// The foundation is too long for a button: it is shown on a piece of lawn, as if from higher up.
Drawing fromAbove(Drawing work) {
  return [=](Canvas& c) {
    const auto taller = c.scale(1, 2.6);
    lawn(c, rect(16, 228, 956, 222, 40));
    work(c);
  };
}

Drawing onTheSand(Drawing thing) {
  return [=](Canvas& c) {
    fromAbove(levelSand)(c);
    for (int y : {940, 780}) {
      for (int x : {260, 494, 728}) c.place(thing, {x + (y > 800 ? 30 : -30), y}, 3);
    }
  };
}

std::vector<Step> steps() {
  const Drawing turf = [](Canvas& c) { house::turf(c, 800); };
  const Drawing drivenPile = layered({collar, [](Canvas& c) { pile(c, 60); }});
  return {
      {kDemolitionDigger, layered({placed(deadTree, {190, 70}, 1.3), ruin})},
      {kWasteTruck, layered({placed(deadTree, {110, 100}), ruinRubble})},
      {kTurfRoller, closeUp(layered({house::meadow, turf}), {420, 10, 560, 520})},
      {kExcavator, fromAbove(layered({pit, pitEdge}))},
      {kTipper, fromAbove(layered({pit, looseSand, pitEdge}))},
      {kBulldozer, fromAbove(levelSand)},
      {kDrillRig, onTheSand(drilledHole)},
      {kPileDriver, onTheSand(drivenPile)},
      {kFlatbed, fromAbove(layered({backFormwork, mesh, frontFormwork}))},
      {kMixer, layered({fromAbove(wetConcrete), placed(trowel, {520, 1040}, 3)})},
      {kFlatbed, layered({placed(slab, kDrop), timberFrame})},
      {kCrane, layered({placed(slab, kDrop), timberFrame, roof})},
      {kFlatbed, walled(brickWalls)},
      {kFlatbed, layered({walled(paintedWalls), placed(paintBrush, {830, 400}, 3)})},
      {kOrangeFlatbed,
       closeUp(layered({park::meadow, backWall, walled(paintedWalls)}), {740, 300, 400, 380})},
      {kFlatbed, closeUp(withPath(), {270, 0, 446, 420})},
      {kFlatbed, layered({placed(nth(pottedPlant, 3), {76, -16}), yardBench})},
      {kOrangeFlatbed, closeUp(finishedSite(), {305, -4, 414, 390})},
  };
}

void addPictures(Pack& pack) {
  addCard(pack, kWorld, finishedSite(), {-88, 0, 1162, 768});
  addGridButtons(pack, kWorld, steps());
}

const Recipe recipe{"menus", addPictures};

}  // namespace
}  // namespace art::school
