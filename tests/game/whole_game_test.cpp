/*
 * Plays the whole game by touch, from the title through each sub-level of each world, and checks
 * every screen change against the itineraries. A sub-level goes from the grid through View1,
 * View2, the building site and View3, then back to the grid. `expectArrival` closes each leg: it
 * checks the one scene change logged, lets the transition finish and clears the log, so it must be
 * called once per change and in order.
 */
#include <gmock/gmock.h>

#include "engine/skeleton.h"
#include "support/game_test.h"
#include "support/itinerary.h"

namespace lf {
namespace {

using testing::IsEmpty;

constexpr Vec2 kNextPage{931, 370}, kCard{512, 384};
constexpr int kOrangeTruck = 17, kFirstWorldWithoutIt = 5;

std::string skeletonOf(int vehicle) {
  return vehicle == kOrangeTruck ? "Vehicle_9_Orange" : "Vehicle_" + std::to_string(vehicle);
}

// Nothing here opens a screen or writes the game's state.
class WholeGame : public GameTest {
 protected:
  // The autoplayer works the screen, which must have the skeleton.
  void work(const std::string& skeleton) {
    EXPECT_TRUE(find<Skeleton>(skeleton)) << scene().name() << " lacks " << skeleton;
    play();
  }

  // Since the last call, one screen has been asked for, with no loop left playing. Lets it come.
  void expectArrival(const std::string& screen, Transition transition) {
    // ASSERT leaves only this function, not the caller; the test's own loop stops through
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_EQ(log.names(Event::Scene), Names{screen});
    EXPECT_EQ(log.all(Event::Scene).front().transition, transition) << "to " << screen;
    EXPECT_THAT(audio().loops(), IsEmpty()) << "on the way to " << screen;
    finishTransition();
    failOnProblems(log);
    log.clear();
  }

  void chooseWorld(int number) {
    wait(0.5);
    // The first world's page is already showing, so world 3 takes two taps.
    for (int page = 1; page < number; ++page) {
      tap(kNextPage);
      wait(1);
    }
    tap(kCard);
    expectArrival(kItineraries.at(number - 1).grid, Transition::fade(0.3));
    EXPECT_EQ(MainLOpen, number);
  }

  void chooseMarkedSubLevel(const Itinerary& way, int subLevel) {
    play();
    const std::vector<Event> reports = log.all(Event::HostCall, "logEvent");
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports.front().detail, way.event + std::to_string(subLevel));
    expectArrival("View1", Transition::fade(0.3));
  }

  void build(int worldNumber, int step, int vehicle) {
    // On a site RSCENENO holds the step, while in the views around it it holds the vehicle.
    EXPECT_EQ(RSCENENO, step);
    // The later sites paint the plain truck orange.
    work(skeletonOf(vehicle == kOrangeTruck && worldNumber >= kFirstWorldWithoutIt ? 9 : vehicle));
    // The finale has no turn of its own from the grid here: it follows the step before it, through
    // View6, within the same sub-level.
    if (worldNumber == kBridgeWorld && step + 1 == kRiverFinale) {
      expectArrival("View6", Transition::fade(0.5));
      EXPECT_EQ(RSCENENO, kRiverFinale);
      play();
    }
    expectArrival("View3", Transition::slide(0.5));
  }

  void playSubLevel(int worldNumber, int subLevel) {
    SCOPED_TRACE(testing::Message() << "world " << worldNumber << ", sub-level " << subLevel);
    const Itinerary& way = kItineraries.at(worldNumber - 1);
    const int vehicle = way.vehicles.at(subLevel - 1);
    // Holds for View1, View2 and View3 alike: the globals must name this sub-level and its vehicle
    // each time.
    const auto workOnVehicle = [&] {
      EXPECT_EQ(std::tuple(MainLOpen, LEVEL_NO, RSCENENO), std::tuple(worldNumber, subLevel, vehicle));
      work(skeletonOf(vehicle));
    };

    chooseMarkedSubLevel(way, subLevel);
    workOnVehicle();
    expectArrival("View2", Transition::slide(0.5));
    workOnVehicle();
    expectArrival(way.site, way.siteTransition(subLevel));
    build(worldNumber, subLevel, vehicle);
    workOnVehicle();
    expectArrival(way.grid, way.gridTransition(subLevel));
    EXPECT_THAT(audio().loops(), IsEmpty());
    for (const Itinerary& each : kItineraries) {
      // Progress points to the next sub-level and wraps at the end: in a world of 20, 3 gives 4
      // and 20 gives 1. The other worlds stand at 1, being either finished and wrapped or not yet
      // begun, so the worlds must be played whole and in order.
      EXPECT_EQ(*progressGlobals().at(each.progress), &each == &way ? subLevel % way.count() + 1 : 1);
    }
  }
};

TEST_F(WholeGame, IsPlayedByTouchAloneFromTheTitleThroughEverySubLevel) {
  play();
  int played = 0;
  for (int number = 1; number <= std::ssize(kItineraries); ++number) {
    expectArrival("LevelScreen", Transition::fade(0.5));
    chooseWorld(number);
    for (int subLevel = 1; subLevel <= kItineraries.at(number - 1).count(); ++subLevel, ++played) {
      ASSERT_NO_FATAL_FAILURE(playSubLevel(number, subLevel));
    }
    // Leads back to the world choice, whose arrival the next round checks first.
    tap(kBackButton);
  }
  // Guards against itineraries that lose entries, which the loops alone would not notice.
  EXPECT_EQ(played, 114);
}

}  // namespace
}  // namespace lf
