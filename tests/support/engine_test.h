#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/sprite.h"
#include "support/rig.h"
#include "support/temp_folder.h"

namespace lf {

using Names = std::vector<std::string>;

// Fails the running test for each problem that has been reported and not taken from the log.
void failOnProblems(EventLog& log);

// A rig as a fixture. A reported problem fails the test unless the test takes it.
template <class AnyRig>
class RigTest : public testing::Test, public AnyRig {
 protected:
  ~RigTest() override { failOnProblems(this->log); }

  // The names reported since the last call: EXPECT_EQ(takeProblems(), Names{"gone.png"}).
  Names takeProblems() {
    Names names;
    for (const Event& problem : this->log.takeProblems()) names.push_back(problem.name);
    return names;
  }
};

// The engine without the game or its art: an empty scene of 1024 x 768, and an asset folder that holds only
// "box.png" (100 x 50), "dot.png" (10 x 10), "beep.wav" and "hum.wav" until the test writes more.
class EngineTest : public RigTest<Rig> {
 protected:
  EngineTest();

  // A new engine and a new empty scene, with the same files.
  void restart();
  Sprite* addSprite(const std::string& file = "box.png", Vec2 position = {});

  TempFolder files;
};

// For EXPECT_TRUE(near(node->position(), {1, 2})).
testing::AssertionResult near(Vec2 actual, Vec2 expected, float tolerance = 0.01f);
testing::AssertionResult near(const Rect& actual, const Rect& expected, float tolerance = 0.01f);

std::ostream& operator<<(std::ostream& out, Vec2 point);
std::ostream& operator<<(std::ostream& out, Size size);
std::ostream& operator<<(std::ostream& out, const Rect& box);
std::ostream& operator<<(std::ostream& out, const Transition& transition);

}  // namespace lf
