#include <array>
#include <string_view>

#include "app/worlds.h"
#include "vehicle_test.h"

namespace lf {
namespace {

// A letter for each sub-level: it fades or it slides.
struct Routes {
  const char* site;
  std::string_view toSite;
  const char* grid;
  std::string_view toGrid;
  const char* progress;
};

constexpr std::array<Routes, kWorldCount> kRoutes{{
    {"View4", "ssssssssssFFsFFFsssF", "SubLevel", "ssssssssssssssssssss", "OpenLevel"},
    {"View5", "sssssFssFsFsssFFF", "SubLevel2", "sssssFssFsFsssFFs", "Open2Level"},
    {"View6", "sssFFssFFsssFsFsss", "SubLevel3", "sssFFssFFsssFFFFss", "Open3Level"},
    {"View7", "ssssssssFsFsFFFFFF", "SubLevel4", "ssssssssFsFsFFFFFF", "Open4Level"},
    {"View8", "FsFsFFFFFsFFsFsssFF", "SubLevel5", "ssFsFFsFFsFFsFFFsFF", "Open5Level"},
    {"View9", "ssssssssssssssssssssss", "SubLevel6", "ssssFsssssssssssssssss", "Open6Level"},
}};

Transition transitionOf(char letter) {
  return letter == 'F' ? Transition::fade(0.3) : Transition::slide(0.5);
}

class Routing : public VehicleTest, public testing::WithParamInterface<int> {
 protected:
  const int worldNumber = GetParam();
  const Routes& routes = kRoutes.at(worldNumber - 1);
  const int count = static_cast<int>(routes.toSite.size());
};

TEST_P(Routing, TheStationLeadsToTheSubLevelsStep) {
  ASSERT_EQ(world(worldNumber).count(), count);
  for (int subLevel = 1; subLevel <= count; ++subLevel) {
    SCOPED_TRACE(subLevel);
    openSubLevel(worldNumber, subLevel, ScreenId::View2);
    play();
    EXPECT_EQ(request().name, routes.site);
    EXPECT_EQ(request().transition, transitionOf(routes.toSite[subLevel - 1]));
    EXPECT_EQ(RSCENENO, subLevel);
  }
}

TEST_P(Routing, TheWashMarksTheNextSubLevelOfItsWorldAlone) {
  for (int subLevel = 1; subLevel <= count; ++subLevel) {
    SCOPED_TRACE(subLevel);
    openSubLevel(worldNumber, subLevel, ScreenId::View3);
    play();
    EXPECT_EQ(request().name, routes.grid);
    EXPECT_EQ(request().transition, transitionOf(routes.toGrid[subLevel - 1]));
    for (const Routes& each : kRoutes)
      EXPECT_EQ(*progressGlobals().at(each.progress), &each == &routes ? subLevel % count + 1 : 1);
  }
}

INSTANTIATE_TEST_SUITE_P(World, Routing, testing::Range(1, kWorldCount + 1),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace lf
