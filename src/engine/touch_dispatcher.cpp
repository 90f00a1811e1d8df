/*
 * Queues the phases of a single touch as they occur and hands them out when deliver() is called. A
 * press gathers the listeners under it and offers them the touch from the front; those that accept
 * are kept as claims, and later phases go to these alone. Nodes are held by handle and the target
 * is asked again between calls, because a listener may change the scene.
 */
#include "engine/touch_dispatcher.h"

#include "engine/engine.h"

namespace lf {
namespace {

// Lists, from back to front, the listeners that are shown and not clipped away at `location`.
void collectListeners(Node& node, Vec2 location, std::vector<Handle<Node>>& listeners) {
  if (!node.visible() || (node.clips() && !node.localBounds().contains(node.toLocal(location)))) return;
  const auto& children = node.children();
  auto child = children.begin();
  // Follows the drawing order: children with a negative zOrder lie behind their parent, the others
  // in front. The loop relies on children being sorted by zOrder.
  for (; child != children.end() && (*child)->zOrder() < 0; ++child)
    collectListeners(**child, location, listeners);
  if (node.touchListener()) listeners.emplace_back(&node);
  for (; child != children.end(); ++child) collectListeners(**child, location, listeners);
}

}  // namespace

void TouchDispatcher::press(Vec2 location) {
  if (down_) return;
  down_ = true;
  location_ = location;
  queue_.push_back({TouchPhase::Began, {location, location}});
}

void TouchDispatcher::move(Vec2 location) {
  if (!down_ || location == location_) return;
  if (!queue_.empty() && queue_.back().phase == TouchPhase::Moved) {
    // Joins moves that are still waiting but keeps the first one's previous location: from 0 to 5
    // and then to 9 arrives as one move from 0 to 9.
    queue_.back().touch.location = location;
  } else {
    queue_.push_back({TouchPhase::Moved, {location, location_}});
  }
  location_ = location;
}

void TouchDispatcher::release() { end(false); }

void TouchDispatcher::cancel() { end(true); }

void TouchDispatcher::end(bool cancelled) {
  if (!down_) return;
  down_ = false;
  queue_.push_back({TouchPhase::Ended, {location_, location_, cancelled}});
}

void TouchDispatcher::deliver(const std::function<Node*()>& target) {
  bool moved = false;
  // Stops before a second move, which waits for the next call. A press or release still goes out
  // in the same call as a move.
  while (!queue_.empty() && !(moved && queue_.front().phase == TouchPhase::Moved)) {
    // Copied and removed before any listener runs, so the queue may change during the calls.
    const Event event = queue_.front();
    queue_.erase(queue_.begin());
    moved |= event.phase == TouchPhase::Moved;
    observer().touched(event.phase, event.touch.location);
    if (event.phase == TouchPhase::Began) {
      begin(event.touch, target);
    } else {
      follow(event, target);
    }
  }
}

void TouchDispatcher::begin(const Touch& touch, const std::function<Node*()>& target) {
  claims_.clear();
  std::vector<Handle<Node>> listeners;
  if (Node* root = target()) collectListeners(*root, touch.location, listeners);
  while (!listeners.empty() && target()) {
    // The list runs from back to front, so its last element is the frontmost.
    const Handle<Node> handle = listeners.back();
    listeners.pop_back();
    const Node* node = handle.get();
    if (!node || !node->touchListener()->began(touch)) continue;
    // If accepting the touch left no target, nothing is claimed and the later phases go nowhere.
    if (target()) claims_.push_back(handle);
    if (node->touchListener()->swallows) return;
  }
}

void TouchDispatcher::follow(const Event& event, const std::function<Node*()>& target) {
  // Iterates over a copy, since a handler may clear the claims through dropClaims().
  const std::vector<Handle<Node>> claims = claims_;
  if (event.phase == TouchPhase::Ended) claims_.clear();
  for (const Handle<Node>& claim : claims) {
    const Node* node = claim.get();
    if (!node || !target()) continue;
    const TouchListener& listener = *node->touchListener();
    const auto& handler = event.phase == TouchPhase::Moved ? listener.moved : listener.ended;
    if (handler) handler(event.touch);
  }
}

}  // namespace lf
