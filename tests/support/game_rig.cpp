/*
 * Starts the whole game in the test's process and puts it on a chosen screen. Progress lives in
 * global variables, which launch resets and openSubLevel sets before the screen is built from
 * them. The current screen is known by its scene's name, which screenNamed turns back into an id.
 */
#include "support/game_rig.h"

#include <stdexcept>

#include "app/worlds.h"
#include "engine/application.h"
#include "game/game.h"

namespace lf {
namespace {

// Globals outlive an engine, so without this a second launch would begin with the progress of the
// first.
void resetGameState() {
  for (const auto& [name, global] : progressGlobals()) *global = 1;
  iPhone5 = true;
  ToolPosI5 = 0;
  MUSIC = 1;
}

}  // namespace

void GameRig::launch(const std::string& assetFolder) {
  startEngine(assetFolder);
  resetGameState();
  startGame();
  Application::current()->chooseGLAttributes();
  Application::current()->launchingFinished();
}

void GameRig::openSubLevel(int worldNumber, int subLevel, ScreenId id) {
  MainLOpen = worldNumber;
  LEVEL_NO = subLevel;
  // On a site this is the step itself: openSite(2, 3) gives MainLOpen 2, LEVEL_NO 3 and RSCENENO
  // 3.
  RSCENENO = id == world(worldNumber).site ? subLevel : world(worldNumber).vehicle(subLevel);
  open(id);
}

void GameRig::openSite(int worldNumber, int step) {
  openSubLevel(worldNumber, step, world(worldNumber).site);
}

ScreenId GameRig::screenId() const { return screenNamed(scene().name()); }

bool GameRig::waitUntilLeaving(double limit) {
  return waitUntil([] { return director().inTransition(); }, limit);
}

std::string builtAssetFolder() { return LANTERNFOLD_ASSET_FOLDER; }

const std::map<std::string, int*>& progressGlobals() {
  static const std::map<std::string, int*> kGlobals{
      {"MainLOpen", &MainLOpen},   {"LEVEL_NO", &LEVEL_NO},     {"RSCENENO", &RSCENENO},
      {"OpenLevel", &OpenLevel},   {"Open2Level", &Open2Level}, {"Open3Level", &Open3Level},
      {"Open4Level", &Open4Level}, {"Open5Level", &Open5Level}, {"Open6Level", &Open6Level}};
  return kGlobals;
}

ScreenId screenNamed(const std::string& name) {
  for (int i = 0; i < kScreenCount; ++i) {
    if (name == screenName(ScreenId{i})) return ScreenId{i};
  }
  throw std::runtime_error("no screen is called " + name);
}

}  // namespace lf
