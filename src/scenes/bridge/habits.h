#pragma once

#include <string>
#include <vector>

#include "scenes/shared/unloading.h"

// What several steps of this site do alike.
namespace lf::bridge {

// Vehicles on this site come in briskly, and idle when they have stopped.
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

}  // namespace lf::bridge
