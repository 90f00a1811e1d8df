#pragma once

#include "kit/pack.h"
#include "vehicles/numbers.h"

// The menu pictures of the six sites, made here so that they look alike.
namespace art {

// Adds the carousel card of world 1 to 6 (7 is the coming-soon card), under the name that the game loads.
// `site` is the finished site with its background, in layer coordinates; the card shows `view` of it.
void addCard(Pack& pack, int world, const Drawing& site, Box view = kScreen);

// What a grid button shows. `work`, what the step builds, may be drawn anywhere at any size.
struct Step {
  VehicleNumber vehicle;
  Drawing work;
};

// Adds a world's grid buttons, numbered from 1, under the names that the game loads.
void addGridButtons(Pack& pack, int world, const std::vector<Step>& steps);

}  // namespace art
