#pragma once

#include "scenes/shared/site.h"

namespace lf::town {

// Where the formwork and its slab, and the grid of rods, are placed; and every layer of the house.
inline constexpr Vec2 kSlab{510, 318}, kRodGrid{512, 319}, kHouse{511, 466};

// What stands on the site in each step.
const SceneryTable& scenery();
// What steps add when they have brought in what goes behind it: the pillars with their formwork, and the
// divider on the near side of the road.
const SceneryTable& foundation();
const SceneryTable& nearDivider();

// The plot: steps 1 to 6, but for the turf.
void knockDownFactory(Site& site);
void loadDebris(Site& site);
void digHole(Site& site);
void fillHole(Site& site);
void flattenSand(Site& site);

// The foundation: steps 7 to 10.
void drillPillarHoles(Site& site);
void drivePillars(Site& site);
void layFormwork(Site& site);
void pourConcrete(Site& site);

// The house: steps 11 to 16.
void raiseFrame(Site& site);
void buildWalls(Site& site);
void fitWindows(Site& site);
void paintWalls(Site& site);
void setTitleBoard(Site& site);
void layGarden(Site& site);

// The street: steps 17 to 22.
void setDividers(Site& site);
void pourRoadSand(Site& site);
void pourRoadConcrete(Site& site);
void rollRoad(Site& site);
void fitOutShop(Site& site);
void furnishStreet(Site& site);

}  // namespace lf::town
