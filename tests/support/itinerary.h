#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/transition.h"

namespace lf {

// The way through one world, written out apart from the game's own tables.
struct Itinerary {
  const char *grid, *site;
  const char* event;                // the sub-level's number follows
  const char* progress;             // the global that holds the next sub-level
  std::vector<int> vehicles;        // one for each sub-level
  std::string_view toSite, toGrid;  // a letter for each sub-level: it fades or it slides

  int count() const { return static_cast<int>(vehicles.size()); }
  Transition siteTransition(int subLevel) const { return transitionOf(toSite.at(subLevel - 1)); }
  Transition gridTransition(int subLevel) const { return transitionOf(toGrid.at(subLevel - 1)); }

 private:
  static Transition transitionOf(char letter) {
    return letter == 'F' ? Transition::fade(0.3) : Transition::slide(0.5);
  }
};

// The bridge's last sub-level has a second scene on the site, with a step number of its own.
inline constexpr int kBridgeWorld = 3, kRiverFinale = 19;

// clang-format off
inline const std::array<Itinerary, 6> kItineraries{{
    {"SubLevel", "View4", "Level_A_", "OpenLevel",
     {1, 2, 3, 4, 16, 6, 7, 8, 9, 10, 9, 9, 11, 9, 9, 9, 17, 17, 17, 9},
     "ssssssssssFFsFFFsssF", "ssssssssssssssssssss"},
    {"SubLevel2", "View5", "Level_B_", "Open2Level",
     {15, 12, 3, 4, 16, 9, 13, 17, 9, 17, 9, 16, 17, 16, 9, 9, 9},
     "sssssFssFsFsssFFF", "sssssFssFsFsssFFs"},
    {"SubLevel3", "View6", "Level_C_", "Open3Level",
     {2, 14, 4, 9, 9, 10, 11, 9, 9, 10, 16, 13, 9, 17, 9, 17, 11, 4},
     "sssFFssFFsssFsFsss", "sssFFssFFsssFFFFss"},
    {"SubLevel4", "View7", "Level_D_", "Open4Level",
     {15, 12, 3, 4, 16, 6, 7, 8, 9, 10, 9, 11, 9, 9, 17, 9, 9, 17},
     "ssssssssFsFsFFFFFF", "ssssssssFsFsFFFFFF"},
    {"SubLevel5", "View8", "Level_E_", "Open5Level",
     {18, 12, 9, 4, 9, 17, 19, 9, 17, 11, 17, 9, 11, 17, 16, 13, 11, 9, 17},
     "FsFsFFFFFsFFsFsssFF", "ssFsFFsFFsFFsFFFsFF"},
    {"SubLevel6", "View9", "Level_F_", "Open6Level",
     {15, 12, 3, 4, 16, 6, 7, 8, 17, 10, 9, 9, 17, 9, 11, 17, 9, 16, 16, 13, 9, 9},
     "ssssssssssssssssssssss", "ssssFsssssssssssssssss"},
}};
// clang-format on

}  // namespace lf
