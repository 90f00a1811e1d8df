#include <algorithm>
#include <filesystem>

#include "app/worlds.h"
#include "engine/format.h"
#include "engine/progress_timer.h"
#include "engine/skeleton.h"
#include "scenes/shared/vehicles.h"
#include "support/hints.h"
#include "support/site_steps.h"

namespace lf {
namespace {

const Names kCollars = numbered("SV_PillerH%d.png", 1, 10),
            kDrivenPiles = numbered("SV_Piller%dA1.png", 1, 10),
            kFormwork{"SV_Wood1.png", "SV_Wood2.png", "SV_Road.png"};

// The bars of steps 4 and 5 are in sight from the start, and have a test of their own. Steps 10 and 13 count
// from the moment at which the tool is picked up.
// clang-format off
const std::vector<StepCase> kSteps{
    {1, 3.7, 13.9, {"SV_Obj11.png"}, {"SV_Obj1.png"}},
    {2, 3.7, 4.5, {}, {"SV_Obj11.png", "SV_Obj2.png"}},
    {3, 2.9, 3.5, {"GrassRollA18.png"}, {"GrassRollA9.png"}},
    {4, 3.7, 9},
    {5, 2.9, 5},
    {6, 2.9, 6, {"SV_Hall3.png"}, {"SV_Hall1.png", "SV_Hall2.png", "SV_Sand.png"}},
    {7, 3.7, 21, {"SV_SandHall.png"}},
    {8, 4.05, 20.2, kCollars + kDrivenPiles, {"SV_SandHall.png", "SV_Piller1.png", "SV_Piller5.png"}},
    {9, 4.05, 4.5, kFormwork},
    {10, 4.05, 3.3, {"SV_RCCColor.png"}, kFormwork + kCollars + kDrivenPiles},
    {11, 4.05, 5.1, {"SV_SSchool.png"}},
    {12, 4.05, 6.2, {"SV_SchoolRoof.png"}},
    {13, 4.05, 3.35, Names{"SV_SchoolB.png", "SV_SchoolU2.png", "SV_SchoolWood.png"} + numbered("SV_Window%d.png", 1, 4)},
    {14, 4.05, 7, {"SV_SchoolU3.png"}},
    {15, 4.05, 5.9, {"SV_BckWall.png"}, {"GrassRollA18.png"}},
    {16, 4.05, 7.4, numbered("SV_Pot%d.png", 1, 5) + Names{"SV_Road2.png"}},
    {17, 4.05, 5, {"SV_Bench.png"}},
    {18, 4.05, 9.2, numbered("SV_FrntWall%d.png", 1, 2) + numbered("SV_FrntGate%d.png", 1, 2)},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(School, SiteStep, stepsOf(4, kSteps));

using School = SiteTest;

TEST_F(School, ThePitOpensAQuarterWithEachScoop) {
  openAndTap(4, 4);
  for (int scoop = 1; scoop <= 4; ++scoop) {
    wait(1.5);
    for (const ProgressTimer* bar : findAll<ProgressTimer>()) EXPECT_NEAR(bar->percentage(), 25 * scoop, 0.5);
  }
  EXPECT_EQ(findAll<ProgressTimer>().size(), 2u);
}

TEST_F(School, TheTipperIsEmptyOnceThePitIsFull) {
  openAndTap(4, 5);
  const auto* sand = find<ProgressTimer>("SV_Sand.png");
  EXPECT_EQ(sand->percentage(), 0);
  ASSERT_TRUE(waitUntil([] { return find<Skeleton>()->slotAlpha("Truck_Sand") == 0; }));
  EXPECT_EQ(sand->percentage(), 100);
  waitUntilLeaving();
  EXPECT_EQ(log.count(Event::Animation, "Run_Front"), 1);
}

TEST_F(School, TheSixthWindowLandsInSilence) {
  openAndTap(4, 13);
  const double tapped = now();
  wait(6);
  const std::vector<double> knocks = log.times(Event::Sound, "Wood Roof.wav");
  ASSERT_EQ(knocks.size(), 14u);
  EXPECT_NEAR(knocks[4] - tapped, 3.6, 0.04);
  EXPECT_NEAR(knocks[5] - tapped, 4.0, 0.04);
}

TEST_F(School, EveryLoadIsOnItsVehicleAndLeavesIt) {
  const struct {
    int step;
    Names unloaded, kept;
  } kCases[]{
      {12, {"School_Roof"}},
      {13, Names{"Brick_16", "School_Door"} + numbered("School_Wood_%d", 1, 5) +
               numbered("School_Window_%d", 1, 3)},
      {14, {}, numbered("Paint_%d", 1, 4)},
      {15, {"Garden_Part_4", "Garden_Part_13", "Garden_Part_21"}, {"Garden_Part_14"}},
      {16, {"Stile_1", "Stile_12", "Tree", "Tree_Plant_1", "Tree_Plant_2", "Tree_Plant_5", "Tree_Plant_6"}},
      {17, numbered("Bench_%d", 1, 6)},
      {18, numbered("Gate_Wall_%d", 1, 6) + numbered("Gate_%d", 1, 6), {"Garden_Part_14"}},
  };
  for (const auto& [step, unloaded, kept] : kCases) expectUnloads(4, step, unloaded, kept);
}

// The dead trees lie on the load, their middles above the rim of the skip (54 under the top of its back), not
// against the outside of its side.
TEST_F(School, TheFelledTreesLieOnTheSkipNotAgainstItsSide) {
  openAndTap(4, 2);
  playUntil([] { return drawnBox("Vehicle_12", "Tree_2").size.width > 0; });
  const float rim = drawnBox("Vehicle_12", "Bucket").top() - 54;
  for (const char* tree : {"Tree_1", "Tree_2"})
    EXPECT_GT(drawnBox("Vehicle_12", tree).centre().y, rim) << tree;
}

// What is left of the load that the vehicle of a step still draws, whatever the alpha of the slots, by name.
Names loadDrawn(int step) {
  const VehicleType& type = vehicleType(world(4).vehicle(step));
  const Names load = namesOf(type.cargo);
  Names drawn;
  for (const Skeleton::DrawnSlot& slot : find<Skeleton>(type.skeleton)->drawnSlots()) {
    if (std::ranges::count(load, slot.name)) drawn.push_back(slot.name);
  }
  std::ranges::sort(drawn);
  return drawn;
}

// Steps 15 and 18 show an eleventh brick slot that they never unload: it has to be an empty one.
TEST_F(School, NothingOfAnUnloadedLoadRidesAway) {
  for (int step : {9, 11, 12, 13, 14, 15, 16, 17, 18}) {
    SCOPED_TRACE(testing::Message() << "step " << step);
    openSite(4, step);
    EXPECT_NE(loadDrawn(step), Names{});
    play();
    EXPECT_EQ(loadDrawn(step), step == 14 ? numbered("Paint_%d", 1, 4) : Names{});
    finishTransition();
  }
}

TEST_F(School, TheDrillFallsSilentHoweverShortItsAnimation) {
  TempFolder pack;
  for (const auto& file : std::filesystem::directory_iterator(builtAssetFolder())) {
    if (file.path().stem() != "Vehicle_15")
      std::filesystem::create_symlink(file, pack.path(file.path().filename()));
  }
  pack.writePicture("ball.png", {1, 1});
  pack.write("Vehicle_15.atlas", "\nball.png\nsize: 1,1\nBall\n  rotate: false\n  xy: 0, 0\n  size: 1, 1\n");
  pack.write("Vehicle_15.json", R"({"bones":[{"name":"root"}],
    "slots":[{"name":"Ball","bone":"root","attachment":"Ball"}],
    "skins":{"default":{"Ball":{"Ball":{"width":600,"height":600}}}},
    "animations":{"Run_Front":{},"Run_Back":{},"Idle":{},"Idle2":{},"Tap_1":{},"Tap_3":{}}})");
  startEngine(pack.path());
  openAndTap(4, 1);
  waitUntilLeaving();
  EXPECT_EQ(log.count(Event::Sound, "Floor Drill.wav"), 1);
  EXPECT_EQ(audio().loops(), Names{});
}

}  // namespace
}  // namespace lf
