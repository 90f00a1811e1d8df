/*
 * Sets up the house by handing its scenery table and step functions to Site.
 */
#include "scenes/house/steps.h"
#include "scenes/shared/groundwork.h"
#include "scenes/sites.h"

namespace lf {

using namespace house;

// The order of the list gives the step numbers used in the scenery table: digHole is fourth, so it
// plays in step 4.
View4::View4()
    : Site({.world = 1,
            .scenery = scenery(),
            .steps = {clearTrees,  breakRock,        rollOutTurf,  digHole,     fillHole,
                      flattenSand, drillPillarHoles, drivePillars, layFormwork, pourConcrete,
                      layStones,   raiseFrame,       setRoof,      buildWalls,  cladWalls,
                      paintWalls,  layGarden,        plantTrees,   buildPool,   hangGate},
            .grid = firstOrSecondGrid()}) {}

}  // namespace lf
