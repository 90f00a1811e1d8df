#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kit/geometry.h"
#include "sounds/clip.h"

namespace art::sound {

// How one sound file is made.
struct Effect {
  std::string file;
  std::function<Clip(Random&)> make;
  // Decibels above or below the level that all effects share.
  double louder = 0;
  // The length of one pass of a sound that the game loops; 0 for the others.
  double loopSeconds = 0;
};

// Buttons, picking and placing, success and celebration.
std::vector<Effect> signalSounds();
// Engines, drills, rollers and the petrol station.
std::vector<Effect> machineSounds();
// Wood, metal, stone, sand and paint.
std::vector<Effect> materialSounds();
// The car wash, the pool and the waterfall.
std::vector<Effect> waterSounds();
// Children's wordless cheers.
std::vector<Effect> cheers();
// The background music.
Effect tune();

}  // namespace art::sound
