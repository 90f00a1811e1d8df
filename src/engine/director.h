#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/backends.h"
#include "engine/scene.h"
#include "engine/touch_dispatcher.h"
#include "engine/transition.h"

namespace lf {

class Audio;

using SceneFactory = std::function<std::unique_ptr<Scene>()>;

// Runs one scene at a time, and two during a transition, in frames of a fixed length.
class Director {
 public:
  Director(Display& display, Audio& audio) : display_(display), audio_(audio) {}
  ~Director();

  // The design area is stretched to the whole display, x and y independently.
  void setDesignResolution(Size size) { designSize_ = size; }
  // The size of the world: the design resolution or, without one, the display's pixels.
  Size visibleSize() const { return designSize_ ? *designSize_ : display_.frameSize(); }

  void setFrameInterval(double seconds) { frameTime_ = toTicks(seconds); }
  Ticks frameTime() const { return frameTime_; }
  // Whether the host should show the frame rate.
  void setShowsFrameRate(bool shows) { showsFrameRate_ = shows; }
  bool showsFrameRate() const { return showsFrameRate_; }

  // While stopped, time stands still. Stopping cancels the touch under way.
  void stopAnimation();
  void startAnimation() { animating_ = true; }
  bool isAnimating() const { return animating_; }

  // Puts a new scene in place of whatever runs, at once. Not for use by a running scene.
  void runScene(const SceneFactory& make);
  // Builds the next scene and starts the transition to it. Does nothing during a transition.
  void replaceScene(const SceneFactory& make, Transition transition);
  bool inTransition() const { return incoming_.scene != nullptr; }
  // During a transition, the outgoing scene.
  Scene* runningScene() const { return running_.scene.get(); }
  Scene* incomingScene() const { return incoming_.scene.get(); }

  TouchDispatcher& touches() { return touches_; }
  void keyReleased(Key key);

  // One frame: touches, then the scenes' clocks, then the transition's.
  void step();
  // Game time since the start.
  Ticks now() const { return now_; }
  // Replaces the list's content by the present frame.
  void draw(DrawList& list) const;

 private:
  // A scene and the number under which its looping sounds are kept.
  struct Stage {
    std::unique_ptr<Scene> scene;
    unsigned owner = 0;
  };

  Stage build(const SceneFactory& make);
  void update(const Stage& stage);
  void release(Stage& stage);

  Display& display_;
  Audio& audio_;
  std::optional<Size> designSize_;
  Ticks frameTime_ = kTicksPerSecond / 60, now_ = 0;
  bool animating_ = true, showsFrameRate_ = false;
  TouchDispatcher touches_;
  Stage running_, incoming_;
  unsigned scenesBuilt_ = 0;
  Transition transition_;
  Ticks transitionTime_ = 0;
};

// The director of the running engine.
Director& director();

}  // namespace lf
