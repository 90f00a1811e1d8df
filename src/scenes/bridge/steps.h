#pragma once

#include "scenes/shared/site.h"
#include "scenes/shared/unloading.h"

namespace lf::bridge {

// The last sub-level is two steps: it begins upstream and ends at the bridge.
inline constexpr int kDamStep = 18, kFinaleStep = 19;

// How long after the build the back button starts to answer.
inline constexpr float kLockSeconds = 0.51;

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

// Vehicles on this site come in briskly, and idle when they have stopped.
inline constexpr float kEntrySeconds = 2.2;
Skeleton* arrive(Site& site, Entry entry);

// The crane of steps 7 and 17: how it comes, and the script for its tap, to the end of the step.
Entry craneWith(const char* load);
Action setDown(Site& site, Skeleton* crane, const char* load, const std::vector<Sprite*>& built);

// When the flatbed throws its piece 1, 2, ..., in seconds from the tap.
float takeOffTime(int number);
// Adds rods or planks, hidden, one for each slot of the load. A "%d" in `picture` counts them from 1.
std::vector<Sprite*> addPieces(Site& site, const std::string& picture, const Slots& load, Vec2 at);
// They spin off the flatbed one after another. Lasts until the last has landed.
Action spinOff(Skeleton* truck, const std::vector<Sprite*>& pieces, const Slots& load, Vec2 to);
// What they become fades in to a clatter: steel slowly from the start, wood quickly once it lands.
Action steelAppears(Site& site, const std::vector<Sprite*>& steel);
Action woodAppears(Site& site, const std::vector<Sprite*>& wood);

// Adds the road's line, painted, and what stands along the road by now.
void finishRoad(Site& site);

}  // namespace lf::bridge
