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

}  // namespace lf
