#include <algorithm>

#include "engine/format.h"
#include "engine/skeleton.h"
#include "support/site_steps.h"

namespace lf {
namespace {

const Names kSand = numbered("PV_Send%d.png", 1, 3);

// clang-format off
const std::vector<StepCase> kSteps{
    {1, 3.7, 18.3, {"PV_OHouseBreak.png", "PV_OWallBreak.png", "PV_ORallingBreak.png"},
                   {"PV_OHouse.png", "PV_OWall.png", "PV_ORalling.png"}},
    {2, 3.7, 6.5, {}, {"PV_OHouseBreak.png", "PV_OWallBreak.png", "PV_ORallingBreak.png", "PV_Tree33.png",
                       "PV_BreakTree.png", "PV_OSeasow.png"}},
    {3, 2.9, 3.5, {"GrassRollA18.png"}, {"GrassRollA9.png"}},
    {4, 2.9, 11, {"PV_RoadDrillA3.png"}},
    {5, 2.9, 3.05, kSand},
    {6, 2.9, 5.9, {"PV_Stone1.png"}},
    {7, 2.9, 8.2, {}, kSand},
    {8, 2.9, 6.6, {}, {"GrassRollA18.png", "PV_BGUp.png"}},
    {9, 2.9, 6.3, {"PV_BackWall.png"}},
    {10, 2.9, 6.3, {"PV_Bench.png", "PV_RoadLight.png"}},
    {11, 2.9, 5.9, {"PV_TreeN.png", "PV_Plant.png"}},
    {12, 2.9, 3.5, {"PV_PlaySend.png"}},
    {13, 2.9, 4.3, {"PV_PlayWall.png"}},
    {14, 2.9, 3.5, {"PV_PlayWallU.png"}},
    {15, 2.9, 3.55, {"PV_Ride.png"}},  // the last drag takes 0.55 s to come within reach of the target
    {16, 2.9, 4, {"PV_SeaSow.png", "PV_Ball.png"}},
    {17, 2.9, 3.8, {"PV_Ride2.png"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Park, SiteStep, stepsOf(2, kSteps));

using Park = SiteTest;

// Each picture in sight, with where and how it stands.
Names standing() {
  Names pictures;
  for (const Sprite* sprite : findAll<Sprite>()) {
    if (!isShown(*sprite) || boxOf(*sprite).size.width == 0) continue;
    pictures.push_back(
        (testing::Message() << sprite->file() << placeOf(*sprite) << sprite->rotation()).GetString());
  }
  return pictures;
}

TEST_F(Park, EachStepStartsFromWhatTheOneBeforeLeft) {
  openSite(2, 1);
  for (int step = 2; step <= 17; ++step) {
    play();
    const Names left = standing();
    finishTransition();
    openSite(2, step);
    EXPECT_EQ(standing(), left) << "step " << step;
  }
}

// The trees that the waste truck takes away over its side lie on the load, their middles above the rim of the
// skip (54 under the top of its back), not against the outside of its side. The log flies behind the truck
// and lies where it lands, in the skip behind its side. What lands after the trees lies on them.
TEST_F(Park, TheFelledTreesLieOnTheSkipNotAgainstItsSide) {
  openAndTap(2, 2);
  playUntil([] { return drawnBox("Vehicle_12", "Waste_House_1").size.width > 0; });
  const float rim = drawnBox("Vehicle_12", "Bucket").top() - 54;
  for (const char* tree : {"Tree_1", "Tree_2"})
    EXPECT_GT(drawnBox("Vehicle_12", tree).centre().y, rim) << tree;
  EXPECT_LT(drawnBox("Vehicle_12", "Tree_3").centre().y, rim);

  Names order;
  for (const Skeleton::DrawnSlot& drawn : find<Skeleton>("Vehicle_12")->drawnSlots())
    order.push_back(drawn.name);
  const auto at = [&](const std::string& slot) { return std::ranges::find(order, slot) - order.begin(); };
  EXPECT_LT(at("Tree_3"), at("Bucket"));
  for (const char* tree : {"Tree_1", "Tree_2"}) {
    for (const char* later : {"Waste_Brick_1", "Waste_Seasow", "Waste_House_1"})
      EXPECT_LT(at(tree), at(later)) << tree << " under " << later;
  }
}

// The game puts the two trees 112 apart on the truck: each rides where it leaves, apart from the other.
TEST_F(Park, TheTwoTreesRideApartAsTheyLeave) {
  openAndTap(2, 11);
  const float first = drawnBox("Vehicle_9", "Tree_Plant_3").centre().x,
              second = drawnBox("Vehicle_9", "Tree_Plant_4").centre().x;
  EXPECT_GT(second - first, 100);
}

// Each tree flies from the truck as it stands in the park, 157 and 162 higher, and stands there on the lawn
// in front of the back wall, whose foot is at 458: so on the truck its trunk may end up to 15 under the side
// of the bed, and its soft shadow 20 further, but it does not reach down to the wheels.
TEST_F(Park, TheTreesRideOnTheBedNotOnTheWheels) {
  openAndTap(2, 11);
  const float bed = drawnBox("Vehicle_9", "Bucket").origin.y;
  for (const char* tree : {"Tree_Plant_3", "Tree_Plant_4"})
    EXPECT_GT(drawnBox("Vehicle_9", tree).origin.y, bed - 35) << tree;
}

TEST_F(Park, BackIsDeadForTheFirstHalfSecond) { expectBackDeadAtFirst(2, 1); }

TEST_F(Park, EveryTruckComesWithItsLoadAndLeavesWithoutIt) {
  const std::pair<int, Names> loads[]{
      {5, {"Truck_Sand"}},
      {6, numbered("Road_Brick_%d", 1, 20)},
      {8, numbered("Grass_Role_%d", 1, 2)},
      {9, numbered("Wall_Brick_%d", 1, 24)},
      {10, {"Bench", "Light_1", "Light_2", "Light_3", "Light_4"}},
      {11, numbered("Tree_Plant_%d", 3, 5)},
      {13, numbered("Plarean_Brick_%d", 1, 14)},
      {15, {"Ride_1"}},
      {16, {"Seasow", "Ball"}},
      {17, {"Ride_2"}},
  };
  for (const auto& [step, slots] : loads) expectUnloads(2, step, slots);
}

}  // namespace
}  // namespace lf
