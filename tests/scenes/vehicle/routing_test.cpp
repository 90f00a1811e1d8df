/*
 * Checks, for the sub-levels of a world, which screen follows the station and the wash, and what
 * progress the wash records. The expected routes come from the itinerary tables.
 */
#include "app/worlds.h"
#include "support/itinerary.h"
#include "vehicle_test.h"

namespace lf {
namespace {

class Routing : public VehicleTest, public testing::WithParamInterface<int> {
 protected:
  // The order matters: routes needs worldNumber, and count needs routes.
  const int worldNumber = GetParam();
  const Itinerary& routes = kItineraries.at(worldNumber - 1);
  const int count = routes.count();
};

TEST_P(Routing, TheStationLeadsToTheSubLevelsStep) {
  ASSERT_EQ(world(worldNumber).count(), count);
  for (int subLevel = 1; subLevel <= count; ++subLevel) {
    SCOPED_TRACE(subLevel);
    openSubLevel(worldNumber, subLevel, ScreenId::View2);
    play();
    EXPECT_EQ(request().name, routes.site);
    EXPECT_EQ(request().transition, routes.siteTransition(subLevel));
    EXPECT_EQ(RSCENENO, subLevel);
  }
}

TEST_P(Routing, TheWashMarksTheNextSubLevelOfItsWorldAlone) {
  for (int subLevel = 1; subLevel <= count; ++subLevel) {
    SCOPED_TRACE(subLevel);
    openSubLevel(worldNumber, subLevel, ScreenId::View3);
    play();
    EXPECT_EQ(request().name, routes.grid);
    EXPECT_EQ(request().transition, routes.gridTransition(subLevel));
    // Only this world's entry moves on, and it wraps: with 22 sub-levels, 3 gives 4 and 22 gives
    // 1. The others must still be 1.
    for (const Itinerary& each : kItineraries)
      EXPECT_EQ(*progressGlobals().at(each.progress), &each == &routes ? subLevel % count + 1 : 1);
  }
}

INSTANTIATE_TEST_SUITE_P(World, Routing, testing::Range(1, kWorldCount + 1),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace lf
