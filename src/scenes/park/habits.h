#pragma once

#include "scenes/shared/unloading.h"

// What several steps of this site do alike.
namespace lf::park {

// From step 4 on a vehicle rolls 800 in from the side on which it starts, and stops without braking.
Skeleton* rollIn(Site& site, Entry entry);
// The tipper does so in reverse.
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
