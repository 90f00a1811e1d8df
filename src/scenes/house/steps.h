#pragma once

#include "scenes/shared/site.h"

namespace lf::house {

// What stands on the site in each step, and what stands in front of the vehicle in the last two.
const SceneryTable& scenery();
const SceneryTable& frontWall();

// The plot: steps 1 to 6, but for the turf.
void clearTrees(Site& site);
void breakRock(Site& site);
void digHole(Site& site);
void fillHole(Site& site);
void flattenSand(Site& site);

// The foundation: steps 7 to 10.
void drillPillarHoles(Site& site);
void drivePillars(Site& site);
void layFormwork(Site& site);
void pourConcrete(Site& site);

// The house: steps 11 to 16.
void layStones(Site& site);
void raiseFrame(Site& site);
void setRoof(Site& site);
void buildWalls(Site& site);
void cladWalls(Site& site);
void paintWalls(Site& site);

// The garden: steps 17 to 20.
void layGarden(Site& site);
void plantTrees(Site& site);
void buildPool(Site& site);
void hangGate(Site& site);

}  // namespace lf::house
