#pragma once

#include "scenes/shared/site.h"

namespace lf::waterpark {

// What stands on the site in each step.
const SceneryTable& scenery();
// The turning wheel goes in behind `front`, and the slide's running water behind the river bank.
Skeleton* addWaterWheel(const Sprite& front, Vec2 hub);
Skeleton* addSlideWater(const Sprite& riverBank);

// The plot and the bank: steps 1 to 5.
void liftOldHouse(Site& site);
void loadDebris(Site& site);
void layStones(Site& site);
void clearWaterfall(Site& site);
void plantBank(Site& site);

// The mill house: steps 6 to 8 and 12 to 14.
void assembleMill(Site& site);
void raiseFrame(Site& site);
void buildWalls(Site& site);
void tileRoofs(Site& site);
void setTopRoof(Site& site);
void fitWindows(Site& site);

// The wheel and the slide: steps 9 to 11.
void setPillar(Site& site);
void mountWheel(Site& site);
void buildSlide(Site& site);

// The road and the garden: steps 15 to 19.
void pourRoad(Site& site);
void rollRoad(Site& site);
void setBridge(Site& site);
void layLawn(Site& site);
void laySteppingStones(Site& site);

}  // namespace lf::waterpark
