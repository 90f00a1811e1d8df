/*
 * Turns the engine's clock frame by frame and puts the finger's touches into it. Waits and touches
 * all advance through `step`, so the hooks and the break-off test see each of their frames. An
 * engine has to be started before any of them is used.
 */
#include "support/rig.h"

#include <cmath>

#include "engine/random.h"

namespace lf {
namespace {

// Thrown by `step` to leave `act` from any depth. It has no base class, so a handler for
// `std::exception` doesn't catch it.
struct BrokenOff {};

long framesIn(double seconds) { return std::lround(seconds / toSeconds(director().frameTime())); }

}  // namespace

Rig::Rig() {
  // An engine may report a problem before it has a clock.
  log.clock = [this] { return engine_ ? now() : 0; };
}

void Rig::startEngine(const std::string& assetFolder) {
  engine_.reset();
  log.clear();
  speakers = {};
  seedRandom(engineSeed);
  engine_.emplace(
      Backends{fakeDisplay, *pictureStore, *audioDevice, fakeHost, assetFolder, settingsFile, platform},
      &log);
}

void Rig::step(int frames) {
  for (int i = 0; i < frames; ++i) {
    if (beforeFrame) beforeFrame();
    director().step();
    if (afterFrame) afterFrame();
    if (breakOff_ && breakOff_()) throw BrokenOff{};
  }
}

void Rig::wait(double seconds) { step(static_cast<int>(framesIn(seconds))); }

bool Rig::waitUntil(const std::function<bool()>& condition, double limit) {
  // The condition is tested before each frame and once after the last: a limit of two frames means
  // three tests, and a condition that already holds takes no time.
  for (long left = framesIn(limit); !condition(); --left) {
    if (left <= 0) return false;
    step();
  }
  return true;
}

void Rig::finishTransition() {
  waitUntil([] { return !director().inTransition(); });
}

void Rig::repeatUntil(const std::function<bool()>& done, const std::function<void()>& act) {
  if (done()) return;
  breakOff_ = done;
  try {
    while (true) act();
  } catch (const BrokenOff&) {
    breakOff_ = nullptr;
    // Lifts the finger directly, not through `release`, which would run one more frame.
    director().touches().release();
  } catch (...) {
    // A condition left behind would make a later `step` throw with nobody to catch it.
    breakOff_ = nullptr;
    throw;
  }
}

void Rig::press(Vec2 point) {
  director().touches().press(scene().toWorld(point));
  step();
}

void Rig::move(Vec2 point) {
  director().touches().move(scene().toWorld(point));
  step();
}

void Rig::release() {
  director().touches().release();
  step();
}

void Rig::cancel() {
  director().touches().cancel();
  step();
}

void Rig::tap(Vec2 point) {
  press(point);
  release();
}

void Rig::drag(Vec2 from, Vec2 to, int moves) {
  press(from);
  for (int i = 1; i <= moves; ++i) move(mix(from, to, static_cast<float>(i) / static_cast<float>(moves)));
  release();
}

DrawList Rig::frame() const {
  DrawList list;
  director().draw(list);
  return list;
}

}  // namespace lf
