#pragma once

#include <memory>

#include "engine/scene.h"

namespace lf {

// Screens know each other only by these.
enum class ScreenId {
  MainScreen,   // title
  LevelScreen,  // carousel of worlds
  SubLevel,     // the grids of worlds 1 to 6
  SubLevel2,
  SubLevel3,
  SubLevel4,
  SubLevel5,
  SubLevel6,
  View1,  // assembly
  View2,  // petrol station
  View3,  // car wash
  View4,  // house
  View5,  // park
  View6,  // bridge
  View7,  // school
  View8,  // water park
  View9,  // town
};

inline constexpr int kScreenCount = static_cast<int>(ScreenId::View9) + 1;

// The enumerator's own name, "View4" for instance.
const char* screenName(ScreenId id);

using ScreenFactory = std::unique_ptr<Scene> (*)(ScreenId);

// Called once by whoever puts the game together, before the first screen is asked for.
void setScreenFactory(ScreenFactory factory);
// Shows a new screen at once.
void openScreen(ScreenId id);
// Builds a screen from the game state as it is now.
std::unique_ptr<Scene> makeScreen(ScreenId id);

}  // namespace lf
