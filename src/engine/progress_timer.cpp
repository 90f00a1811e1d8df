/*
 * Draws a cropped part of a sprite's picture in the matching part of the node, so the picture is
 * cut off rather than squeezed.
 */
#include "engine/progress_timer.h"

#include <algorithm>

#include "engine/actions.h"
#include "engine/draw_list.h"

namespace lf {

void ProgressTimer::setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.f, 100.f); }

void ProgressTimer::draw(DrawList& list, const Transform& toWorld) const {
  if (percentage_ == 0) return;
  // A change rate of 0 keeps the full extent on that axis, and 1 takes the percentage's share of
  // it.
  const Size shown{mix(1, percentage_ / 100, changeRate_.x), mix(1, percentage_ / 100, changeRate_.y)};
  // What is hidden is split by the midpoint: at 40 percent, midpoint 0.5 shows 0.3 to 0.7, and
  // midpoint 0 shows 0 to 0.4.
  const Rect source{{midpoint_.x * (1 - shown.width), midpoint_.y * (1 - shown.height)}, shown};
  const Transform toPixels = Transform::placement({}, 0, {contentSize().width, contentSize().height});
  list.add(picture(), toWorld, toPixels.bounds(source), {.a = static_cast<std::uint8_t>(opacity())}, source);
}

Action progressTo(float percentage, float seconds) {
  return tween(seconds, linear, [=](Node& node) {
    auto& timer = dynamic_cast<ProgressTimer&>(node);
    // The start is read when the tween meets its node, not when progressTo is called. The timer is
    // held by reference and must outlive the writer.
    return [=, &timer, from = timer.percentage()](float t) { timer.setPercentage(mix(from, percentage, t)); };
  });
}

}  // namespace lf
