#include "scenes/park/view5.h"

#include "app/game_state.h"
#include "scenes/park/steps.h"
#include "scenes/shared/groundwork.h"

namespace lf {

using namespace park;

View5::View5()
    : Site({.world = 2,
            .scenery = scenery(),
            .steps = {demolish, loadDebris, rollOutTurf, digPath, tipPathSand, pavePath, rollPath, layLawn,
                      buildBackWall, placeBenchAndLamps, plantTrees, fillSandpit, wallSandpit, topSandpitWall,
                      assembleRide, placeSeesawAndBall, placeSecondRide},
            .lockedFor = 0.51,
            .grid = MainLOpen == 1 ? ScreenId::SubLevel : ScreenId::SubLevel2}) {}

Skeleton* park::rollIn(Site& site, Entry entry) {
  const bool fromTheRight = entry.from.x > kScreenCentre.x;
  entry.to = entry.from + Vec2{fromTheRight ? -800 : 800, 0};
  entry.seconds = 2.2;
  entry.rolls = true;
  entry.arrival = kIdles;
  return site.driveIn(entry);
}

Skeleton* park::backInWithSand(Site& site, Vec2 from) {
  return rollIn(site, {.mirrored = true, .cargo = {"Truck_Sand"}, .animation = "Run_Back", .from = from});
}

void park::throwBricks(Site& site, Skeleton* truck, const Thrower& bricks, Action building,
                       const Exit& exit) {
  site.onTap(truck, {
                        site.after(0.5, underSound("Rock.mp3", delay(4))),
                        std::move(building),
                        thrower(site, truck, bricks),
                        site.driveOff(exit),
                    });
}

}  // namespace lf
