/*
 * Connects the engine to the game's screens. startGame() registers buildScreen() as the factory
 * and then creates the application delegate, which lives in a global here. From then on a screen
 * is named by its ScreenId, and the factory makes a new scene for each request.
 */
#include "game/game.h"

#include "app/app_delegate.h"
#include "app/screen.h"
#include "app/sprite_helper.h"
#include "engine/log.h"
#include "menus/level_screen.h"
#include "menus/main_screen.h"
#include "menus/sub_level.h"
#include "scenes/sites.h"
#include "scenes/vehicle/view1.h"
#include "scenes/vehicle/view2.h"
#include "scenes/vehicle/view3.h"

namespace lf {
namespace {

std::unique_ptr<AppDelegate> appDelegate;

// The one place that knows every screen.
std::unique_ptr<Scene> buildScreen(ScreenId id) {
  // Runs on every build, before the constructor of the requested screen.
  SH.preload();
  switch (id) {
    case ScreenId::MainScreen: return std::make_unique<MainScreen>();
    case ScreenId::LevelScreen: return std::make_unique<LevelScreen>();
    // The six SubLevel ids share one class and differ only in the world passed in, from 1 to 6.
    case ScreenId::SubLevel: return std::make_unique<SubLevel>(world(1));
    case ScreenId::SubLevel2: return std::make_unique<SubLevel>(world(2));
    case ScreenId::SubLevel3: return std::make_unique<SubLevel>(world(3));
    case ScreenId::SubLevel4: return std::make_unique<SubLevel>(world(4));
    case ScreenId::SubLevel5: return std::make_unique<SubLevel>(world(5));
    case ScreenId::SubLevel6: return std::make_unique<SubLevel>(world(6));
    case ScreenId::View1: return std::make_unique<View1>();
    case ScreenId::View2: return std::make_unique<View2>();
    case ScreenId::View3: return std::make_unique<View3>();
    case ScreenId::View4: return std::make_unique<View4>();
    case ScreenId::View5: return std::make_unique<View5>();
    case ScreenId::View6: return std::make_unique<View6>();
    case ScreenId::View7: return std::make_unique<View7>();
    case ScreenId::View8: return std::make_unique<View8>();
    case ScreenId::View9: return std::make_unique<View9>();
  }
  // Reached only by a value that matches no case; the caller then receives null.
  return nullptr;
}

}  // namespace

void startGame() {
  logDebug("main", __func__);
  // Comes first so that the factory is already in place when the delegate's constructor runs.
  setScreenFactory(buildScreen);
  appDelegate = std::make_unique<AppDelegate>();
}

}  // namespace lf
