/*
 * Keeps one constant table of what sets the worlds apart and looks a row up by number. The rows
 * are built on the first call and handed out by reference after that. Each row points to its own
 * global in the game state, so progress can be changed through it although the table is const.
 */
#include "app/worlds.h"

#include <array>

#include "app/game_state.h"

namespace lf {

// The length of `vehicles` decides how many sub-levels a world has, and `scrollPercentages` needs
// half as many entries, rounded up: the first row has 20 and 10, the second 17 and 9. Change both
// lists together when a sub-level is added or removed.
const World& world(int number) {
  // clang-format off
  static const std::array<World, kWorldCount> kWorlds{{
      {ScreenId::SubLevel, ScreenId::View4, "SubLvl%d.png", "UI_Home.png", "Level_A_%d", &OpenLevel,
       {0, 11, 22, 33, 44.3, 55.5, 67, 78, 89, 100},
       {1, 2, 3, 4, 16, 6, 7, 8, 9, 10, 9, 9, 11, 9, 9, 9, 17, 17, 17, 9}},
      {ScreenId::SubLevel2, ScreenId::View5, "SL2_Lvl%d.png", "UI_Level.png", "Level_B_%d", &Open2Level,
       {0, 12.9, 26.5, 40, 53.6, 66.8, 80.2, 94, 100},
       {15, 12, 3, 4, 16, 9, 13, 17, 9, 17, 9, 16, 17, 16, 9, 9, 9}},
      {ScreenId::SubLevel3, ScreenId::View6, "Sub3Lvl%d.png", "UI_Level.png", "Level_C_%d", &Open3Level,
       {0, 12.5, 24.7, 37.3, 50.3, 63, 75.5, 88, 100},
       {2, 14, 4, 9, 9, 10, 11, 9, 9, 10, 16, 13, 9, 17, 9, 17, 11, 4}},
      {ScreenId::SubLevel4, ScreenId::View7, "Sub4Lvl%d.png", "UI_Level.png", "Level_D_%d", &Open4Level,
       {0, 12.5, 24.7, 37.3, 50.3, 63, 75.5, 88, 100},
       {15, 12, 3, 4, 16, 6, 7, 8, 9, 10, 9, 11, 9, 9, 17, 9, 9, 17}},
      {ScreenId::SubLevel5, ScreenId::View8, "Sub5Lvl%d.png", "UI_Home.png", "Level_E_%d", &Open5Level,
       {0, 11, 23, 35, 47.3, 58.5, 71, 83, 95, 100},
       {18, 12, 9, 4, 9, 17, 19, 9, 17, 11, 17, 9, 11, 17, 16, 13, 11, 9, 17}},
      {ScreenId::SubLevel6, ScreenId::View9, "Sub6Lvl%d.png", "UI_Home.png", "Level_F_%d", &Open6Level,
       {0, 9.7, 20, 29.8, 40, 50, 60, 70.3, 80.3, 90.3, 100},
       {15, 12, 3, 4, 16, 6, 7, 8, 17, 10, 9, 9, 17, 9, 11, 17, 9, 16, 16, 13, 9, 9}},
  }};
  // clang-format on
  return number >= 1 && number <= kWorldCount ? kWorlds[number - 1] : kWorlds.back();
}

}  // namespace lf
