#pragma once

#include "scenes/shared/site.h"

namespace lf::school {

// What stands on the site in each step.
const SceneryTable& scenery();

// The plot: steps 1 to 6, but for the turf.
void knockDownObstacles(Site& site);
void loadDebris(Site& site);
void digTrench(Site& site);
void pourSand(Site& site);
void flattenSand(Site& site);

// The foundation: steps 7 to 10.
void drillPillarHoles(Site& site);
void drivePillars(Site& site);
void layFormwork(Site& site);
void pourConcrete(Site& site);

// The school: steps 11 to 14.
void raiseFrame(Site& site);
void setRoof(Site& site);
void buildWalls(Site& site);
void paintWalls(Site& site);

// The yard: steps 15 to 18.
void buildBackWall(Site& site);
void layPath(Site& site);
void setBenches(Site& site);
void buildGate(Site& site);

// Where the pit, the formwork and the slab lie until the frame is up.
inline constexpr Vec2 kFoundation{490, 337};

}  // namespace lf::school
