#pragma once

#include <vector>

#include "engine/geometry.h"

namespace lf {

// One vehicle in the car wash.
struct WashLayout {
  Vec2 picture, skeleton, water;
  int tyresOf;              // the vehicle whose tyre pictures it wears
  std::vector<Vec2> tyres;  // on the vehicle's picture; a track counts as one
  std::vector<Vec2> dust;
};

// For each vehicle that a sub-level uses.
const WashLayout& washLayout(int vehicle);
// Where the foam gathers on it, in the screen's coordinates.
const std::vector<Vec2>& bubblePositions(int vehicle);

}  // namespace lf
