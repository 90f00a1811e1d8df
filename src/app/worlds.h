#pragma once

#include <vector>

#include "app/navigation.h"

namespace lf {

inline constexpr int kWorldCount = 6;

// All that differs between the six worlds outside their building sites.
struct World {
  ScreenId grid;
  ScreenId site;
  const char* buttonPicture;             // a pattern for the sub-level's number
  const char* homePicture;               // the grid's way back to the carousel
  const char* event;                     // the analytics event, a pattern too
  int* progress;                         // the global that holds the sub-level that comes next
  std::vector<float> scrollPercentages;  // where the grid opens, one for each pair of sub-levels
  std::vector<int> vehicles;             // one for each sub-level

  int count() const { return static_cast<int>(vehicles.size()); }
  bool has(int subLevel) const { return subLevel >= 1 && subLevel <= count(); }
  int vehicle(int subLevel) const { return vehicles.at(subLevel - 1); }
};

// Counted from 1; any other number gives the last world.
const World& world(int number);

}  // namespace lf
