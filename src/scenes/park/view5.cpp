/*
 * Sets up the park by handing Site its scenery, its steps and an opening lock.
 */
#include "scenes/park/steps.h"
#include "scenes/shared/groundwork.h"
#include "scenes/sites.h"

namespace lf {

using namespace park;

// The place in the list is the step number: layLawn is eighth, which is what clearAfter(8) in the
// scenery relies on.
View5::View5()
    : Site({.world = 2,
            .scenery = scenery(),
            .steps = {demolish, loadDebris, rollOutTurf, digPath, tipPathSand, pavePath, rollPath, layLawn,
                      buildBackWall, placeBenchAndLamps, plantTrees, fillSandpit, wallSandpit, topSandpitWall,
                      assembleRide, placeSeesawAndBall, placeSecondRide},
            .lockedFor = kOpeningLock,
            .grid = firstOrSecondGrid()}) {}

}  // namespace lf
