#pragma once

#include "platform/recording.h"
#include "platform/virtual_desktop.h"

namespace lf {

// The real program in a real window, with settings of its own, watched through its debug log.
class RunningGame {
 public:
  // Returns when the first screen has been built.
  explicit RunningGame(const std::string& soundDriver = "disk");

  // Clicks at a point of the screen's layer and returns when the game has dealt with the click.
  void click(Vec2 point);
  // How often the game has logged the line.
  int timesLogged(const std::string& line) const;
  // The screen that was last asked for.
  std::string screen() const;
  // What it has printed apart from the debug log.
  std::vector<std::string> complaints() const;
  // Closes the window and returns the program's exit status.
  std::optional<int> close();

  TempFolder home;
  Recording sound{home.path("sound.raw")};
  VirtualDesktop desktop;
  std::string window;  // its id, for xdotool

 private:
  Process program_;
};

}  // namespace lf
