/*
 * Sets up the display, design resolution and music at launch, opens the title screen, and stops or
 * restarts animation as the application leaves or returns.
 */
#include "app/app_delegate.h"

#include "app/game_state.h"
#include "app/navigation.h"
#include "app/rating.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/engine.h"

namespace lf {
namespace {

// A square screen gets none.
void chooseDesignResolution() {
  // Picks the orientation, not the exact shape: 1920 by 1080 gets 1024 by 768, and 1080 by 1920
  // gets 768 by 1024.
  const auto [width, height] = director().visibleSize();
  if (width > height) director().setDesignResolution({1024, 768});
  if (height > width) director().setDesignResolution({768, 1024});
}

}  // namespace

bool AppDelegate::launchingFinished() {
  if (!display().isOpen()) display().open("Lanternfold");
  director().setShowsFrameRate(false);
  director().setFrameInterval(1.0 / 60);
  // Reads the visible size, so it comes after the display is open.
  chooseDesignResolution();
  // On other platforms the flag keeps its value.
  if (targetPlatform() == Platform::Android || targetPlatform() == Platform::IPhone) iPhone5 = true;
  audio().playMusic("BGSFX.mp3", true);
  rememberFirstStart();
  openScreen(ScreenId::MainScreen);
  return true;
}

void AppDelegate::enteredBackground() { director().stopAnimation(); }

void AppDelegate::returnedToForeground() { director().startAnimation(); }

void AppDelegate::chooseGLAttributes() {
  display().setGLAttributes(
      {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .multisampling = 0});
}

}  // namespace lf
