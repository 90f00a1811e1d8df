#pragma once

#include <string>

#include "engine/geometry.h"

namespace lf {

struct Transition;

enum class TouchPhase { Began, Moved, Ended };

// Hears what the engine does. Tests and the probe listen in; the game does not.
class Observer {
 public:
  virtual ~Observer() = default;
  // `location` is in world coordinates.
  virtual void touched(TouchPhase /*phase*/, Vec2 /*location*/) {}
  virtual void soundPlayed(const std::string& /*file*/, bool /*loop*/) {}
  // Set or queued.
  virtual void animationChosen(const std::string& /*skeleton*/, const std::string& /*name*/) {}
  virtual void sceneRequested(const std::string& /*name*/, const Transition& /*transition*/) {}
  // Once for each name. Prints the problem on standard error unless overridden.
  virtual void problem(const std::string& name, const std::string& reason);
};

}  // namespace lf
