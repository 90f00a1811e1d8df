// The school on the carousel, and its eighteen steps on the grid.
#include "menus/cards.h"
#include "menus/ground.h"
#include "props/plants.h"
#include "props/tools.h"
#include "sites/park/park.h"
#include "sites/school/building.h"
#include "sites/school/plot.h"
#include "sites/school/yard.h"

namespace art::school {
namespace {

constexpr int kWorld = 4;

// A thing at a place left of the path, and its mirror image to the right.
Drawing eitherSide(const Drawing& thing, Point left) {
  // The thing is put in place before it is mirrored about the school's centre line, so its
  // distance from the path is mirrored too. Mirroring first would flip it where it stands and then
  // move it to the left.
  return layered({placed(thing, left), mirrored(placed(thing, left), kSchoolCentre.x)});
}

// Only the walls vary; trim, openings and roof are painted over whichever are given. The slab is
// moved by kDrop here and in the two timber steps, so the building sits on it the same way
// throughout.
Drawing walled(const Drawing& walls) { return layered({placed(slab, kDrop), walls, trim, openings, roof}); }

void front(Canvas& c) {
  // Each half draws its wall before its gate leaf, so that the leaf lies on top.
  for (int half : {1, 2}) {
    frontWall(c, half);
    gateLeaf(c, half);
  }
}

Drawing finishedSite() {
  const Drawing plants =
      layered({eitherSide(nth(pottedPlant, 2), {343, 220}), eitherSide(nth(pottedPlant, 1), {186, 189}),
               eitherSide(nth(pottedPlant, 5), {-29, 506})});
  const Drawing benches = layered({eitherSide(yardBench, {36, 355}), eitherSide(yardBench, {-23, 285})});
  // The path is painted after the school and before the plants and benches, which stand on or
  // beside it. The front wall with its gate is nearest and so comes last.
  return layered({park::meadow, backWall, walled(paintedWalls), path, plants, benches, front});
}

void plantedPath(Canvas& c) {
  ground::block(layered({park::meadow, path}), {366, 0, 272, 154})(c);
  // The pots are placed in the block's coordinates, where the top is 204 wide, so x = 30 and 176
  // put one near each side edge.
  for (int x : {30, 176}) c.place(nth(pottedPlant, 2), {x, 96}, 0.9);
}

// Entries 3 to 10 are the shared groundwork and fall on the same numbers in the house and town
// lists. The two demolition steps before them and the building steps after are the school's own.
std::vector<Step> steps() {
  return {
      {kDemolitionDigger, layered({placed(bareTree, {190, 70}, 1.3), ruin})},
      {kWasteTruck, layered({placed(bareTree, {110, 100}), ruinRubble})},
      {kTurfRoller, ground::turfed},
      {kExcavator, ground::dug},
      {kTipper, ground::filled},
      {kBulldozer, ground::levelled},
      {kDrillRig, ground::drilled},
      {kPileDriver, ground::piled(pile)},
      {kFlatbed, ground::shuttered},
      {kMixer, ground::concreted},
      {kFlatbed, layered({placed(slab, kDrop), timberFrame})},
      {kCrane, layered({placed(slab, kDrop), timberFrame, roof})},
      {kFlatbed, walled(brickWalls)},
      {kFlatbed, layered({walled(paintedWalls), placed(paintBrush, {830, 400}, 3)})},
      {kOrangeFlatbed, cropped(backWall, {753, 404, 222, 130})},
      {kFlatbed, plantedPath},
      {kFlatbed, layered({placed(nth(pottedPlant, 3), {76, -16}), yardBench})},
      {kOrangeFlatbed, cropped(front, {339, -4, 346, 170})},
  };
}

void addPictures(Pack& pack) {
  // The view begins at x = -88 because the site extends to the left of the origin: one pair of
  // pots stands at -29 and a pair of benches at -23.
  addCard(pack, kWorld, finishedSite(), {-88, 0, 1162, 768});
  addGridButtons(pack, kWorld, steps());
}

const Recipe recipe{"menus", addPictures};

}  // namespace
}  // namespace art::school
