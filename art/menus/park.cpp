// The park on the carousel, and its seventeen steps on the grid.
#include "sites/park/park.h"

#include "menus/cards.h"
#include "menus/ground.h"
#include "props/materials.h"
#include "props/plants.h"
#include "props/turf.h"

namespace art::park {
namespace {

constexpr int kWorld = 2;

// The dug bed always lies under the work. Passing the bed itself, as the digging step does,
// therefore shows the empty path.
Drawing bend(const Drawing& work) {
  return ground::block(layered({meadow, nth(pathBed, 3), work}), {290, 20, 560, 320});
}

// The three sandpit steps pass a longer list each time: sand, then the wall, then the top. All
// share one view, so the pit stays put from button to button.
Drawing sandpit(const Drawing& work) { return ground::block(layered({meadow, work}), {640, -14, 464, 264}); }

void sandOnThePath(Canvas& c) {
  // bend returns a drawing, which is called at once. The heap after it uses the block's
  // coordinates, not those of the site.
  bend(nth(pathSand, 3))(c);
  heap(c, {118, 66}, 120, 84, kSand);
}

void stonesOnThePath(Canvas& c) {
  // The view runs from x = 290 to 850, so cutting the paving at 570 leaves exactly the left half
  // paved and the bed open on the right.
  bend(cropped(pavedPath, {0, 0, 570, 400}))(c);
  int number = 0;
  // The stones are numbered 1 to 3. The last one is centred between the other two, (126 + 168) / 2
  // = 147, and is drawn over them as the top of a small pile.
  for (Point centre : Points{{126, 84}, {168, 84}, {147, 102}})
    c.place(nth(pavingStone, ++number), centre, 0.7);
}

// Buttons are numbered by position, so the demolition is 1 and the climbing frame 17.
std::vector<Step> steps() {
  return {
      {kDemolitionDigger, oldHouse},
      {kWasteTruck, layered(oldHouseRuin())},
      {kTurfRoller, ground::turfed},
      {kExcavator, bend(nth(pathBed, 3))},
      {kTipper, sandOnThePath},
      {kFlatbed, stonesOnThePath},
      {kRoadRoller, bend(pavedPath)},
      {kOrangeFlatbed, copies(turfRoll, {{-60, 0}, {60, 0}, {0, 78}})},
      {kFlatbed, cropped(backWall, {345, 448, 250, 160})},
      {kOrangeFlatbed, layered({placed(parkLamp, {70, 0}), placed(parkBench, {-34, 0})})},
      {kFlatbed, layered({cherryTree, placed(roseTub, {84, 0})})},
      {kTipper, sandpit(pitSand)},
      {kOrangeFlatbed, sandpit(layered({pitSand, pitWall}))},
      {kTipper, sandpit(layered({pitSand, pitWall, pitTop}))},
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
