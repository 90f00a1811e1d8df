#pragma once

#include "engine/application.h"
#include "engine/engine.h"
#include "platform/sdl/debug_trace.h"
#include "platform/sdl/mixer.h"
#include "platform/sdl/renderer.h"

namespace lf::sdl {

// An engine in a desktop window, and the loop that drives it.
class DesktopHost {
 public:
  // Throws if there is no display.
  DesktopHost(const std::string& assetFolder, const std::string& settingsFile);

  // Opens the window, launches the application and returns when the window is closed.
  void run(Application& application);

 private:
  void playWhileShown();
  void restWhileMinimised();
  void handle(const SDL_Event& event);
  void handleButton(const SDL_MouseButtonEvent& button);
  void drawFrame();

  Window window_{Window::Kind::OnScreen};
  TextureCache textures_{window_};
  Renderer renderer_{window_, textures_};
  Mixer mixer_;
  Host noJava_;
  DebugTrace trace_;
  Engine engine_;
  DrawList frame_;
  bool closed_ = false;
};

}  // namespace lf::sdl
