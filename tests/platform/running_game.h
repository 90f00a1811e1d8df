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
  // The left button goes down and up; each returns when the game has noticed.
  void press(Vec2 point);
  void release();
  // Takes the mouse through the points, about one a frame.
  void moveAlong(const std::vector<Vec2>& points);

  // How often the game has logged the line.
  int timesLogged(const std::string& line) const;
  // How many sounds it has played whose names begin so.
  int timesPlayed(const std::string& start) const;
  // The screens that were asked for, in order.
  std::vector<std::string> screens() const;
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
  // Runs xdotool, and waits until the game has logged one more touch in that phase.
  void touch(const std::string& phase, const std::vector<std::string>& arguments);
  // xdotool's words for moving to a point of the layer, and then the others.
  std::vector<std::string> moveTo(Vec2 point, const std::vector<std::string>& others) const;
  // What follows the tag on each line that begins with it.
  std::vector<std::string> logged(const std::string& tag) const;

  Process program_;
};

}  // namespace lf
