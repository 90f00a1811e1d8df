// The park on the carousel, and its seventeen steps on the grid.
#include "sites/park/park.h"

#include "menus/cards.h"
#include "props/plants.h"
#include "props/turf.h"

namespace art::park {
namespace {

constexpr int kWorld = 2;

void halfTurfed(Canvas& c) {
  meadow(c);
  {
    const auto rightHalf = c.clip(rect(540, 0, 600, 768));
    bareEarth(c);
  }
  c.place(turfRoll, {540, 370}, 1.5);
}

std::vector<Step> steps() {
  constexpr Box kBend{260, 10, 560, 450};
  return {
      {kDemolitionDigger, oldHouse},
      {kWasteTruck, oldHouseRuin},
      {kTurfRoller, closeUp(halfTurfed, {330, 250, 420, 360})},
      {kExcavator, closeUp(layered({meadow, nth(pathBed, 3)}), kBend)},
      {kTipper, closeUp(layered({meadow, nth(pathBed, 3), nth(pathSand, 2), nth(pathSand, 3)}), kBend)},
      {kFlatbed, closeUp(layered({meadow, nth(pathBed, 3), pavedPath}), kBend)},
      {kRoadRoller, closeUp(layered({meadow, nth(pathBed, 3), pavedPath}), {380, 120, 260, 220})},
      {kOrangeFlatbed,
       layered({placed(turfRoll, {-60, 0}), placed(turfRoll, {60, 0}), placed(turfRoll, {0, 78})})},
      {kFlatbed, closeUp(layered({meadow, backWall}), {345, 420, 250, 210})},
      {kOrangeFlatbed, layered({placed(parkLamp, {70, 0}), placed(parkBench, {-34, 0})})},
      {kFlatbed, layered({cherryTree, placed(roseTub, {84, 0})})},
      {kTipper, closeUp(layered({meadow, pitSand}), {660, 0, 430, 280})},
      {kOrangeFlatbed, closeUp(layered({meadow, pitSand, pitWall}), {660, 0, 430, 280})},
      {kTipper, closeUp(layered({meadow, pitSand, pitWall, pitTop}), {660, 0, 430, 280})},
      {kFlatbed, bigWheel},
      {kFlatbed, layered({seesaw, placed(beachBall, {110, -6})})},
      {kFlatbed, climbingFrame},
  };
}

void addPictures(Pack& pack) {
  addCard(pack, kWorld, finishedPark, {-20, 0, 1172, 768});
  addGridButtons(pack, kWorld, steps());
}

const Recipe recipe{"menus", addPictures};

}  // namespace
}  // namespace art::park
