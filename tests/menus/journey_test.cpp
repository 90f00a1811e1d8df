/*
 * Lets the autoplayer take three screens from a fresh launch in each world, and checks that it
 * passes the world's grid and starts the sub-level its progress names.
 */
#include "app/worlds.h"
#include "support/autoplayer.h"
#include "support/game_test.h"

namespace lf {
namespace {

using Menus = GameTest;

TEST_F(Menus, LeadFromTheTitleToTheNextSubLevelOfEveryWorld) {
  for (int number = 1; number <= kWorldCount; ++number) {
    launch();
    // Progress differs by world, 12 in the first and 13 in the second, so reading another world's
    // value would show in LEVEL_NO.
    MainLOpen = number;
    *world(number).progress = 11 + number;
    for (int screen = 0; screen < 3; ++screen) autoplay(*this);
    EXPECT_EQ(log.names(Event::Scene),
              (Names{"MainScreen", "LevelScreen", screenName(world(number).grid), "View1"}));
    EXPECT_EQ(LEVEL_NO, 11 + number);
  }
}

}  // namespace
}  // namespace lf
