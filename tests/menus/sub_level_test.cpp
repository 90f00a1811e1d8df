/*
 * Checks the grids of sub-levels: scrolling to the next one and marking it, choosing one, and
 * leaving. A test stores a progress, opens the world's grid and clears the log, then compares the
 * scenes, sounds and host events that follow. LEVEL_NO and RSCENENO carry the choice on to the
 * level. Once a choice or the home button has been taken, nothing else on the grid may answer, and
 * several tests try to break that rule.
 */
#include "menus/sub_level.h"

#include "engine/particle_system.h"
#include "support/game_test.h"

namespace lf {
namespace {

constexpr Vec2 kFirst{172, 380}, kSecond{781, 380};

class Grid : public GameTest {
 protected:
  // Progress has to be stored before the grid opens, because the grid decides from it what to
  // scroll to and mark. Clearing the log drops the opening scene itself.
  void arrive(int worldNumber, int progress) {
    *world(worldNumber).progress = progress;
    open(world(worldNumber).grid);
    log.clear();
  }

  Names reported() const {
    Names texts;
    for (const Event& call : log.all(Event::HostCall, "logEvent")) texts.push_back(call.detail);
    return texts;
  }

  // Calls the screen's own method without a touch, which gets past whatever the buttons check. The
  // cast throws if the running scene is not a grid.
  void ReplaceScreen(int subLevel) { dynamic_cast<SubLevel&>(scene()).ReplaceScreen(subLevel); }
};

TEST_F(Grid, ScrollsEverySubLevelIntoViewAndMarksIt) {
  for (int number = 1; number <= kWorldCount; ++number) {
    for (int next = 1; next <= world(number).count(); ++next) {
      SCOPED_TRACE(testing::Message() << "world " << number << ", sub-level " << next);
      arrive(number, next);
      // Read straight after arrival, before time passes: the view starts at 100 whichever
      // sub-level comes next.
      EXPECT_EQ(find<ScrollView>()->percent(), 100);
      ASSERT_TRUE(waitUntil([] { return find<ParticleSystem>(); }, 2));
      // Sub-level buttons come first and in order, so sub-level n is button n - 1.
      const Vec2 place = placeOf(*findAll<Button>().at(next - 1));
      EXPECT_TRUE(near(find<ParticleSystem>()->position(), place, 0.1));
      EXPECT_TRUE(place.x > 100 && place.x < 924) << place;
    }
  }
}

// The vehicle has its own number: sub-level 7 of world 2 sets LEVEL_NO to 7 but RSCENENO to 13.
TEST_F(Grid, ChoiceStartsTheSubLevelWithItsVehicle) {
  const struct {
    int world, subLevel, vehicle, count;
    const char *button, *event, *home;
  } cases[] = {{1, 9, 9, 20, "SubLvl9.png", "Level_A_9", "UI_Home.png"},
               {2, 7, 13, 17, "SL2_Lvl7.png", "Level_B_7", "UI_Level.png"},
               {3, 5, 9, 18, "Sub3Lvl5.png", "Level_C_5", "UI_Level.png"},
               {4, 18, 17, 18, "Sub4Lvl18.png", "Level_D_18", "UI_Level.png"},
               {5, 1, 18, 19, "Sub5Lvl1.png", "Level_E_1", "UI_Home.png"},
               {6, 20, 13, 22, "Sub6Lvl20.png", "Level_F_20", "UI_Home.png"}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.event);
    arrive(each.world, each.subLevel);
    EXPECT_EQ(std::ssize(findAll<Button>()), each.count);
    EXPECT_TRUE(findShown(each.home));
    wait(1.5);
    tap(placeOf(*find(each.button)));
    EXPECT_EQ(std::pair(LEVEL_NO, RSCENENO), std::pair(each.subLevel, each.vehicle));
    EXPECT_EQ(reported(), Names{each.event});
    // Fatal, since the next line reads the first scene in the log.
    ASSERT_EQ(log.names(Event::Scene), Names{"View1"});
    EXPECT_EQ(log.all(Event::Scene)[0].transition, Transition::fade(0.3));
  }
}

TEST_F(Grid, NeitherAnEarlyTapNorADragChooses) {
  arrive(1, 20);
  tap(placeOf(*find("SubLvl20.png")));
  wait(0.2);
  // The drag begins and ends on places where sub-level buttons can lie, and still must not count
  // as a tap on either.
  drag(kFirst, kSecond);
  wait(3);
  EXPECT_LT(find<ScrollView>()->percent(), 95);
  EXPECT_EQ(reported(), Names{});
}

TEST_F(Grid, HomeAnswersAtOnceAndThenNothingElseDoes) {
  arrive(1, 20);
  tap(kBackButton);
  wait(0.2);
  tap(placeOf(*find("SubLvl20.png")));
  tap(kBackButton);
  // Even the direct call must do nothing now, so the guard has to sit in ReplaceScreen and not
  // just in the buttons. LEVEL_NO and RSCENENO keep their 1.
  ReplaceScreen(20);
  EXPECT_EQ(log.names(Event::Scene), Names{"LevelScreen"});
  EXPECT_EQ(log.names(Event::Sound), Names{"Other button.mp3"});
  EXPECT_EQ(std::pair(LEVEL_NO, RSCENENO), std::pair(1, 1));
  EXPECT_EQ(reported(), Names{});
}

TEST_F(Grid, ChoiceJustBeforeTheMarkIsFinal) {
  arrive(1, 9);
  // The mark appears within 2 s of arrival, so this choice comes shortly before it, and the taps
  // that follow come at about its time.
  wait(1.9);
  tap(placeOf(*find("SubLvl9.png")));
  wait(0.1);
  tap(placeOf(*find("SubLvl10.png")));
  tap(kBackButton);
  ReplaceScreen(1);
  EXPECT_EQ(log.names(Event::Scene), Names{"View1"});
  EXPECT_EQ(std::pair(LEVEL_NO, RSCENENO), std::pair(9, 9));
  EXPECT_EQ(reported(), Names{"Level_A_9"});
}

TEST_F(Grid, NumbersOutOfRangeMarkAndStartNothing) {
  // One number from below the range and one from above it. ReplaceScreen still reports the event,
  // such as "Level_B_0", but starts no transition.
  for (const int number : {0, 18}) {
    arrive(2, number);
    wait(3);
    ReplaceScreen(number);
    EXPECT_EQ(find<ScrollView>()->percent(), 100);
    EXPECT_EQ(find<ParticleSystem>(), nullptr);
    EXPECT_EQ(reported(), Names{"Level_B_" + std::to_string(number)});
    EXPECT_FALSE(director().inTransition());
  }
}

}  // namespace
}  // namespace lf
