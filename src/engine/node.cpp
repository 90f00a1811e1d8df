/*
 * Keeps the scene tree in drawing order, places its nodes and runs their frames. A frame lists the
 * busy nodes, then advances their actions, then their timers. Removed nodes wait in the root until
 * the frame ends, so the plain pointers in that list stay valid while callbacks change the tree.
 */
#include "engine/node.h"

#include <algorithm>

#include "engine/actions.h"
#include "engine/draw_list.h"

namespace lf {
namespace {

bool drawsBefore(int z, unsigned arrival, int otherZ, unsigned otherArrival) {
  return z != otherZ ? z < otherZ : arrival < otherArrival;
}

}  // namespace

// Only the lifetime of this flag counts, not its value: handles watch for it to expire.
Node::Node() : alive_(std::make_shared<bool>()) {}
Node::~Node() = default;

void Node::setZOrder(int z) {
  zOrder_ = z;
  if (parent_) parent_->sortChildren();
}

void Node::drawBehind(const Node* sibling) {
  // Needs a parent shared with the sibling. With arrivals 0, 1, 2, moving the node at 1 behind the
  // one at 0 shifts them to 1, 2, 3 and then gives the node 0. The parent's counter must grow too,
  // or the next child would also get 3.
  const unsigned place = sibling->arrival_;
  for (auto& child : parent_->children_) child->arrival_ += child->arrival_ >= place ? 1 : 0;
  ++parent_->arrivals_;
  arrival_ = place;
  parent_->sortChildren();
}

void Node::adopt(std::unique_ptr<Node> child) {
  child->parent_ = this;
  child->arrival_ = arrivals_++;
  children_.push_back(std::move(child));
  sortChildren();
}

void Node::sortChildren() {
  const auto inOrder = [](const auto& a, const auto& b) {
    return drawsBefore(a->zOrder_, a->arrival_, b->zOrder_, b->arrival_);
  };
  if (!std::ranges::is_sorted(children_, inOrder)) std::ranges::sort(children_, inOrder);
}

void Node::removeFromParent() {
  if (!parent_) return;
  Node* root = parent_;
  while (root->parent_) root = root->parent_;

  auto& siblings = parent_->children_;
  const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  // Ownership moves to the root before the emptied slot is erased; erasing first would destroy the
  // node while its own method runs.
  root->removed_.push_back(std::move(*self));
  siblings.erase(self);
  parent_ = nullptr;
  retire();
}

void Node::retire() {
  actions_.stopAll();
  timers_.stopAll();
  // Handles turn null here, although the memory lasts until the root clears its list.
  alive_.reset();
  for (auto& child : children_) child->retire();
}

Node* Node::childByTag(int tag) const {
  const auto child = std::ranges::find(children_, tag, &Node::tag_);
  return child == children_.end() ? nullptr : child->get();
}

Transform Node::toParentTransform() const {
  Transform placed = Transform::placement(position_, rotation_, scale_);
  if (yaw_ != 0) placed.xAxis = placed.xAxis * std::cos(radians(yaw_));
  // Shifts the origin so that the anchor lands on the position, after the yaw so that the squeeze
  // is about the anchor too. A node of 100 by 40, anchored at its middle and placed at (200, 100),
  // starts at (150, 80).
  placed.origin = placed({-anchor_.x * contentSize_.width, -anchor_.y * contentSize_.height});
  return placed;
}

Transform Node::toWorldTransform() const {
  return parent_ ? parent_->toWorldTransform() * toParentTransform() : toParentTransform();
}

void Node::schedule(std::string name, float interval, std::function<void()> function) {
  timers_.start(*this, forever(delay(interval), std::move(function)), std::move(name));
}

void Node::scheduleOnce(std::string name, float seconds, std::function<void()> function) {
  timers_.start(*this, sequence(delay(seconds), std::move(function)), std::move(name));
}

void Node::setTouchListener(TouchListener listener) {
  touchListener_ = std::make_unique<TouchListener>(std::move(listener));
}

void Node::updateTree(Ticks time) {
  // Callbacks may rebuild the tree, so the nodes with work to do are listed before any of them runs.
  std::vector<Node*> busy;
  beginFrame(static_cast<float>(toSeconds(time)), busy);
  for (Node* node : busy) node->actions_.advance(time);
  for (Node* node : busy) node->timers_.advance(time);
  removed_.clear();
}

void Node::beginFrame(float seconds, std::vector<Node*>& busy) {
  update(seconds);
  // Both calls stand outside the condition, so that a true first result does not skip the second.
  const bool acts = actions_.beginFrame(), waits = timers_.beginFrame();
  if (acts || waits) busy.push_back(this);
  for (auto& child : children_) child->beginFrame(seconds, busy);
}

void Node::drawTree(DrawList& list, const Transform& parentToWorld) const {
  if (!visible_) return;
  const Transform toWorld = parentToWorld * toParentTransform();
  const auto drawAll = [&] {
    // One iterator serves both loops: children are sorted by z, so the second starts at the first
    // child that is not negative.
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->zOrder_ < 0; ++child) (*child)->drawTree(list, toWorld);
    draw(list, toWorld);
    for (; child != children_.end(); ++child) (*child)->drawTree(list, toWorld);
  };
  if (clips_) {
    list.clipped(toWorld.bounds(localBounds()), drawAll);
  } else {
    drawAll();
  }
}

}  // namespace lf
