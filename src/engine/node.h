#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/geometry.h"
#include "engine/timeline.h"
#include "engine/touch.h"

namespace lf {

class DrawList;

// An element of the scene tree. A parent owns its children; everything else holds plain pointers, or a
// Handle where the node may go first. A node's own coordinates start at its lower left corner.
class Node {
 public:
  Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node();

  // Where the anchor stands, in the parent's coordinates.
  Vec2 position() const { return position_; }
  void setPosition(Vec2 position) { position_ = position; }
  // A negative scale mirrors.
  Vec2 scale() const { return scale_; }
  void setScale(Vec2 scale) { scale_ = scale; }
  void setScale(float scale) { scale_ = {scale, scale}; }
  // Clockwise, in degrees.
  float rotation() const { return rotation_; }
  void setRotation(float degrees) { rotation_ = degrees; }
  // The turn about the vertical axis, in degrees; drawn as a squeeze.
  float yaw() const { return yaw_; }
  void setYaw(float degrees) { yaw_ = degrees; }
  // The point that the node is placed by, scales and turns about, in fractions of its size.
  Vec2 anchor() const { return anchor_; }
  void setAnchor(Vec2 anchor) { anchor_ = anchor; }
  Size contentSize() const { return contentSize_; }
  virtual void setContentSize(Size size) { contentSize_ = size; }
  // Passes to the children.
  bool visible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  // 0 to 255; does not pass to the children.
  int opacity() const { return opacity_; }
  void setOpacity(int opacity) { opacity_ = opacity; }
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  // Equal z draws in the order of adding; a negative z draws behind the parent.
  int zOrder() const { return zOrder_; }
  void setZOrder(int z);
  // Takes the place in the order of adding just before a sibling.
  void drawBehind(const Node* sibling);

  // Makes a child of the given type, at z 0.
  template <class Kind, class... Arguments>
  Kind* make(Arguments&&... arguments) {
    return addChild(std::make_unique<Kind>(std::forward<Arguments>(arguments)...));
  }
  // Takes a child over, at the z that it has.
  template <class Kind>
  Kind* addChild(std::unique_ptr<Kind> child) {
    Kind* added = child.get();
    adopt(std::move(child));
    return added;
  }
  // Stops the node and all below it. Its memory lasts until the end of the frame.
  void removeFromParent();
  // The first child with the tag, or null.
  Node* childByTag(int tag) const;
  Node* parent() const { return parent_; }
  // In drawing order.
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }

  virtual Transform toParentTransform() const;
  Transform toWorldTransform() const;
  Vec2 toWorld(Vec2 local) const { return toWorldTransform()(local); }
  Vec2 toLocal(Vec2 world) const { return toWorldTransform().inverse()(world); }
  // What the node covers in its own coordinates, without its children.
  virtual Rect localBounds() const { return {{}, contentSize_}; }
  // The same in its parent's coordinates.
  Rect boundingBox() const { return toParentTransform().bounds(localBounds()); }
  // Whether the bounding box holds a point of the parent's coordinates.
  bool contains(Vec2 point) const { return boundingBox().contains(point); }

  // Runs the actions one after another, beside whatever the node is doing already.
  template <std::convertible_to<Action>... Each>
  void run(Each... each) {
    actions_.start(*this, sequence(std::move(each)...));
  }
  // Runs an action as if it had started `time` ago.
  void runSince(Ticks time, Action action) { actions_.startSince(time, *this, std::move(action)); }
  void stopAllActions() { actions_.stopAll(); }
  bool hasActions() const { return !actions_.empty(); }

  // Calls the function after each interval. A name that is scheduled already starts afresh.
  void schedule(std::string name, float interval, std::function<void()> function);
  void scheduleOnce(std::string name, float seconds, std::function<void()> function);
  void unschedule(const std::string& name) { timers_.stop(name); }

  void setTouchListener(TouchListener listener);
  const TouchListener* touchListener() const { return touchListener_.get(); }

  // Cuts the node and its children off at its own edges.
  bool clips() const { return clips_; }
  void setClips(bool clips) { clips_ = clips; }

  // For the root: one frame for the whole tree. Own motion comes first, then actions, then scheduled calls.
  void updateTree(Ticks time);
  void drawTree(DrawList& list, const Transform& parentToWorld) const;

 protected:
  // The node's own motion, such as a skeleton's animation. It leaves the tree as it is.
  virtual void update(float /*seconds*/) {}
  virtual void draw(DrawList& /*list*/, const Transform& /*toWorld*/) const {}

 private:
  template <class Kind>
  friend class Handle;

  void adopt(std::unique_ptr<Node> child);
  void sortChildren();
  void retire();
  void beginFrame(float seconds, std::vector<Node*>& busy);

  Vec2 position_, scale_{1, 1}, anchor_;
  float rotation_ = 0, yaw_ = 0;
  Size contentSize_;
  bool visible_ = true, clips_ = false;
  int opacity_ = 255, tag_ = -1, zOrder_ = 0;

  Node* parent_ = nullptr;
  unsigned arrival_ = 0, arrivals_ = 0;  // the node's place in the order of adding, and its children's count
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Node>> removed_;  // in the root: what has left the tree during this frame
  std::shared_ptr<const bool> alive_;

  Timeline actions_, timers_;
  std::unique_ptr<TouchListener> touchListener_;
};

// A pointer that turns null when its node is removed or destroyed.
template <class Kind>
class Handle {
 public:
  Handle() = default;
  explicit Handle(Kind* node) : node_(node), alive_(static_cast<const Node*>(node)->alive_) {}

  Kind* get() const { return alive_.expired() ? nullptr : node_; }

 private:
  Kind* node_ = nullptr;
  std::weak_ptr<const bool> alive_;
};

}  // namespace lf
