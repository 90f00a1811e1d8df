#pragma once

#include "kit/pack.h"

// The menu pictures of the six sites, made here so that they look alike.
namespace art {

// Adds the carousel card of world 1 to 6 (7 is the coming-soon card), under the name that the game loads.
// `site` is the finished site with its background, in layer coordinates; the card shows `view` of it.
void addCard(Pack& pack, int world, Drawing site, Box view = kScreen);

// Adds the grid button of a step, under the name that the game loads. `vehicle` and `work` (what the step
// builds) may be drawn anywhere at any size: each is fitted into its half of the button.
void addGridButton(Pack& pack, int world, int step, Drawing vehicle, Drawing work);

// Several drawings as one, the first at the back.
Drawing layered(std::vector<Drawing> drawings);

// Part of a scene as a framed snapshot: a `work` for things too wide or flat to stand alone, such as a road.
Drawing closeUp(Drawing scene, Box view);

}  // namespace art
