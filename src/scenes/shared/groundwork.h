#pragma once

#include <string>
#include <vector>

#include "scenes/shared/site.h"

// The work on the ground that more than one site has. Unless it says otherwise, a function returns the script
// for the tap, to the end of the step.
namespace lf {

// The breaker hammers the rock twice, which takes 7.5 s and leaves the step going. After the second blow the
// rock runs `cracks`.
Action hammerRock(Site& site, Sprite* rock, Vec2 chipsAt, const Action& cracks);

// A wreck jumps in 0.5 s to `spot` on the waste truck, where it becomes `slots`. The step goes on.
Action loadWreck(Skeleton* truck, Node* wreck, Vec2 spot, Slots slots);

// A whole step: the roller lays half of "GrassRollA1.png" as it comes and the rest as it goes.
void rollOutTurf(Site& site);

// The excavator opens the pit, fading `first` in, and deepens `pit` through two more pictures.
Action digPit(Site& site, const std::vector<Sprite*>& first, Sprite* pit, const std::string& deeper,
              const std::string& deepest, float fadeSeconds = 0.3);

// The tipper pours its "Truck_Sand" out and pulls away to the left.
Action tipSand(Site& site, Skeleton* tipper, Node* heap, const char* afterwards = "Idle");

// The bulldozer pushes three times, until the heap is flat.
Action levelSand(Site& site, Node* heap, Node* flat);

// The vehicle stands a moment and leaves to the left, without a cheer.
Action pauseAndLeave(Site& site);

// The roller makes one pass by `middle` to `end`, out of sight, as `surface` fades in.
Action rollSurface(Site& site, Node* surface, Vec2 middle, Vec2 end);

}  // namespace lf
