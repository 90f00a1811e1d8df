#include <gmock/gmock.h>

#include "platform/eventually.h"
#include "platform/running_game.h"
#include "scenes/vehicle/puzzles.h"
#include "scenes/vehicle/station_layouts.h"
#include "scenes/vehicle/wash_layouts.h"

namespace lf {
namespace {

constexpr int kLoader = 1;  // the vehicle of the house's first step
constexpr int kAudible = 300;

// How fast the game runs is up to the machine, so nothing here is timed: a touch that comes too early is
// ignored by the game and made again.
class RealSubLevel : public testing::Test {
 protected:
  void clickThrough(Vec2 point, const std::string& next) {
    insist("come to " + next, [&] {
      game.click(point);
      return game.screen() == next;
    });
  }

  // Presses until the sound answers, and keeps the button down.
  void grab(Vec2 point, const std::string& sound) {
    insist("play " + sound, [&] {
      const int before = game.timesPlayed(sound);
      game.press(point);
      if (game.timesPlayed(sound) > before) return true;
      game.release();
      return false;
    });
  }

  void clickFor(Vec2 point, const std::string& sound) {
    const int before = game.timesPlayed(sound);
    insist("play " + sound, [&] {
      game.click(point);
      return game.timesPlayed(sound) > before;
    });
  }

  void drag(Vec2 from, Vec2 to, const std::string& sound) {
    grab(from, sound);
    game.moveAlong({mix(from, to, 0.25f), mix(from, to, 0.5f), mix(from, to, 0.75f), to});
    game.release();
  }

  // Scrubs the vehicle with a tool until the game praises the work.
  void rub(Vec2 tool) {
    grab(tool, "Tap Button.mp3");
    const int before = game.timesPlayed("EventCompleteSFX");
    std::vector<Vec2> stroke;
    for (int i = -10; i < 10; ++i) stroke.push_back(washLayout(kLoader).picture + Vec2{100 + 4 * i, -50});
    insist("praise the rubbing", [&] {
      game.moveAlong(stroke);
      return game.timesPlayed("EventCompleteSFX") > before;
    });
    game.release();
  }

  void awaitScreen(const std::string& name) {
    insist("come to " + name, [&] { return game.screen() == name; });
    insist("be heard on " + name, [&] { return game.sound.presentLevel() > kAudible; });
  }

  void assemble() {
    constexpr Vec2 kTopOfPanel{-52, 479};
    for (const Vec2 target : puzzle(kLoader).targets) drag(kTopOfPanel, target, "Pick UP.mp3");
  }

  void fuel() {
    constexpr Vec2 kGun{830, 483}, kNozzleToGrip{113, -27};
    const Vec2 tank = stationLayout(kLoader).tank;
    clickFor(tank, "Fuel Tank Open.mp3");
    drag(kGun, tank + kNozzleToGrip, "Petrol Gun Pick Up.mp3");
    clickFor(tank, "Fuel Tank Close.mp3");
  }

  void wash() {
    constexpr Vec2 kFoam{1106, 172}, kRoller{-31, 374}, kShower{1050, 194};
    rub(kFoam);
    clickFor(kRoller, "Roll Wash.mp3");
    rub(kShower);
  }

  RunningGame game;

 private:
  static void insist(const std::string& what, const std::function<bool()>& attempt) {
    if (!eventually(attempt)) throw std::runtime_error("the game did not " + what);
  }
};

TEST_F(RealSubLevel, IsPlayedWithTheMouseFromTheTitleBackToTheGrid) {
  constexpr Vec2 kPlay{826, 264}, kCard{512, 384}, kFirstButton{172, 380}, kLoaderOnSite{441, 329};
  clickThrough(kPlay, "LevelScreen");
  clickThrough(kCard, "SubLevel");
  // Play and the card have each had a burst. The third marks the end of the row's opening scroll.
  ASSERT_TRUE(eventually([&] { return game.timesPlayed("EventCompleteSFX") == 3; }));
  clickThrough(kFirstButton, "View1");

  assemble();
  awaitScreen("View2");
  fuel();
  awaitScreen("View4");
  clickFor(kLoaderOnSite, "Tap Button.mp3");
  awaitScreen("View3");
  wash();
  awaitScreen("SubLevel");

  EXPECT_EQ(game.close(), 0);
  EXPECT_THAT(game.screens(), testing::ElementsAre("MainScreen", "LevelScreen", "SubLevel", "View1", "View2",
                                                   "View4", "View3", "SubLevel"));
  EXPECT_EQ(game.timesPlayed("Level Complete particle.mp3"), 4);
  EXPECT_THAT(game.complaints(), testing::IsEmpty());
}

}  // namespace
}  // namespace lf
