/*
 * Tests how a screen hears touches, goes back, hands over to the next screen and stops its looping
 * sounds. A small screen that records its touches and hums while rubbed is put behind the screen
 * factory, so every openScreen or leave builds one. Time moves only through step, wait and
 * finishTransition, which lets the tests place a tap before, during or after a transition.
 */
#include "app/screen.h"

#include "app/game_state.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "support/engine_test.h"

namespace lf {
namespace {

constexpr Vec2 kBackButton{-50, 680};

// Global because a hand-over replaces the screen object; the record has to outlast it and covers
// both screens.
std::vector<Vec2> touchesHeard;

// Has a back button, and hums while it is rubbed. View3 also hums from its start.
class RubbedScreen : public Screen {
 public:
  explicit RubbedScreen(ScreenId id) : Screen(id) {
    setsetting("box.png");
    if (id == ScreenId::View3) audio().loopEffect("wash.wav");
  }

 private:
  void onTouchBegan(Vec2 point) override {
    touchesHeard.push_back(point);
    // The hum starts only if the press was not on the back button, so going back adds no loop of
    // its own.
    if (!pressBack(point, ScreenId::SubLevel)) hum_ = audio().loopEffect("hum.wav");
  }
  void onTouchMoved(Vec2 point) override { touchesHeard.push_back(point); }
  void onTouchEnded(Vec2 point) override {
    touchesHeard.push_back(point);
    audio().stopEffect(hum_);
  }

  SoundId hum_ = 0;
};

class ScreenTest : public EngineTest {
 protected:
  ScreenTest() {
    files.writeSound("Other button.mp3");
    files.writeSound("wash.wav");
    setScreenFactory(
        [](ScreenId id) -> std::unique_ptr<Scene> { return std::make_unique<RubbedScreen>(id); });
    // Set before the site opens. It gives the wider view in which x runs from -128 to 1152, and so
    // puts the back button at -50 within reach.
    iPhone5 = true;
    openSite();
  }

  void openSite() {
    RSCENENO = 1;
    openScreen(ScreenId::View4);
    // Opening the site leaves entries of its own; clearing them lets tests count from zero.
    touchesHeard.clear();
    log.clear();
  }
  Screen& screen() { return dynamic_cast<Screen&>(scene()); }
  // What a step's last callback does.
  void handOver() {
    // The callback runs only if this leave is accepted, so RSCENENO shows afterwards who won.
    screen().leave(ScreenId::View3, Transition::slide(0.5), [] { RSCENENO = 9; });
  }
};

TEST_F(ScreenTest, TouchesArriveInTheSqueezedScreensOwnCoordinates) {
  // The 1024 of the design width are stretched over 1280: x becomes 1.25 x - 128, so 0 gives -128
  // and 1024 gives 1152.
  director().touches().press({0, 100});
  director().touches().move({1024, 200});
  step();
  EXPECT_TRUE(near(touchesHeard.at(0), {-128, 100}));
  EXPECT_TRUE(near(touchesHeard.at(1), {1152, 200}));
}

TEST_F(ScreenTest, TheBackButtonWaitsForTheInputLock) {
  screen().lockInputFor(1);
  wait(0.9);
  tap(kBackButton);
  EXPECT_FALSE(screen().isLeaving());
  wait(0.1);
  tap(kBackButton);
  EXPECT_TRUE(screen().isLeaving());
  EXPECT_EQ(log.all(Event::Scene, "SubLevel").at(0).transition, Transition::fade(0.5));
}

TEST_F(ScreenTest, GoingBackStopsTheScreensLoopsAndNoOtherSound) {
  // The same file also plays as music, so stopping sounds by name would be caught at the end.
  audio().playMusic("hum.wav", true);
  const auto startLoop = [] { audio().loopEffect("hum.wav"); };
  scene().run(startLoop, sound("beep.wav"), delay(0.4), startLoop);
  step();
  tap(kBackButton);
  wait(0.4);
  EXPECT_EQ(audio().loops().size(), 2) << "one from before the fade, one from during it";

  finishTransition();
  EXPECT_EQ(audio().loops(), Names{});
  // Stopped must equal looped: each loop has been stopped, while the beep was left to finish.
  for (const auto& effect : speakers.effects) EXPECT_EQ(effect.stopped, effect.loop) << effect.path;
  EXPECT_FALSE(speakers.music.at(0).stopped);
}

TEST_F(ScreenTest, TheIncomingScreenKeepsItsOwnLoops) {
  // The outgoing screen starts its hum after the hand-over has begun; that one must go, while the
  // new screen's wash and beep stay.
  scene().run([&] { handOver(); }, [] { audio().loopEffect("hum.wav"); });
  step();
  director().incomingScene()->run(delay(0.2), [] { audio().loopEffect("beep.wav"); });
  finishTransition();
  EXPECT_EQ(audio().loops(), (Names{"wash.wav", "beep.wav"}));

  tap(kBackButton);
  finishTransition();
  EXPECT_EQ(audio().loops(), Names{});
}

TEST_F(ScreenTest, OfBackAndAHandOverTheFirstWinsAndTheLoserWritesNothing) {
  // The hand-over is due after 0.5 s, which is frame 30. A tap after 29 frames still wins; after
  // 30 it comes too late.
  for (const int backAtFrame : {5, 28, 29, 30, 31, 50}) {
    SCOPED_TRACE(backAtFrame);
    openSite();
    scene().run(delay(0.5), [&] { handOver(); });
    step(backAtFrame);
    tap(kBackButton);
    wait(2);

    const bool backWins = backAtFrame < 30;
    EXPECT_EQ(log.names(Event::Scene), Names{backWins ? "SubLevel" : "View3"});
    EXPECT_EQ(RSCENENO, backWins ? 1 : 9);
  }
}

TEST_F(ScreenTest, TheNextScreenIsBuiltFromTheStateThatWentWithIt) {
  // The scene takes its name from RSCENENO while being built, so "9" proves that the callback ran
  // before the factory.
  setScreenFactory([](ScreenId) { return std::make_unique<Scene>(std::to_string(RSCENENO)); });
  handOver();
  EXPECT_EQ(director().incomingScene()->name(), "9");
}

TEST_F(ScreenTest, NoTouchReachesEitherScreenDuringAHandOver) {
  // One touch begins before the hand-over and another during it. Neither may be heard later, not
  // even the second one's move and release once the transition is over.
  press({500, 300});
  touchesHeard.clear();
  handOver();
  move({510, 300});
  release();
  tap({500, 300});
  press({500, 300});
  finishTransition();
  move({510, 300});
  release();
  EXPECT_EQ(touchesHeard.size(), 0);
  EXPECT_EQ(audio().loops(), Names{"wash.wav"});

  tap({500, 300});
  EXPECT_EQ(touchesHeard.size(), 2);
}

TEST_F(ScreenTest, ACancelledTouchEndsTheDragAndItsSound) {
  press({500, 300});
  move({600, 300});
  ASSERT_EQ(audio().loops(), Names{"hum.wav"});
  cancel();
  EXPECT_EQ(audio().loops(), Names{});
  // The third entry is the end of the touch, reported at the last known point.
  EXPECT_TRUE(near(touchesHeard.at(2), {600, 300}));
}

}  // namespace
}  // namespace lf
