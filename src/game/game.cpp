#include "game/game.h"

#include "app/app_delegate.h"
#include "app/screen.h"
#include "engine/log.h"

namespace lf {
namespace {

std::unique_ptr<AppDelegate> appDelegate;

// The one place that knows every screen.
std::unique_ptr<Scene> buildScreen(ScreenId id) {
  switch (id) {
    default: return std::make_unique<Screen>(id);
  }
}

}  // namespace

void startGame() {
  logDebug("main", __func__);
  setScreenFactory(buildScreen);
  appDelegate = std::make_unique<AppDelegate>();
}

}  // namespace lf
