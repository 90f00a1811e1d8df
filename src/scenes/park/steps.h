#pragma once

#include "scenes/shared/unloading.h"

namespace lf::park {

// What stands on the site in each step.
const SceneryTable& scenery();

// The old park: steps 1 and 2.
void demolish(Site& site);
void loadDebris(Site& site);

// The path and the lawn: steps 4 to 8.
void digPath(Site& site);
void tipPathSand(Site& site);
void pavePath(Site& site);
void rollPath(Site& site);
void layLawn(Site& site);

// Along the back: steps 9 to 11.
void buildBackWall(Site& site);
void placeBenchAndLamps(Site& site);
void plantTrees(Site& site);

// The playground: steps 12 to 17.
void fillSandpit(Site& site);
void wallSandpit(Site& site);
void topSandpitWall(Site& site);
void assembleRide(Site& site);
void placeSeesawAndBall(Site& site);
void placeSecondRide(Site& site);

// From step 4 on a vehicle rolls 800 in from the side on which it starts, and stops without braking.
Skeleton* rollIn(Site& site, Entry entry);
Skeleton* backInWithSand(Site& site, Vec2 from);

// On the tap the truck throws its bricks, with a rattle, as `building` starts; then it leaves.
void throwBricks(Site& site, Skeleton* truck, const Thrower& bricks, Action building, const Exit& exit);

// How most vehicles leave: slowly, to the right.
constexpr Exit rollsOn(float wait = 0, const char* animation = "Run_Front") {
  return {.wait = wait, .animation = animation, .by = {1200, 0}, .seconds = 4, .voice = Voice::AtEnd};
}

// And the others: quickly, to the left.
constexpr Exit backsOut(float wait = 0, const char* animation = "Run_Back") {
  return {.wait = wait, .animation = animation, .by = {-900, 0}, .seconds = 2, .voice = Voice::AtEnd};
}

}  // namespace lf::park
