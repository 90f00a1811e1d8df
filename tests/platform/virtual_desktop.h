#pragma once

#include "platform/process.h"
#include "platform/sdl/offscreen.h"

namespace lf {

// An X server of its own, 1280 x 768, with no window manager. All of this throws where it fails.
class VirtualDesktop {
 public:
  VirtualDesktop();

  // "DISPLAY=:N"
  std::string variable() const { return "DISPLAY=" + name_; }
  // Runs xdotool and returns the lines that it printed.
  std::vector<std::string> xdotool(std::vector<std::string> arguments) const;
  sdl::Screenshot screenshot() const;
  // Does what a window manager does when the window's close button is clicked.
  void askToClose(const std::string& window) const;

 private:
  Process server_;
  std::string name_;
};

}  // namespace lf
