#pragma once

#include <map>
#include <string>

#include "app/game_state.h"
#include "app/navigation.h"
#include "support/rig.h"

namespace lf {

// Where the build puts the assets.
std::string builtAssetFolder();

// The whole game, headless, with its real assets.
class GameRig : public Rig {
 public:
  // Starts the game as a new process would, up to its title screen. May be called again for a fresh game.
  void launch(const std::string& assetFolder = builtAssetFolder());

  // Replaces the screen at once by a new one, built from the game state as it is.
  void open(ScreenId id) { openScreen(id); }
  // Sets the state with which a world's grid starts a sub-level and opens View1, View2, View3 or its site.
  void openSubLevel(int worldNumber, int subLevel, ScreenId id);
  void openSite(int worldNumber, int step);

  // During a transition, the outgoing screen.
  ScreenId screenId() const;
  // Runs until the screen asks for the next; false if it has not after `limit` seconds.
  bool waitUntilLeaving(double limit = 120);
};

// The globals that say where the player stands, by name.
const std::map<std::string, int*>& progressGlobals();
// Throws if there is no such screen.
ScreenId screenNamed(const std::string& name);

}  // namespace lf
