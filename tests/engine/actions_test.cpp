/*
 * Runs actions on a sprite, lets frame time pass and compares the node with values worked out by
 * hand, both midway and at the end. The tests share one pattern: set a start value, call run,
 * advance with wait in seconds or step in frames, then read the node back. Midway positions are
 * compared loosely, but end values mostly exactly, so an action must finish on its target and not
 * on a rounded sum.
 */
#include "engine/actions.h"

#include "engine/progress_timer.h"
#include "support/engine_test.h"

namespace lf {
namespace {

class ActionsTest : public EngineTest {
 protected:
  Sprite* node = addSprite();
};

TEST_F(ActionsTest, AMoveBesideAJumpArcsAndLandsExactly) {
  for (int i = 0; i < 20; ++i) {
    // Fractional starts make summed steps round differently, so a drift left by either action
    // would show in the exact check at the end.
    const Vec2 start{-77.77 + 61.3 * i, 0.013 + 33.1 * i};
    for (const bool jumpFirst : {false, true}) {
      const Vec2 target{901, 403};
      node->setPosition(start);
      if (jumpFirst) node->run(jumpBy({0, 0}, 130, 0.7));
      node->run(moveTo(target, 0.7));
      if (!jumpFirst) node->run(jumpBy({0, 0}, 130, 0.7));

      wait(0.35);
      EXPECT_TRUE(near(node->position(), mix(start, target, 0.5) + Vec2{0, 130}));
      wait(0.35);
      EXPECT_EQ(node->position(), target) << "from " << start;
    }
  }
}

TEST_F(ActionsTest, OverlappingMovesAddUp) {
  node->run(moveBy({300, 0}, 1));
  wait(0.5);
  // Starts while the first move is at half way, so both write the position for half a second;
  // neither may overwrite the other's share.
  node->run(moveBy({70, -50}, 1, backOut));
  wait(1);
  EXPECT_EQ(node->position(), Vec2(370, -50));
}

TEST_F(ActionsTest, AJumpIsAParabolaOverTheStraightWay) {
  node->run(jumpTo({200, 40}, 50, 1));
  // At a quarter of the way the line is at 10 and the arc adds 50 * 4 * 0.25 * 0.75 = 37.5, giving
  // 47.5.
  for (const Vec2 expected : {Vec2{50.f, 47.5f}, {100, 70}, {150.f, 67.5f}, {200, 40}}) {
    wait(0.25);
    EXPECT_TRUE(near(node->position(), expected));
  }
}

TEST_F(ActionsTest, AFadeReachesItsTargetOnlyOnItsLastFrame) {
  for (const auto& [from, to] : {std::pair{254, 255}, {255, 254}, {253, 255}, {0, 255}, {200, 0}}) {
    node->setOpacity(from);
    node->run(fadeTo(to, 8));
    wait(4);
    // The integer division drops the half: 254 to 255 still shows 254 here, and 255 to 254 still
    // shows 255.
    EXPECT_EQ(node->opacity(), from + (to - from) / 2);
    step(4 * 60 - 1);
    EXPECT_NE(node->opacity(), to) << "from " << from;
    step();
    EXPECT_EQ(node->opacity(), to) << "from " << from;
  }
}

TEST_F(ActionsTest, AFadeOfNoTimeIsAWrite) {
  int seen = 0;
  node->run(fadeTo(254, 0), [&] { seen = node->opacity(); });
  step();
  EXPECT_EQ(seen, 254);
}

TEST_F(ActionsTest, EveryActionEndsOnItsExactValueUnderEveryEase) {
  for (const Ease ease : {linear, backIn, backOut, elasticOut}) {
    node->setPosition({0.3, 9.9});
    node->setScale(1.7);
    node->setRotation(3.3);
    node->run(
        together(moveTo({123.4, -5.6}, 0.37, ease), scaleTo({0.1, 0.7}, 0.41, ease), rotateTo(350.1, 0.29)));
    wait(0.42);
    EXPECT_EQ(node->position(), Vec2(123.4, -5.6));
    EXPECT_EQ(node->scale(), Vec2(0.1, 0.7));
    EXPECT_EQ(node->rotation(), 350.1f);
    EXPECT_FALSE(node->hasActions());
  }
}

TEST_F(ActionsTest, EasesBendTheWay) {
  struct Case {
    Ease ease;
    double seconds;
    float x;
  };
  for (const Case& each : {Case{backIn, 0.5, -8.77}, {backOut, 0.5, 108.77}, {elasticOut, 0.15, 135.36}}) {
    // A fresh sprite for each case, as the earlier one may still be moving when its check is done.
    Sprite* sprite = addSprite();
    sprite->run(moveBy({100, 0}, 1, each.ease));
    wait(each.seconds);
    EXPECT_NEAR(sprite->position().x, each.x, 0.02);
  }
}

TEST_F(ActionsTest, RotateToTakesTheShortWayAndRotateByTheWholeWay) {
  node->setRotation(10);
  node->run(rotateTo(330, 1), rotateBy(720, 1));
  wait(0.5);
  // From 10 the short way to 330 is 40 backwards, so half of it gives -10.
  EXPECT_FLOAT_EQ(node->rotation(), -10);
  wait(1);
  // The turn ends on 330 itself, not on the equal angle -30, and half of 720 is added to that.
  EXPECT_FLOAT_EQ(node->rotation(), 330 + 360);
}

TEST_F(ActionsTest, OfTwoThatWriteTheScaleTheLaterWinsEvenOnAHiddenNode) {
  node->setVisible(false);
  node->run(scaleTo(5, 1));
  node->run(scaleTo(0, 1));
  wait(0.5);
  // The first action alone would be at 3 by now.
  EXPECT_EQ(node->scale(), Vec2(0.5, 0.5));
}

TEST_F(ActionsTest, ProgressStartsFromThePresentValue) {
  auto* bar = scene().make<ProgressTimer>("box.png", Vec2{0, 0.5}, Vec2{1, 0});
  bar->setPercentage(40);
  bar->run(progressTo(100, 1));
  wait(0.5);
  EXPECT_FLOAT_EQ(bar->percentage(), 70);
}

TEST_F(ActionsTest, AFrameAnimationKeepsItsLastFrame) {
  files.writePicture("last.png", {2, 2});
  node->run(animate({"dot.png", "box.png", "last.png"}, 0.1));
  // At 60 frames a second each picture lasts six, so the three end on the eighteenth.
  step(5);
  EXPECT_EQ(node->file(), "dot.png");
  step();
  EXPECT_EQ(node->file(), "box.png");
  step(11);
  EXPECT_TRUE(node->hasActions());
  step();
  EXPECT_FALSE(node->hasActions());
  EXPECT_EQ(node->file(), "last.png");
}

}  // namespace
}  // namespace lf
