#pragma once

#include <ostream>
#include <vector>

#include "support/game_rig.h"

namespace lf {

// Somewhere to put the toddler down.
struct Place {
  ScreenId screen;
  int worldNumber = 1;
  int subLevel = 1;
  int selector = 1;  // RSCENENO: a vehicle or a step

  // Opens the screen with the state in which the game comes to it.
  void open(GameRig& game) const;
};

// "View6_14", with the vehicle's or the step's number.
std::ostream& operator<<(std::ostream& out, const Place& place);

// The title, the carousel and the six grids.
std::vector<Place> menus();
// Assembly, petrol station and car wash, with each vehicle.
std::vector<Place> vehicleScenes();
// Each step of each site, and the river's finale.
std::vector<Place> siteSteps();

}  // namespace lf
