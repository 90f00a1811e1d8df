/*
 * Runs the built program on a desktop and judges it from outside, by its window, sound, log and
 * exit status. RealWindow also keeps a model of the game in this process, draws the expected
 * screens off screen and compares the window with them. Both sides run on their own clocks, so
 * each check polls with eventually(), and clicks are repeated until the log shows an answer. The
 * last two tests start the program in poorer surroundings, without sound, display or assets.
 */
#include <gmock/gmock.h>

#include <utility>

#include "platform/eventually.h"
#include "platform/running_game.h"
#include "support/game_rig.h"

namespace lf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Vec2 kPlay{826, 264}, kNextPage{931, 370}, kCard{512, 384}, kHome{-50, 680};
constexpr int kAudible = 300;

// The differences of the three channels are added up: 10 + 8 + 5 = 23 is still alike, 24 is not.
bool alike(Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 24; }

// Whether the window shows `wanted`, but for what sways or pulses. Menus share a background, so it must hold
// in particular where `wanted` differs from the screen before.
bool shows(const sdl::Screenshot& window, const sdl::Screenshot& wanted, const sdl::Screenshot& before) {
  int sampled = 0, right = 0, changed = 0, changedAndRight = 0;
  // A step of 37 does not divide the width of 1280, so the sampled columns shift from row to row.
  // A full picture gives 26569 samples.
  for (std::size_t i = 0; i < wanted.pixels.size(); i += 37, ++sampled) {
    const bool isRight = alike(window.pixels.at(i), wanted.pixels[i]);
    const bool isChanged = !alike(before.pixels.at(i), wanted.pixels[i]);
    right += isRight;
    changed += isChanged;
    changedAndRight += isChanged && isRight;
  }
  // The comparison is strict, so if `wanted` equals `before`, nothing has changed and the answer
  // is false. Two calls of comesToShow() in a row must therefore expect different pictures.
  return right > 0.8 * sampled && changedAndRight > 0.6 * changed;
}

// Plays the real program, and holds its window against the same screens drawn off screen.
class RealWindow : public testing::Test {
 protected:
  sdl::Screenshot pictureOf(ScreenId id) {
    model.launch();
    model.open(id);
    // Long enough for buttons to rise and marks to appear, so the picture shows the screen at
    // rest.
    model.wait(5);
    return offscreen.draw(model.frame());
  }

  bool comesToShow(const sdl::Screenshot& wanted) {
    const sdl::Screenshot before = std::exchange(shown, wanted);
    return eventually([&] { return shows(game.desktop.screenshot(), wanted, before); });
  }

  // Screens ignore touches for a moment now and then, so this clicks until the game logs the answer.
  bool clickFor(Vec2 point, const std::string& answer) {
    // Counted before the first click, so that an older line with the same text is not taken for
    // the answer. A line logged just after a check brings one more click, so the screen has to
    // bear repeats.
    const int before = game.timesLogged(answer);
    return eventually([&] {
      game.click(point);
      return game.timesLogged(answer) > before;
    });
  }

  RunningGame game;
  GameRig model;
  sdl::Offscreen offscreen;
  // Starts out black, so the first screen is compared with a picture that differs from it.
  sdl::Screenshot shown = {1280, 768, std::vector<Color>(std::size_t{1280} * 768, {0, 0, 0})};
};

TEST_F(RealWindow, GoesFromTheTitleToEachGridAndBackWithSoundAndClosesCleanly) {
  const auto title = pictureOf(ScreenId::MainScreen), carousel = pictureOf(ScreenId::LevelScreen);
  ASSERT_TRUE(comesToShow(title));
  EXPECT_TRUE(eventually([&] { return game.sound.presentLevel() > kAudible; }));
  ASSERT_TRUE(clickFor(kPlay, "D/scene: LevelScreen"));

  int pages = 0;
  for (const std::string name :
       {"SubLevel", "SubLevel2", "SubLevel3", "SubLevel4", "SubLevel5", "SubLevel6"}) {
    SCOPED_TRACE(name);
    const auto grid = pictureOf(screenNamed(name));
    ASSERT_TRUE(comesToShow(carousel));
    // Each visit starts on the first card again, so SubLevel3 needs two turns every time.
    for (int page = 0; page < pages; ++page) ASSERT_TRUE(clickFor(kNextPage, "D/sound: Tap Button.mp3"));
    ++pages;
    ASSERT_TRUE(clickFor(kCard, "D/scene: " + name));
    ASSERT_TRUE(comesToShow(grid));
    ASSERT_TRUE(clickFor(kHome, "D/scene: LevelScreen"));
  }

  ASSERT_TRUE(comesToShow(carousel));
  ASSERT_TRUE(clickFor(kHome, "D/scene: MainScreen"));
  EXPECT_TRUE(comesToShow(title));
  EXPECT_EQ(game.close(), 0);
  EXPECT_THAT(game.home.read("lanternfold/settings.json"), HasSubstr("IsOneTime"));
}

TEST_F(RealWindow, FallsSilentWhileHiddenAndLetsGoOfTheTouch) {
  const auto audible = [&] { return game.sound.presentLevel() > kAudible; };
  ASSERT_TRUE(eventually(audible));
  // The button is held until long after the window is back. The end of the touch must therefore
  // come from hiding the window, not from a release.
  game.desktop.xdotool({"mousemove", "10", "10", "mousedown", "1"});
  ASSERT_TRUE(eventually([&] { return game.timesLogged("D/touch: began") == 1; }));

  game.desktop.xdotool({"windowunmap", game.window});
  ASSERT_TRUE(eventually([&] { return game.sound.presentLevel() == 0; }));
  // Two seconds are 88200 samples at 44100 a second. The recording must grow by that much, as a
  // device that had simply stopped would look silent too.
  const std::size_t silentFrom = game.sound.length(), twoSeconds = 88200;
  ASSERT_TRUE(eventually([&] { return game.sound.length() > silentFrom + twoSeconds; }));
  EXPECT_THAT(game.sound.from(silentFrom), testing::Each(0));

  game.desktop.xdotool({"windowmap", game.window});
  EXPECT_TRUE(eventually(audible));
  EXPECT_TRUE(eventually([&] { return game.timesLogged("D/touch: ended") == 1; }));
  game.desktop.xdotool({"mouseup", "1"});
  // A touch that was still held would keep the game from taking this click.
  EXPECT_TRUE(clickFor(kPlay, "D/scene: LevelScreen"));
  EXPECT_EQ(game.close(), 0);
}

TEST(Program, PlaysOnWithoutASoundDevice) {
  RunningGame game("none-such");
  EXPECT_TRUE(eventually([&] {
    game.click(kPlay);
    return game.screen() == "LevelScreen";
  }));
  EXPECT_EQ(game.close(), 0);
  // The complaint has to appear exactly once, not with each sound that cannot be played.
  EXPECT_THAT(game.complaints(), testing::Contains(HasSubstr("no sound device")).Times(1));
}

TEST(Program, SaysInOneLineWhyItCannotStart) {
  const TempFolder home;
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{LANTERNFOLD_PROGRAM}, "no display"},
      {{"DISPLAY=nonsense", LANTERNFOLD_PROGRAM}, "no display"},
      {{LANTERNFOLD_PROGRAM, "--assets", home.path("gone")}, "no asset folder at " + home.path("gone")},
      {{LANTERNFOLD_PROGRAM, "--assets"}, "usage"},
  };
  // Copied by value, because the prefix below is inserted into the command while the table stays
  // const.
  for (auto [command, reason] : cases) {
    // These are arguments in the style of env: -u drops a variable and NAME=value sets one. They
    // go in front, so the DISPLAY=nonsense of the second case still takes effect. The last two
    // cases have no display either, yet must complain about their arguments, so those are checked
    // first.
    command.insert(command.begin(), {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER",
                                     "XDG_DATA_HOME=" + home.path()});
    Process program(command);
    EXPECT_EQ(program.exitStatus(), 1) << reason;
    EXPECT_THAT(program.lines(), ElementsAre(HasSubstr(reason)));
  }
}

}  // namespace
}  // namespace lf
