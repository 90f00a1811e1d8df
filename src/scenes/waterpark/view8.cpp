#include "scenes/waterpark/view8.h"

#include "scenes/waterpark/steps.h"

namespace lf {

using namespace waterpark;

View8::View8()
    : Site({.world = 5,
            .scenery = scenery(),
            .steps = {liftOldHouse, clearDebris, layBase, clearWaterfall, plantBank, assembleMill, raiseFrame,
                      buildWalls, setPillar, mountWheel, buildSlide, tileRoofs, setTopRoof, fitWindows,
                      pourRoad, rollRoad, setBridge, layLawn, laySteppingStones},
            .lockedFor = 0.51}) {}

}  // namespace lf
