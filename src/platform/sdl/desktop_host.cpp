/*
 * Drives the application from launch to the closing of the window. run alternates between
 * playWhileShown, which handles events, steps the director and draws, and restWhileMinimised,
 * which sleeps until an event comes. Both pass events to handle, whose closed_ flag ends the
 * loops.
 */
#include "platform/sdl/desktop_host.h"

#include <thread>
#include <utility>

#include "engine/director.h"
#include "platform/sdl/frame_clock.h"

namespace lf::sdl {

// The window, textures, mixer and host are declared before engine_, so they are built before it
// and destroyed after it.
DesktopHost::DesktopHost(const std::string& assetFolder, const std::string& settingsFile)
    : mixer_(assetFolder),
      engine_({window_, textures_, mixer_, noJava_, assetFolder, settingsFile}, &trace_) {}

void DesktopHost::run(Application& application) {
  // GL attributes count only for windows made after they are set, so this comes before open.
  application.chooseGLAttributes();
  window_.open("Lanternfold");
  SDL_StopTextInput();
  if (!application.launchingFinished()) throw std::runtime_error("the game could not start");
  drawFrame();

  // playWhileShown returns when the window is closed or minimised, so the body runs only for a
  // minimised one. Closing it in that state returns without resuming.
  for (playWhileShown(); !closed_; playWhileShown()) {
    application.enteredBackground();
    mixer_.pause();
    restWhileMinimised();
    if (closed_) return;
    mixer_.resume();
    application.returnedToForeground();
  }
}

void DesktopHost::playWhileShown() {
  using Clock = std::chrono::steady_clock;
  // A new clock for each spell on screen, so that time spent minimised is not owed as steps.
  FrameClock clock(FrameClock::Seconds(toSeconds(director().frameTime())));
  for (auto now = Clock::now(); !closed_ && !window_.isMinimised();) {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    // Stores the new time and hands back the old one, so no time is lost between rounds.
    const auto before = std::exchange(now, Clock::now());
    // May be 0, or several after a delay, in which case one frame is drawn for all the steps.
    const int steps = clock.advance(now - before);
    for (int step = 0; step < steps; ++step) director().step();
    if (steps > 0) {
      drawFrame();
    } else {
      // With no step due, less than one is owed: at a step of 20 ms and 0.4 owed, this sleeps 12
      // ms.
      std::this_thread::sleep_for(clock.untilNextStep());
    }
  }
}

void DesktopHost::restWhileMinimised() {
  for (SDL_Event event; !closed_ && window_.isMinimised();) {
    if (!SDL_WaitEvent(&event)) fail();
    handle(event);
  }
}

// SDL reports the first finger on a touch screen as the left mouse button, so one path serves both.
void DesktopHost::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: closed_ = true; break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: handleButton(event.button); break;
    case SDL_MOUSEMOTION:
      director().touches().move(window_.toWorld(event.motion.x, event.motion.y, director().visibleSize()));
      break;
    case SDL_KEYUP:
      if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
        director().keyReleased(Key::Back);
      }
      break;
    case SDL_WINDOWEVENT:
      // The release may go to another window, which would leave the touch held down.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) director().touches().cancel();
      break;
    default: break;
  }
}

void DesktopHost::handleButton(const SDL_MouseButtonEvent& button) {
  if (button.button != SDL_BUTTON_LEFT) return;
  if (button.state == SDL_PRESSED) {
    director().touches().press(window_.toWorld(button.x, button.y, director().visibleSize()));
  } else {
    director().touches().release();
  }
}

void DesktopHost::drawFrame() {
  // The director fills the list first; the renderer then draws it and shows the result.
  director().draw(frame_);
  renderer_.draw(frame_);
  renderer_.present();
}

}  // namespace lf::sdl
