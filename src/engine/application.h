#pragma once

namespace lf {

// The game as its host sees it. The newest one that exists receives the life-cycle events.
class Application {
 public:
  Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  virtual ~Application();

  // Null before the game has made one.
  static Application* current();

  // The host is ready: time to run the first scene.
  virtual bool launchingFinished() = 0;
  virtual void enteredBackground() = 0;
  virtual void returnedToForeground() = 0;
  // Asked before the view exists.
  virtual void chooseGLAttributes() = 0;
};

}  // namespace lf
