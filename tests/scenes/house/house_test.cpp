/*
 * Plays the house, opened as site 1. The rows of kSteps run through the shared SiteStep suite, and
 * three further tests cover input at awkward moments: taps before the vehicle is ready and twice
 * in a row, the back button in the middle of a throw, and a step number beyond the table. They
 * judge the outcome by the tap count, the visible sprites, the alpha of the vehicle's slots and
 * the log.
 */
#include "engine/format.h"
#include "engine/skeleton.h"
#include "support/hints.h"
#include "support/site_steps.h"

namespace lf {
namespace {

// Both bounds are included, so this makes 4 boards and 6 rods. Steps 9 and 10 use the same ten
// names, and the lists must stay above kSteps, which reads them while it is being initialised.
const Names kBoards = numbered("HV_Wood%d.png", 1, 4), kRods = numbered("HV_Road%d.png", 1, 6);

// clang-format off
const std::vector<StepCase> kSteps{
    {1, 3.7, 9.5, {}, numbered("HBV_Tree%d.png", 1, 3)},
    {2, 3.7, 11, {"HBV_stone2.png"}, {"HBV_stone.png"}},
    {3, 2.9, 3.5, {"GrassRollA18.png"}, {"GrassRollA9.png"}},
    {4, 3.7, 5.5, {"HV_Hall3.png", "HV_Hall4.png"}},
    {5, 3.7, 3.5, {"HV_HallSand.png"}},
    {6, 3.7, 9.2, {"HV_SandPush.png"}, {"HV_HallSand.png"}},
    {7, 3.7, 17, {"HV_SandHall.png"}},
    {8, 4.05, 19.85, numbered("HV_Piller%dA2.png", 1, 8), {"HV_Piller1.png", "HV_Piller5.png"}},
    {9, 4.05, 4.5, kBoards + kRods},
    {10, 4.05, 5.2, {"HV_Rcc2.png"}, kBoards + kRods + Names{"HV_SandPush.png"}},
    {11, 4.05, 6.5, {"HV_StoneLayer.png"}},
    {12, 4.05, 6.9, {"HV_SHouse.png", "HV_Pipe.png"}},
    {13, 4.05, 6.2, {"HV_HouseRoof.png"}},
    {14, 4.05, 7.7, Names{"HV_HouseBaseBck.png", "HV_HouseBase.png", "HV_HouseStrip.png", "HV_Gate31.png",
                          "HV_Gate41.png"} + numbered("HV_Gate%d.png", 1, 4)},
    {15, 4.05, 5, {"HV_HouseWoodBase.png"}},
    {16, 4.05, 7.6, {"HV_HouseWoodBase2.png"}},
    {17, 4.05, 8.9, {"HV_HouseDown.png", "HV_BackWall.png"}, {"V4BG2.png"}},
    {18, 4.05, 5.4, {"HV_BckTree1.png", "HV_BckTree2.png", "HV_FPot1.png", "HV_FPot2.png", "HV_HousePot.png"}},
    {19, 4.05, 9.9, {"HV_Pool.png", "HV_Chair1.png", "HV_Chair2.png", "HV_Table.png", "HV_Umbrella.png",
                     "HV_FrntWall1.png", "HV_FrntWall2.png", "HV_FrntWall1Up.png", "HV_FrntWall2Up.png",
                     "HV_FrntWall1Side.png", "HV_FrntWallMop.png", "HV_FrntWall2Tree.png"}},
    {20, 4.05, 6.5, numbered("HV_HousePot%d.png", 1, 4) + Names{"HV_Gate.png"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(House, SiteStep, stepsOf(1, kSteps));

using House = SiteTest;

TEST_F(House, TheVehicleTakesOneTapAndOnlyOnceItHasArrived) {
  openSite(1, 2);
  // Stops 0.1 s short of the 3.7 that the table gives for this step, so the tap must still be
  // ignored.
  wait(3.6);
  tap({240, 339});
  EXPECT_EQ(taps(), 0);

  ASSERT_TRUE(waitUntil(shownHand));
  EXPECT_TRUE(near(shownHand()->position(), {240, 339}));
  EXPECT_EQ(find<Skeleton>()->animation(), "Run_Front");
  tap({240, 339});
  tap({240, 339});
  waitUntilLeaving();
  // Of three taps on the same spot only the middle one counts: the first is too early, and the
  // third finds the vehicle already at work.
  EXPECT_EQ(taps(), 1);
  EXPECT_EQ(log.count(Event::Sound, "Drill.wav"), 2);
}

TEST_F(House, BackDoesNotMakeAThrowerStartOver) {
  openSite(1, 11);
  // Stops in the middle of the throwing, when stone 12 has left the load, so that there is
  // progress to lose.
  playUntil([] { return find<Skeleton>()->slotAlpha("House_Stone_12") == 0; });
  const std::vector<Sprite*> stones = findAll<Sprite>("HV_HouseStone.png");
  tap(kBackButton);
  wait(0.4);
  EXPECT_FALSE(stones[0]->visible());
  // The index counts from 0, so this is the sixteenth stone, which has left its slot by now while
  // slot 18 is still full. A restart would bring back the first stone instead.
  EXPECT_TRUE(stones[15]->visible());
  EXPECT_EQ(find<Skeleton>()->slotAlpha("House_Stone_16"), 0);
  EXPECT_EQ(find<Skeleton>()->slotAlpha("House_Stone_18"), 1);
}

TEST_F(House, AStepThatDoesNotExistHasOnlyTheBackButton) {
  // One past the last step of the table. The screen is opened directly, with the step number set
  // by hand.
  RSCENENO = 21;
  open(ScreenId::View4);
  EXPECT_EQ(shownFiles(), Names{"UI_Level.png"});
  tap(kBackButton);
  EXPECT_EQ(log.names(Event::Scene).back(), "SubLevel");
}

}  // namespace
}  // namespace lf
