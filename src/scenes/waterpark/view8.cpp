/*
 * Builds the world from the scenery table and nineteen step functions, whose order must match the
 * step numbers in that table: setPillar is ninth, V8_Piller.png starts at 9.
 */
#include "scenes/sites.h"
#include "scenes/waterpark/steps.h"

namespace lf {

using namespace waterpark;

View8::View8()
    : Site({.world = 5,
            .scenery = scenery(),
            .steps = {liftOldHouse, loadDebris, layStones, clearWaterfall, plantBank, assembleMill,
                      raiseFrame, buildWalls, setPillar, mountWheel, buildSlide, tileRoofs, setTopRoof,
                      fitWindows, pourRoad, rollRoad, setBridge, layLawn, laySteppingStones},
            .lockedFor = kOpeningLock}) {}

}  // namespace lf
