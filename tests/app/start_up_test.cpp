/*
 * Tests what a launch sets up: the view, the music, the title screen, the design resolution and
 * the rating prompt. It also covers the pause in the background and a second run of the entry
 * function. The date tests swap the global clock for a fixed noon and launch again to stand for
 * another day.
 */
#include "app/rating.h"
#include "engine/application.h"
#include "engine/settings.h"
#include "game/game.h"
#include "support/game_test.h"

namespace lf {
namespace {

class StartUp : public GameTest {
 protected:
  // The clock is global, so a date left in place would leak into the tests that follow.
  ~StartUp() override { wallClock = realClock; }

  // Noon, local time; `day` counts from 0.
  static void setDate(int year, int day) {
    // Static, because the clock is read long after this function has returned; the lambda needs no
    // capture for it.
    static std::time_t now;
    // The month stays January and mktime carries the surplus days over: day 100 of 2030 is 101
    // January, which becomes 11 April. With -1 the library works out daylight saving itself, so
    // noon stays noon.
    std::tm date{.tm_hour = 12, .tm_mday = day + 1, .tm_year = year - 1900, .tm_isdst = -1};
    now = std::mktime(&date);
    wallClock = [] { return now; };
  }

  int promptsAtLaunchOn(int year, int day) {
    setDate(year, day);
    launch();
    return log.count(Event::HostCall, "requestReview");
  }

  decltype(wallClock) realClock = wallClock;
  TempFolder folder;
};

TEST_F(StartUp, OpensTheViewStartsTheTuneAndShowsTheTitle) {
  EXPECT_EQ(fakeDisplay.attributes, (GLAttributes{8, 8, 8, 8, 24, 8, 0}));
  EXPECT_EQ(fakeDisplay.viewName, "Lanternfold");
  ASSERT_EQ(speakers.music.size(), 1u);
  EXPECT_TRUE(speakers.music[0].path.ends_with("/BGSFX.mp3") && speakers.music[0].loop);
  EXPECT_EQ(screenId(), ScreenId::MainScreen);

  // A name that is already set must survive the launch.
  fakeDisplay.viewName = "the host's own";
  launch();
  EXPECT_EQ(fakeDisplay.viewName, "the host's own");
}

TEST_F(StartUp, DesignResolutionFollowsTheScreensShape) {
  // Landscape and portrait get a fixed size each, while a square screen keeps its own.
  const std::pair<Size, Size> cases[] = {
      {{1920, 1080}, {1024, 768}}, {{1080, 1920}, {768, 1024}}, {{900, 900}, {900, 900}}};
  for (const auto& [screen, design] : cases) {
    fakeDisplay.size = screen;
    launch();
    EXPECT_EQ(director().visibleSize(), design);
  }
}

TEST_F(StartUp, TimeStandsStillInTheBackground) {
  const Node* play = find("MS_Play.png");
  Application::current()->enteredBackground();
  wait(1);
  // The button has not moved from its starting point, 500 below its place, although a second has
  // passed.
  EXPECT_TRUE(near(play->position(), {826, -236}));
  Application::current()->returnedToForeground();
  wait(1);
  EXPECT_TRUE(near(play->position(), {826, 264}));
}

TEST_F(StartUp, SecondRunOfTheEntryReplacesTheDelegate) {
  const Application* first = Application::current();
  setenv("LANTERNFOLD_DEBUG", "1", 1);
  testing::internal::CaptureStderr();
  startGame();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "D/main: startGame\n");
  unsetenv("LANTERNFOLD_DEBUG");
  EXPECT_NE(Application::current(), first);
  EXPECT_NE(Application::current(), nullptr);
}

TEST_F(StartUp, RatingPromptComesOnceAWeekAfterTheFirstStart) {
  // A real file carries the first date from one launch to the next.
  settingsFile = folder.path("settings.json");
  EXPECT_EQ(promptsAtLaunchOn(2030, 100), 0);
  EXPECT_EQ(promptsAtLaunchOn(2030, 106), 0);
  // Despite its name, this holds the year counted from 1900: 2030 gives 130. FirstDate is the day
  // of that year, so the week is up on day 107.
  EXPECT_EQ(settings().getInt("FirstHour"), 130);
  EXPECT_EQ(settings().getInt("FirstDate"), 100);
  EXPECT_EQ(promptsAtLaunchOn(2030, 107), 1);
  EXPECT_EQ(promptsAtLaunchOn(2031, 200), 0);
}

TEST_F(StartUp, RatingPromptComesAtOnceInALaterYear) {
  // 31 December and 1 January are one day apart, yet the change of year is enough. The second
  // opening must not ask again.
  promptsAtLaunchOn(2030, 364);
  setDate(2031, 0);
  open(ScreenId::MainScreen);
  open(ScreenId::MainScreen);
  EXPECT_EQ(log.names(Event::HostCall), Names{"requestReview"});
}

}  // namespace
}  // namespace lf
