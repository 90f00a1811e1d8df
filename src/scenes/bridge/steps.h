#pragma once

#include "scenes/shared/site.h"

namespace lf::bridge {

// The last sub-level is two steps: it begins upstream and ends at the bridge.
inline constexpr int kDamStep = 18, kFinaleStep = 19;

// What stands at the river crossing, up to the road's surface, and what stands at the dam.
const SceneryTable& crossing();
const SceneryTable& dam();
// What stands on the banks while the view pans between them, and what is set along the finished road.
const SceneryTable& banks();
const SceneryTable& roadside();

// The banks: steps 1 to 6.
void clearBanks(Site& site);
void layGrass(Site& site);
void digHoles(Site& site);
void setRods(Site& site);
void buildFormwork(Site& site);
void pourBlocks(Site& site);

// The deck and the road: steps 7 to 13.
void setBridgePart(Site& site);
void layDeckRods(Site& site);
void layDeckWood(Site& site);
void pourDeck(Site& site);
void spreadRoadSand(Site& site);
void rollRoad(Site& site);
void paintRoadLine(Site& site);

// The finishing touches: steps 14 to 17.
void layFootpaths(Site& site);
void raiseLights(Site& site);
void plantTrees(Site& site);
void setRailings(Site& site);

// The water: step 18 and the finale.
void openSluice(Site& site);
void fillRiver(Site& site);

// Adds the road's line, painted, and what stands along the road by now.
void finishRoad(Site& site);

}  // namespace lf::bridge
