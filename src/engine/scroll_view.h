#pragma once

#include "engine/node.h"

namespace lf {

// A window, placed by its lower left corner, on a container that slides along one axis. It starts at the
// container's top left, bounces at the ends and shows a scroll bar while it moves.
class ScrollView : public Node {
 public:
  enum class Direction { Horizontal, Vertical };

  // The container is never smaller than the view.
  ScrollView(Direction direction, Size view, Size container);

  // What scrolls is added to this.
  Node* container() const { return container_; }

  // While its touch is off the view neither moves with a finger nor swallows it; its buttons still answer.
  bool touchEnabled() const { return touchEnabled_; }
  void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
  // Whether the touch under way has gone far enough to be a drag.
  bool isDragged() const { return dragged_; }

  // 0 is the left or top end, 100 the other; a bounce goes beyond them.
  float percent() const;
  void jumpToPercent(float percent);
  // Slows down towards the end. A drag cancels it.
  void scrollToPercent(float percent, float seconds);

 protected:
  void update(float seconds) override;

 private:
  class Bar;

  bool began(const Touch& touch);
  void moved(const Touch& touch);
  void ended();

  // Offsets are measured along the axis, from the left or top end.
  float along(Vec2 offset) const;
  float range() const;
  float withinEnds(float offset) const;
  void setOffset(float offset);
  void glideTo(float offset, float seconds);

  Direction direction_;
  Node* container_;
  Bar* bar_;
  float offset_ = 0;
  bool touchEnabled_ = true, dragged_ = false;
  Vec2 touchStart_;
  float speed_ = 0, offsetLastFrame_ = 0;  // of a drag, in units a second
};

}  // namespace lf
