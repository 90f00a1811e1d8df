#include "engine/scroll_view.h"

#include <algorithm>

#include "engine/actions.h"
#include "engine/draw_list.h"

namespace lf {
namespace {

constexpr float kTapSlack = 20;          // a small child's tap wanders this far
constexpr float kOverPull = 0.5;         // beyond an end, the content follows the finger by this share
constexpr float kCoastSeconds = 1;       // of the glide after a drag
constexpr float kBounceSeconds = 0.5;    // of the way back from beyond an end
constexpr float kLongestOvershoot = 80;  // of a glide that runs into an end
constexpr float kSpeedSmoothing = 0.4;   // the newest frame's share in the speed of a drag
constexpr float kSlowingPower = 5;       // also a glide's first speed as a multiple of its mean speed

float slowingDown(float t) { return 1 - std::pow(1 - t, kSlowingPower); }

}  // namespace

// Shows which part of the container is in view, and fades when that stops changing.
class ScrollView::Bar : public Node {
 public:
  Bar() { setOpacity(0); }

  void follow(const ScrollView& view) {
    constexpr float kThickness = 6;
    const auto [width, height] = view.contentSize();
    const bool horizontal = view.direction_ == Direction::Horizontal;
    const float track = horizontal ? width : height;
    const float length = track * track / (track + view.range());
    const float start = (track - length) * std::clamp(view.percent() / 100, 0.f, 1.f);
    setContentSize(horizontal ? Size{length, kThickness} : Size{kThickness, length});
    setPosition(horizontal ? Vec2{start, 0} : Vec2{width - kThickness, height - start - length});
    setOpacity(140);
    stopAllActions();
    run(delay(0.2), fadeOut(0.3));
  }

 protected:
  void draw(DrawList& list, const Transform& toWorld) const override {
    list.add(nullptr, toWorld, localBounds(), {.a = static_cast<std::uint8_t>(opacity())});
  }
};

ScrollView::ScrollView(Direction direction, Size view, Size container)
    : direction_(direction), container_(make<Node>()), bar_(make<Bar>()) {
  setContentSize(view);
  setClips(true);
  container_->setContentSize(
      {std::max(container.width, view.width), std::max(container.height, view.height)});
  setOffset(0);
  setTouchListener({
      .began = [this](const Touch& touch) { return began(touch); },
      .moved = [this](const Touch& touch) { moved(touch); },
      .ended = [this](const Touch&) { ended(); },
  });
}

float ScrollView::percent() const { return range() > 0 ? offset_ / range() * 100 : 0; }

void ScrollView::jumpToPercent(float percent) {
  container_->stopAllActions();
  setOffset(range() * percent / 100);
}

void ScrollView::scrollToPercent(float percent, float seconds) { glideTo(range() * percent / 100, seconds); }

void ScrollView::update(float seconds) {
  speed_ = dragged_ ? mix(speed_, (offset_ - offsetLastFrame_) / seconds, kSpeedSmoothing) : 0;
  offsetLastFrame_ = offset_;
}

bool ScrollView::began(const Touch& touch) {
  touchStart_ = toLocal(touch.location);
  dragged_ = false;
  return touchEnabled_;
}

void ScrollView::moved(const Touch& touch) {
  const Vec2 point = toLocal(touch.location);
  if (!touchEnabled_ || (!dragged_ && std::abs(along(point - touchStart_)) < kTapSlack)) return;
  const float pull = along(point - (dragged_ ? toLocal(touch.previous) : touchStart_));
  dragged_ = true;
  container_->stopAllActions();
  setOffset(offset_ + pull * (offset_ == withinEnds(offset_) ? 1 : kOverPull));
}

void ScrollView::ended() {
  if (!dragged_) return;
  dragged_ = false;
  if (offset_ != withinEnds(offset_)) return glideTo(withinEnds(offset_), kBounceSeconds);

  const float coast = speed_ * kCoastSeconds / kSlowingPower;
  const float rest = std::clamp(offset_ + coast, -kLongestOvershoot, range() + kLongestOvershoot);
  if (rest == withinEnds(rest)) return glideTo(rest, kCoastSeconds);
  // A glide that an end cuts short is over sooner, so that it still sets off at the finger's speed.
  const float seconds = kCoastSeconds * (rest - offset_) / coast;
  glideTo(rest, seconds);
  container_->run(delay(seconds), [this, rest] { glideTo(withinEnds(rest), kBounceSeconds); });
}

float ScrollView::along(Vec2 offset) const {
  return direction_ == Direction::Horizontal ? -offset.x : offset.y;
}

float ScrollView::range() const {
  const Size inner = container_->contentSize();
  return along({contentSize().width - inner.width, inner.height - contentSize().height});
}

float ScrollView::withinEnds(float offset) const { return std::clamp(offset, 0.f, range()); }

void ScrollView::setOffset(float offset) {
  const bool moves = offset != offset_;
  offset_ = offset;
  const float top = contentSize().height - container_->contentSize().height;
  container_->setPosition(direction_ == Direction::Horizontal ? Vec2{-offset, top} : Vec2{0, top + offset});
  if (moves) bar_->follow(*this);
}

void ScrollView::glideTo(float offset, float seconds) {
  container_->stopAllActions();
  container_->run(tween(seconds, slowingDown, [this, offset](Node&) -> Writer {
    return [this, from = offset_, offset](float t) { setOffset(mix(from, offset, t)); };
  }));
}

}  // namespace lf
