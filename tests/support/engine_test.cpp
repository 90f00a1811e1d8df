/*
 * Sets up the bare engine for a test and formats values for its messages. The constructor writes
 * the files once and leaves the rest to restart, which a test may call again. The near checks
 * print both values through the stream operators below.
 */
#include "support/engine_test.h"

#include <array>

namespace lf {

void failOnProblems(EventLog& log) {
  for (const Event& problem : log.takeProblems()) {
    ADD_FAILURE() << "Unexpected problem with " << problem.name << ": " << problem.detail;
  }
}

EngineTest::EngineTest() {
  files.writePicture("box.png", {100, 50});
  files.writePicture("dot.png", {10, 10});
  files.writeSound("beep.wav");
  files.writeSound("hum.wav");
  restart();
}

void EngineTest::restart() {
  startEngine(files.path());
  director().setDesignResolution({1024, 768});
  director().runScene([] { return std::make_unique<Scene>("First"); });
  // Drops the events of the start itself, while a problem reported meanwhile stays to be taken.
  log.clear();
}

Sprite* EngineTest::addSprite(const std::string& file, Vec2 position) {
  auto* sprite = scene().make<Sprite>(file);
  sprite->setPosition(position);
  return sprite;
}

testing::AssertionResult near(Vec2 actual, Vec2 expected, float tolerance) {
  return testing::AssertionResult((actual - expected).length() <= tolerance) << actual << " for " << expected;
}

testing::AssertionResult near(const Rect& actual, const Rect& expected, float tolerance) {
  // Two opposite corners are compared, so a wrong size shows too: 100 against 100.5 wide puts the
  // right edge 0.5 off, beyond 0.01.
  const bool close = near(actual.origin, expected.origin, tolerance) &&
                     near({actual.right(), actual.top()}, {expected.right(), expected.top()}, tolerance);
  return testing::AssertionResult(close) << actual << " for " << expected;
}

std::ostream& operator<<(std::ostream& out, Vec2 point) {
  return out << '(' << point.x << ", " << point.y << ')';
}

std::ostream& operator<<(std::ostream& out, Size size) { return out << size.width << " x " << size.height; }

std::ostream& operator<<(std::ostream& out, const Rect& box) {
  return out << box.size << " at " << box.origin;
}

std::ostream& operator<<(std::ostream& out, const Transition& transition) {
  // Indexed by the kind's value, so the order must follow the enumerators; at() throws for a kind
  // beyond these three.
  constexpr std::array kKinds{"none", "fade", "slide"};
  return out << kKinds.at(static_cast<std::size_t>(transition.kind)) << ' ' << transition.seconds << " s";
}

}  // namespace lf
