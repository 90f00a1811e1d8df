/*
 * Lets play() loose on a bare stage that leaves only on the right tap or drag, and checks which
 * touches it makes and when it stops or gives up. Its cues are the hands shown through SH, or a
 * gesture bound to a step.
 */
#include "app/screen.h"
#include "app/sprite_helper.h"
#include "support/game_test.h"

namespace lf {
namespace {

// No real step has these numbers, so no real gesture applies.
constexpr ScreenId kStage = ScreenId::View4;
constexpr int kNoStep = 0, kGestureStep = -1;
constexpr Vec2 kSpot{700, 300}, kDragStart{100, 500}, kDragEnd{900, 200};

// Leaves after a tap on the spot, or after the drag.
class Stage : public Screen {
 public:
  explicit Stage(ScreenId id) : Screen(id) {}

 private:
  void onTouchBegan(Vec2 point) override {
    start_ = point;
    if (near(point, kSpot)) leave(ScreenId::View3, Transition::slide(0.5));
  }
  void onTouchEnded(Vec2 point) override {
    // Both ends count, so a drag picked up halfway does not leave.
    if (near(start_, kDragStart) && near(point, kDragEnd)) leave(ScreenId::View3, Transition::slide(0.5));
  }

  Vec2 start_;
};

// No test calls this by name; play() must find it once the step is -1.
const Gesture kTapUnhinted{kStage, {kGestureStep}, [](GameRig& game) {
                             game.tap(kSpot);
                             return true;
                           }};

class AutoplayerTest : public GameTest {
 protected:
  AutoplayerTest() {
    setScreenFactory([](ScreenId id) -> std::unique_ptr<Scene> { return std::make_unique<Stage>(id); });
    RSCENENO = kNoStep;
    open(kStage);
  }
};

TEST_F(AutoplayerTest, TapsAPulsingHandAndStopsInTheFrameOfTheRequest) {
  // The hand comes after 2 seconds, and play() must not tap earlier.
  SH.SetScaleIndication(&scene(), kSpot, 2);
  play();
  // The stage leaves as the touch begins, so play() stops before an end is logged.
  EXPECT_EQ(log.names(Event::Touch), Names{"began"});
  EXPECT_NEAR(log.times(Event::Touch).at(0), 2, 0.1);
  EXPECT_NEAR(now() - log.times(Event::Scene, "View3").at(0), 1.0 / 60, 1e-9);
  EXPECT_FALSE(director().touches().isDown());
}

TEST_F(AutoplayerTest, CopiesADragEvenIfItComesInHalfway) {
  SH.setMoveIndication(&scene(), kDragStart, kDragEnd, 0);
  // Half a second in, the hand is on its way, and play() still has to begin its drag at
  // kDragStart.
  wait(0.5);
  play();
  EXPECT_EQ(log.count(Event::Touch, "began"), 1);
  EXPECT_GT(log.count(Event::Touch, "moved"), 50);
}

TEST_F(AutoplayerTest, UsesAGestureOnlyInItsOwnStepAndGivesUpWithoutOne) {
  // A hidden hand is no hint, so play() gives up after 120 seconds of game time.
  SH.SetScaleIndication(&scene(), kSpot, 0)->setVisible(false);
  EXPECT_THROW(play(), std::runtime_error);
  EXPECT_DOUBLE_EQ(now(), 120);
  EXPECT_EQ(log.count(Event::Touch), 0);

  RSCENENO = kGestureStep;
  play();
  EXPECT_TRUE(director().inTransition());
}

}  // namespace
}  // namespace lf
