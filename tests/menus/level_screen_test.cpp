/*
 * Checks the carousel of world cards: its paging, the moments when it is locked, and the grid that
 * each card opens. The fixture opens the screen, waits until it takes touches and clears the log,
 * so that a test sees just its own sounds and scenes. Pages count from 0 and worlds from 1, so
 * world 3 is kCards[2] and lies two turns to the right.
 */
#include "support/game_test.h"

namespace lf {
namespace {

constexpr Vec2 kRight{931, 370}, kLeft{91, 370}, kCard{512, 384};
const Names kCards{"LVL_Level1.png", "LVL_OLevel2.png", "LVL_OLevel3.png", "LVL_OLevel4.png",
                   "LVL_Level5.png", "LVL_Level6.png",  "LVL_Level7.png"};

class Carousel : public GameTest {
 protected:
  void arrive() {
    open(ScreenId::LevelScreen);
    wait(0.5);
    log.clear();
  }

  void turn(Vec2 arrow, int times) {
    for (int i = 0; i < times; ++i) {
      tap(arrow);
      wait(0.7);
    }
  }

  void expectPage(int page) {
    SCOPED_TRACE(page);
    for (int card = 0; card < 7; ++card) {
      // Cards further off wait at the same place as the neighbours: on page 2, cards 0 and 1 are
      // at -688, card 2 at 512 and cards 3 to 6 at 1712.
      const int x = 512 + 1200 * std::clamp(card - page, -1, 1);
      EXPECT_TRUE(near(find(kCards[card])->position(), {x, 384})) << kCards[card];
    }
    EXPECT_EQ(find("LVL_Left.png")->opacity(), page == 0 ? 150 : 255);
    EXPECT_EQ(find("LVL_Right.png")->opacity(), page == 6 ? 150 : 255);
  }
};

TEST_F(Carousel, PagesToTheComingSoonCardAndBack) {
  arrive();
  for (int page = 0; page <= 6; ++page) {
    expectPage(page);
    turn(kRight, 1);
  }
  tap(kCard);
  EXPECT_TRUE(near(placeOf(*find("Lvl_ComingTxt.png")), kCard));
  for (int page = 6; page >= 0; --page) {
    expectPage(page);
    turn(kLeft, 1);
  }
  expectPage(0);
  // Of the 14 taps on arrows, the last in each direction meets a dimmed arrow and makes no sound,
  // nor does the tap on the last card. That leaves six each way.
  EXPECT_EQ(log.names(Event::Sound), Names(12, "Tap Button.mp3"));
}

TEST_F(Carousel, IsLockedAfterItsBuildAndAfterEachTurn) {
  const auto tapEverything = [this] {
    for (const Vec2 point : {kRight, kLeft, kCard, kBackButton}) tap(point);
  };
  open(ScreenId::LevelScreen);
  wait(0.35);
  // These taps must all be lost. A single step later the right arrow answers, which pins down the
  // end of the lock.
  tapEverything();
  step();
  tap(kRight);
  wait(0.52);
  tapEverything();
  wait(0.05);
  // Had any tap during the turn counted, the carousel would be on another page or the screen on
  // its way out.
  expectPage(1);

  log.clear();
  tap(kBackButton);
  EXPECT_EQ(log.names(Event::Sound), Names{"Other button.mp3"});
  EXPECT_EQ(log.names(Event::Scene), Names{"MainScreen"});
}

TEST_F(Carousel, EachCardOpensItsWorld) {
  const Names grids{"SubLevel", "SubLevel2", "SubLevel3", "SubLevel4", "SubLevel5", "SubLevel6"};
  // Going down from 6 makes the MainLOpen left by one round wrong for the next, so a card that
  // fails to set it is noticed.
  for (int number = 6; number >= 1; --number) {
    arrive();
    turn(kRight, number - 1);
    tap(kCard);
    EXPECT_EQ(MainLOpen, number);
    EXPECT_EQ(find(kCards[number - 1])->opacity(), 254);
    ASSERT_EQ(log.names(Event::Scene), Names{grids[number - 1]});
    EXPECT_EQ(log.all(Event::Scene)[0].transition, Transition::fade(0.3));
  }
}

}  // namespace
}  // namespace lf
