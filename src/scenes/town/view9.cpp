/*
 * Describes world 6 to Site, which gets the scenery table and the function for each step.
 */
#include "scenes/shared/groundwork.h"
#include "scenes/sites.h"
#include "scenes/town/steps.h"

namespace lf {

using namespace town;

// A function's position, counted from 1, is the step number in the scenery tables: digHole is
// fourth, and V9_Hall1.png begins at 4. Putting a step in between shifts the ranges of those after
// it.
View9::View9()
    : Site({.world = 6,
            .scenery = scenery(),
            .steps = {knockDownFactory, loadDebris,   rollOutTurf,   digHole,      fillHole,    flattenSand,
                      drillPillarHoles, drivePillars, layFormwork,   pourConcrete, raiseFrame,  buildWalls,
                      fitWindows,       paintWalls,   setTitleBoard, layGarden,    setDividers, pourRoadSand,
                      pourRoadConcrete, rollRoad,     fitOutShop,    furnishStreet}}) {}

}  // namespace lf
