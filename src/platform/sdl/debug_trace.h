#pragma once

#include "engine/log.h"
#include "engine/observer.h"

namespace lf::sdl {

// Writes touches, sounds and changes of screen to the debug log.
class DebugTrace : public Observer {
 public:
  void touched(TouchPhase phase, Vec2 /*location*/) override {
    if (phase != TouchPhase::Moved) logDebug("touch", phase == TouchPhase::Began ? "began" : "ended");
  }
  void soundPlayed(const std::string& file, bool /*loop*/) override { logDebug("sound", file.c_str()); }
  void sceneRequested(const std::string& name, const Transition& /*transition*/) override {
    logDebug("scene", name.c_str());
  }
};

}  // namespace lf::sdl
