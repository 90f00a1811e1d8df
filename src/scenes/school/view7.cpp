/*
 * Gives the site its scenery and its eighteen steps; a function's place in the list is the step
 * number that the scenery table's ranges refer to.
 */
#include "scenes/school/steps.h"
#include "scenes/shared/groundwork.h"
#include "scenes/sites.h"

namespace lf {

using namespace school;

View7::View7()
    : Site({.world = 4,
            .scenery = scenery(),
            .steps = {knockDownObstacles, loadDebris, rollOutTurf, digTrench, pourSand, flattenSand,
                      drillPillarHoles, drivePillars, layFormwork, pourConcrete, raiseFrame, setRoof,
                      buildWalls, paintWalls, buildBackWall, layPath, setBenches, buildGate}}) {}

}  // namespace lf
