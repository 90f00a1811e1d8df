/*
 * Builds ready-made actions from two primitives, tweens and instant effects. A tween's starting
 * values are read when it starts, not when it is made. Moves add to the node's current position,
 * so several can run on one node and combine, while turning, scaling and fading write absolute
 * values, so the one that writes last wins.
 */
#include "engine/actions.h"

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/sprite.h"

namespace lf {
namespace {

constexpr float kOvershoot = 1.70158f;

// Sums of 256ths are exact in a float, so that moves which add up still end exactly where they should.
Vec2 snapped(Vec2 offset) { return {std::round(offset.x * 256) / 256, std::round(offset.y * 256) / 256}; }

// Carries the node by `offset` in an arc of `height`, on top of whatever else moves it meanwhile. If nothing
// does, it ends on `target`.
Writer travel(Node& node, Vec2 offset, Vec2 target, float height) {
  // `done` is the part of the way already applied, and each call adds only the difference: for an
  // offset of 100 with linear progress, t = 0.25 and then t = 0.5 add 25 each.
  return [=, &node, done = Vec2{}](float t) mutable {
    // The arc is 0 at both ends and reaches `height` halfway, where 4 * 0.5 * 0.5 = 1. The last
    // step uses the offset itself, unrounded.
    const Vec2 due = t == 1 ? offset : snapped(offset * t + Vec2{0, height * 4 * t * (1 - t)});
    const Vec2 position = node.position() + (due - done);
    // Only a gap as small as a rounding error is closed. A larger one comes from another move and
    // has to stay.
    node.setPosition(t == 1 && (position - target).length() < 0.01f ? target : position);
    done = due;
  };
}

Writer travelBy(Node& node, Vec2 offset, float height = 0) {
  return travel(node, offset, node.position() + offset, height);
}

Writer travelTo(Node& node, Vec2 target, float height = 0) {
  // The start may hold finer fractions, so it is rounded first to put the sums that follow on the
  // same grid.
  node.setPosition(snapped(node.position()));
  return travel(node, target - node.position(), target, height);
}

// Where an angle stands at progress t on the short way to `to`.
float shortWay(float from, float to, float t) {
  // The remainder lies between -180 and 180: from 350 to 10 the difference of -340 becomes 20, so
  // the node turns on through 360. The end stores `to` itself, which keeps angles from piling up.
  return t == 1 ? to : from + std::remainder(to - from, 360.f) * t;
}

}  // namespace

float linear(float t) { return t; }

// Negative at first, about -0.088 at t = 0.5, so a move draws back before it sets off.
float backIn(float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }

// backIn turned round: about 1.088 at t = 0.5, so a move passes its target and returns.
float backOut(float t) { return 1 - backIn(1 - t); }

float elasticOut(float t) {
  constexpr float kPeriod = 0.3f;
  // The cosine makes a full turn every 0.3 while the power of two dies away: 0 at the start, about
  // 1.35 at t = 0.15, 0.875 at t = 0.3. At t = 1 it would give about 1.0005, but a tween writes
  // exactly 1 there.
  return 1 - std::exp2(-10 * t) * std::cos(radians(360 * t / kPeriod));
}

Action delay(float seconds) {
  // The writer does nothing; only the duration counts, and time left over still passes to the next
  // step.
  return tween(seconds, linear, [](Node&) { return [](float) {}; });
}

Action moveBy(Vec2 offset, float seconds, Ease ease) {
  return tween(seconds, ease, [=](Node& node) { return travelBy(node, offset); });
}

Action moveTo(Vec2 target, float seconds, Ease ease) {
  return tween(seconds, ease, [=](Node& node) { return travelTo(node, target); });
}

Action jumpBy(Vec2 offset, float height, float seconds) {
  return tween(seconds, linear, [=](Node& node) { return travelBy(node, offset, height); });
}

Action jumpTo(Vec2 target, float height, float seconds) {
  return tween(seconds, linear, [=](Node& node) { return travelTo(node, target, height); });
}

Action place(Vec2 position) {
  return instantly([=](Node& node) { node.setPosition(position); });
}

Action rotateBy(float degrees, float seconds) {
  return tween(seconds, linear, [=](Node& node) {
    // The degrees are taken in full, so 720 makes two turns, where rotateTo would go the short
    // way.
    return [=, &node, from = node.rotation()](float t) { node.setRotation(from + degrees * t); };
  });
}

Action rotateTo(float degrees, float seconds) {
  return tween(seconds, linear, [=](Node& node) {
    return [=, &node, from = node.rotation()](float t) { node.setRotation(shortWay(from, degrees, t)); };
  });
}

Action rotate3dTo(float yaw, float seconds) {
  Action turn = tween(seconds, linear, [=](Node& node) {
    return [=, &node, from = node.yaw()](float t) { node.setYaw(shortWay(from, yaw, t)); };
  });
  // Any plain rotation is brought back to 0 in the same time, so the node ends upright.
  return together(std::move(turn), rotateTo(0, seconds));
}

Action scaleTo(float scale, float seconds, Ease ease) { return scaleTo({scale, scale}, seconds, ease); }

Action scaleTo(Vec2 scale, float seconds, Ease ease) {
  return tween(seconds, ease, [=](Node& node) {
    return [=, &node, from = node.scale()](float t) { node.setScale(mix(from, scale, t)); };
  });
}

Action fadeTo(int opacity, float seconds) {
  return tween(seconds, linear, [=](Node& node) {
    // Rounding towards the start keeps the target for the last frame.
    return [=, &node, from = node.opacity()](float t) {
      // The cast drops the fraction: at t = 0.999 a fade from 0 to 255 stands at 254, and one from
      // 255 to 0 at 1.
      node.setOpacity(from + static_cast<int>(static_cast<double>(opacity - from) * t));
    };
  });
}

Action fadeIn(float seconds) { return fadeTo(255, seconds); }

Action fadeOut(float seconds) { return fadeTo(0, seconds); }

Action show() {
  return instantly([](Node& node) { node.setVisible(true); });
}

Action hide() {
  return instantly([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
  return instantly([](Node& node) { node.removeFromParent(); });
}

Action flipX(bool flipped) {
  // A cast to a reference, so running this on a node that is not a Sprite throws std::bad_cast.
  return instantly([=](Node& node) { dynamic_cast<Sprite&>(node).setFlippedX(flipped); });
}

Action changePicture(const std::string& file) {
  // Loaded now, so that the frame of the change has nothing to decode.
  const Picture* picture = &assets().picture(file);
  // Only a pointer is captured, so the picture has to outlive the action and its copies.
  return instantly([=](Node& node) { dynamic_cast<Sprite&>(node).setPicture(*picture); });
}

Action animate(const std::vector<std::string>& files, float secondsEach) {
  Actions frames;
  // All pictures are loaded while the list is built. The last one is held as long as the others,
  // so 4 pictures at 0.1 seconds take 0.4; an empty list ends at once.
  for (const std::string& file : files) frames.push_back(sequence(changePicture(file), delay(secondsEach)));
  return sequence(std::move(frames));
}

Action sound(std::string file) {
  // The lambda becomes an instant action, so a sequence goes straight on and does not wait for the
  // sound to end.
  return [file = std::move(file)] { audio().playEffect(file); };
}

}  // namespace lf
