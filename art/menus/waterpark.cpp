// The water park on the carousel, and its nineteen steps on the grid.
#include "menus/cards.h"
#include "menus/ground.h"
#include "props/animals.h"
#include "props/materials.h"
#include "props/turf.h"
#include "sites/waterpark/mill.h"
#include "sites/waterpark/riverside.h"

namespace art::waterpark {
namespace {

constexpr int kWorld = 5;

// The house as it stands at the end of a step from 6 on.
void millAfter(Canvas& c, int step) {
  // Draws the numbered parts of one family once their step has come. The step decides whether a
  // part shows and the order of the calls decides what covers it, so the calls below are not
  // sorted by step.
  const auto add = [&](int builtIn, void (*family)(Canvas&, int), std::initializer_list<int> numbers) {
    for (int number : numbers) {
      if (step >= builtIn) family(c, number);
    }
  };
  quay(c);
  // Timbers 1 and 2 go behind the machine and 3 and 4 in front of it, though the machine is built
  // a step earlier. The walls and the first roof parts are split in the same way. At step 8, for
  // example, timbers, machine and walls are drawn, but no roof.
  add(7, timberLayer, {1, 2});
  add(6, machinePart, {1, 2, 3, 4});
  add(7, timberLayer, {3, 4});
  add(8, wall, {1, 2});
  add(12, roof, {1, 3});
  add(8, wall, {3, 4});
  add(12, roof, {2});
  add(13, roof, {4});
  add(14, millWindow, {1, 2, 3});
}

Drawing mill(int step) {
  return [step](Canvas& c) { millAfter(c, step); };
}

// The whole site at the end of a step from 5 on.
Drawing site(int step) {
  return [step](Canvas& c) {
    // The number says from which step a layer shows and the position says what it covers. At step
    // 16 the fresh road is still drawn, but the rolled one lies over it. The water wheel, built at
    // 10, stands before the pillar of step 9 so that the pillar passes in front. No layer starts
    // before 5, so a smaller step would draw nothing.
    const std::pair<int, Drawing> layers[] = {
        {5, valley},         {15, freshRoad},      {16, rolledRoad}, {15, verge},     {18, youngLawn},
        {19, floweringLawn}, {19, steppingStones}, {5, river},       {5, mill(step)}, {10, waterWheel},
        {9, pillar},         {11, runningSlide},   {5, stonyBank},   {17, bridge}};
    for (const auto& [builtIn, layer] : layers) {
      if (step >= builtIn) layer(c);
    }
  };
}

void debris(Canvas& c) {
  c.place(oldTree, {-190, 20});
  oldFoundation(c);
}

void riverBank(Canvas& c) {
  // At step 5 the mill is only its quay, so the block shows the valley, the river, the quay and
  // the stony bank.
  ground::block(site(5), {100, 0, 230, 131})(c);
  reeds(c, {44, 70}, 1.15);
  rock(c, {134, 56}, 96, 58, 2);
  frog(c, {138, 106}, 0.95);
}

// Placed in the coordinates of a ground block, since the road step lays it over one.
void gravel(Canvas& c) { heap(c, {110, 48}, 120, 84, kSilver); }

void machinery(Canvas& c) {
  // The same four parts as in the mill, but without the timbers that would partly hide them there.
  for (int number = 1; number <= 4; ++number) machinePart(c, number);
}

void windows(Canvas& c) {
  // The second and third windows are moved from their places in the mill towards the first, to
  // make a compact group for the button.
  millWindow(c, 1);
  c.place(nth(millWindow, 2), {-48, 0});
  c.place(nth(millWindow, 3), {-24, -30});
}

std::vector<Step> steps() {
  // Steps 15 and 16 share the roadside view and steps 18 and 19 the garden view, so that each pair
  // shows the same stretch before and after.
  constexpr Box kRoadside{830, 86, 280, 160}, kGarden{830, 0, 310, 110};
  return {
      {kLowLoader, oldHouse},
      {kWasteTruck, debris},
      {kFlatbed, ground::block(site(5), {340, 10, 230, 131})},
      {kExcavator, layered({waterfallRock, nth(waterfall, 1)})},
      {kFlatbed, riverBank},
      {kOrangeFlatbed, machinery},
      {kTimberTruck, mill(7)},
      {kFlatbed, mill(8)},
      {kOrangeFlatbed, pillar},
      {kCrane, layered({waterWheel, pillar})},
      {kOrangeFlatbed, runningSlide},
      {kFlatbed, mill(12)},
      {kCrane, mill(13)},
      {kOrangeFlatbed, windows},
      {kTipper, layered({ground::block(site(15), kRoadside), gravel})},
      {kRoadRoller, ground::block(site(16), kRoadside)},
      {kCrane, bridge},
      {kFlatbed, layered({ground::block(site(18), kGarden), copies(sod, {{128, 92}, {76, 50}}, 1.1)})},
      {kOrangeFlatbed, ground::block(site(19), kGarden)},
  };
}

void addPictures(Pack& pack) {
  // 19 is the highest number in site's table, so every layer appears on the card. A layer added
  // for a later step would need a higher number here too.
  addCard(pack, kWorld, site(19), {-128, 0, 1100, 720});
  addGridButtons(pack, kWorld, steps());
}

const Recipe recipe{"menus", addPictures};

}  // namespace
}  // namespace art::waterpark
