#pragma once

#include <vector>

#include "engine/node.h"
#include "engine/observer.h"

namespace lf {

// Collects what the one finger does between frames and hands it to the listeners of a node tree.
class TouchDispatcher {
 public:
  // Locations are in world coordinates. A phase that cannot follow the one before is ignored.
  void press(Vec2 location);
  void move(Vec2 location);
  void release();
  // The system has taken the touch away; it arrives as a release.
  void cancel();
  bool isDown() const { return down_; }

  // Delivers what has been collected, but at most one move. `target` names the tree that takes touches, or
  // null while none does; it is asked anew for each listener, since any of them may change the scene.
  void deliver(const std::function<Node*()>& target);
  // The touch under way, if any, reaches nobody from here on.
  void dropClaims() { claims_.clear(); }

 private:
  struct Event {
    TouchPhase phase;
    Touch touch;
  };

  void end(bool cancelled);
  void begin(const Touch& touch, const std::function<Node*()>& target);
  void follow(const Event& event, const std::function<Node*()>& target);

  bool down_ = false;
  Vec2 location_;
  std::vector<Event> queue_;
  std::vector<Handle<Node>> claims_;
};

}  // namespace lf
