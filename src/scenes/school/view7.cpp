#include "scenes/school/view7.h"

#include "scenes/school/steps.h"
#include "scenes/shared/groundwork.h"

namespace lf {

using namespace school;

View7::View7()
    : Site({.world = 4,
            .scenery = scenery(),
            .steps = {knockDownObstacles, loadDebris, rollOutTurf, digTrench, pourSand, levelGround,
                      drillPileHoles, driveTenPiles, layFormwork, pourConcrete, raiseFrame, setRoof,
                      buildWalls, paintWalls, buildBackWall, layPath, setBenches, buildGate}}) {}

Flight school::setInPlace(Sprite* placed, Vec2 from, float wait) {
  return {.wait = wait,
          .picture = placed->file(),
          .from = from,
          .becomes = placed,
          .seconds = 0.5,
          .turn = flipX(placed->flippedX()),
          .landing = sound("Wood Roof.wav")};
}

}  // namespace lf
