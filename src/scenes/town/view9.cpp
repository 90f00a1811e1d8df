#include "scenes/town/view9.h"

#include "scenes/shared/groundwork.h"
#include "scenes/town/steps.h"

namespace lf {

using namespace town;

View9::View9()
    : Site({.world = 6,
            .scenery = scenery(),
            .steps = {knockDownFactory, loadDebris,   rollOutTurf,   digHole,      fillHole,    flattenSand,
                      drillPillarHoles, drivePillars, layFormwork,   pourConcrete, raiseFrame,  buildWalls,
                      fitWindows,       paintWalls,   setTitleBoard, layGarden,    setDividers, pourRoadSand,
                      pourRoadConcrete, rollRoad,     fitOutShop,    furnishStreet}}) {}

Skeleton* town::deliverInOrange(Site& site, Vec2 stop, SlotList cargo) {
  Skeleton* truck = site.driveIn(
      {.vehicle = Flatbed, .cargo = std::move(cargo), .wait = 0.85, .from = stop - Vec2{900, 0}, .to = stop});
  hideSlots(truck, {"Body", "Bucket"});
  showSlots(truck, {"Body_Orange", "Bucket_Blue"});
  return truck;
}

}  // namespace lf
