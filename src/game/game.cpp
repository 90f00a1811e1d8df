#include "game/game.h"

#include "app/screen.h"

namespace lf {
namespace {

// The one place that knows every screen.
std::unique_ptr<Scene> buildScreen(ScreenId id) {
  switch (id) {
    default: return std::make_unique<Screen>(id);
  }
}

}  // namespace

void startGame() { setScreenFactory(buildScreen); }

}  // namespace lf
