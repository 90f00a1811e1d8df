#include "scenes/house/view4.h"

#include "app/game_state.h"
#include "scenes/house/steps.h"
#include "scenes/shared/groundwork.h"

namespace lf {

using namespace house;

View4::View4()
    : Site({.world = 1,
            .scenery = scenery(),
            .steps = {clearTrees,  breakRock,        rollOutTurf,  digHole,     fillHole,
                      flattenSand, drillPillarHoles, drivePillars, layFormwork, pourConcrete,
                      layStones,   raiseFrame,       setRoof,      buildWalls,  cladWalls,
                      paintWalls,  layGarden,        plantTrees,   buildPool,   hangGate},
            .grid = MainLOpen == 1 ? ScreenId::SubLevel : ScreenId::SubLevel2}) {}

Skeleton* house::deliver(Site& site, Vec2 stop, SlotList cargo, const Node* behind) {
  return site.driveIn(
      {.cargo = std::move(cargo), .behind = behind, .wait = 0.85, .from = stop - Vec2{900, 0}, .to = stop});
}

}  // namespace lf
