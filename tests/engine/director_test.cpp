/*
 * Steps through scene changes, stopped animation and seeded random numbers at 60 frames a second.
 * request() asks the director for a new scene and returns the one that is coming in; the tests
 * then compare names, callbacks and quads on the way. scene() keeps giving the old scene until the
 * transition ends.
 */
#include "engine/director.h"

#include "engine/actions.h"
#include "engine/random.h"
#include "support/engine_test.h"

namespace lf {
namespace {

class DirectorTest : public EngineTest {
 protected:
  // Asks for a scene that has "dot.png" in its middle.
  static Scene* request(const std::string& name, Transition transition) {
    // The lambda borrows name by reference, so it must not be kept and called after request() has
    // returned.
    const auto make = [&] {
      auto next = std::make_unique<Scene>(name);
      next->make<Sprite>("dot.png")->setPosition({512, 384});
      return next;
    };
    director().replaceScene(make, transition);
    return director().incomingScene();
  }
};

TEST_F(DirectorTest, BothScenesRunDuringATransitionAndThenTheOldOneIsReleased) {
  int oldTicks = 0, newTicks = 0;
  auto held = std::make_shared<int>();
  const Handle oldNode(addSprite());
  // Far longer than the test, so this copy of held goes only when the node goes; a use count of 1
  // at the end shows that both callbacks were destroyed.
  oldNode.get()->run(delay(100), [held] {});
  scene().schedule("tick", 0.1, [&, held] { ++oldTicks; });
  request("Second", Transition::fade(0.5))->schedule("tick", 0.1, [&] { ++newTicks; });

  step(29);
  EXPECT_EQ(scene().name(), "First");
  step();
  EXPECT_EQ(scene().name(), "Second");
  EXPECT_FALSE(director().inTransition());
  EXPECT_EQ(oldNode.get(), nullptr);
  EXPECT_EQ(held.use_count(), 1);

  wait(0.5);
  EXPECT_EQ(oldTicks, 5);
  EXPECT_EQ(newTicks, 10);
}

TEST_F(DirectorTest, ACallbackMayChangeTheSceneAndTheFirstRequestWins) {
  bool wentOn = false;
  // The slide runs from 1 s to 1.5 s; had the second request won, the change would have come at
  // about 1.1 s. The callback at 1.25 s shows that the old scene's actions go on during the
  // transition.
  scene().run(
      delay(1), [] { request("Second", Transition::slide(0.5)); },
      [] { request("Third", Transition::fade(0.1)); }, delay(0.25), [&] { wentOn = true; });
  ASSERT_TRUE(waitUntil([&] { return scene().name() != "First"; }));
  EXPECT_DOUBLE_EQ(now(), 1.5);
  EXPECT_EQ(log.names(Event::Scene), Names{"Second"});
  EXPECT_TRUE(wentOn);
}

TEST_F(DirectorTest, AFadeGoesThroughBlack) {
  addSprite("box.png", {512, 384});
  request("Second", Transition::fade(1));
  struct Case {
    double wait;
    const char* picture;
    int darkness;
  };
  // The waits add up: at 0.25 s the black is halfway in (127), at 0.5 s it is full, and at 0.9 s
  // it is (1 - 0.9) / 0.5 x 255 = 51.
  for (const Case& each : {Case{0.25, "box.png", 127}, {0.25, "dot.png", 255}, {0.4, "dot.png", 51}}) {
    wait(each.wait);
    const std::vector<Quad> quads = frame().quads();
    ASSERT_EQ(quads.size(), 2);
    EXPECT_EQ(quads[0].picture->name, each.picture);
    EXPECT_EQ(quads[1].color.r, 0);
    EXPECT_NEAR(quads[1].color.a, each.darkness, 1);
  }
}

TEST_F(DirectorTest, ASlideBringsTheNewSceneInFromTheRightWithoutTheOldOnesWings) {
  addSprite("box.png", {900, 384});
  addSprite("box.png", {1300, 384});
  request("Second", Transition::slide(1));
  wait(0.5);

  const std::vector<Quad> quads = frame().quads();
  ASSERT_EQ(quads.size(), 2);
  // At rest the left edges are at 900 - 50 = 850 and 512 - 5 = 507. Only the distance of one
  // screen width is fixed here, not how far the slide has come.
  const float oldShift = quads[0].corners[0].x - 850, newShift = quads[1].corners[0].x - 507;
  EXPECT_LT(oldShift, 0);
  EXPECT_GT(newShift, 0);
  EXPECT_FLOAT_EQ(newShift - oldShift, 1024);
}

TEST_F(DirectorTest, TimeStandsStillWhileAnimationIsStopped) {
  Sprite* sprite = addSprite();
  sprite->run(moveBy({60, 0}, 1));
  step(10);
  director().stopAnimation();
  step(100);
  director().startAnimation();
  step(10);
  EXPECT_EQ(sprite->position(), Vec2(20, 0));
}

TEST_F(DirectorTest, ASeedRepeatsTheRandomNumbers) {
  const auto draw = [](unsigned seed) {
    seedRandom(seed);
    std::vector<int> numbers(100);
    for (int& number : numbers) number = randomInt(1, 3);
    return numbers;
  };
  EXPECT_EQ(draw(7), draw(7));
  EXPECT_NE(draw(7), draw(8));
  const std::vector<int> numbers = draw(7);
  EXPECT_EQ(std::set(numbers.begin(), numbers.end()), (std::set{1, 2, 3}));
}

}  // namespace
}  // namespace lf
