/*
 * Plays the bridge, opened as site 3, and compares what is in sight, when it comes and what is
 * logged with fixed expectations. The rows of kSteps go through stepsOf into the SiteStep suite.
 * The tests after it follow single steps more closely, including the vehicle's second visit, the
 * load it brings and the way into the finale. They open a step, wait for a hand or a vehicle state
 * that marks the moment, act, and measure from now(), so moving a wait or a tap changes what is
 * measured.
 */
#include <gmock/gmock.h>

#include "engine/format.h"
#include "engine/progress_timer.h"
#include "engine/skeleton.h"
#include "support/hints.h"
#include "support/site_steps.h"

namespace lf {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

// In steps 1 and 6 the last press starts a stroke, whose moves count towards the time.
constexpr double kFrame = 1.0 / 60;

// clang-format off
const std::vector<StepCase> kSteps{
    {1, 0.6, 38 * kFrame + 1.25, {},
     {"HBV_stone.png", "BV_DustBin.png", "BV_DustBinUp.png", "BV_Dst1.png", "BV_Dst2.png", "BV_Dst3.png",
      "BV_Dst4.png", "BV_Dst5.png", "BV_Dst6.png", "BV_Dst7.png"}},
    {2, 2.9, 6.6, {"BV_BGGrass.png"}},
    {3, 2.9, 6.3, {"BV_Hole4.png"}},
    {4, 2.9, 4, {"BV_SRoadD.png", "BV_SRoadU.png"}},
    {5, 2.9, 3.6, numbered("BV_Wood%d.png", 1, 4)},
    {6, 2.9, 61 * kFrame + 1.2, {"BV_RCC.png", "BV_RCCSlide.png", "BV_HardRCC.png", "BV_RCement.png"},
     {"BV_Hole4.png", "BV_SRoadD.png", "BV_SRoadU.png", "BV_Wood1.png", "BV_Wood2.png", "BV_Wood3.png",
      "BV_Wood4.png"}},
    {7, 2.9, 6, {"BV_BridgeD1.png", "BV_BridgeD2.png"}},
    {8, 2.9, 4, {"BV_BSRod.png"}},
    {9, 2.9, 3.6, {"BV_BWood.png"}},
    {10, 2.9, 5.2, {"BV_BCement.png"}, {"BV_BSRod.png", "BV_BWood.png"}},
    {11, 2.9, 3.5, {"BV_UnreadyRoad.png"}},
    {12, 2.9, 5, {"BV_RoadReady.png"}},
    {13, 2.9, 4},
    {14, 2.9, 5.5, {"BV_FootPath1.png", "BV_FootPath2.png"}},
    {15, 2.9, 4.8, {"BV_Light.png"}},
    {16, 2.9, 4.3, {"BV_Tree.png"}},
    {17, 1, 6, {"BV_BRalling.png", "BV_URalling.png"}, {"BV_Popup.png", "BV_Ralling.png", "BV_PopupP.png"}},
    // The water is caught on the first of its two frames at the start, and on the second at the end.
    {18, 2.9, 3.8, {"BV_FlowA2.png", "BV_WaterA2.png", "BV_WaterSmoke2.png"},
     {"BV_FlowA1.png", "BV_WaterA1.png", "BV_SandA1.png"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Bridge, SiteStep, stepsOf(3, kSteps));

using Bridge = SiteTest;

TEST_F(Bridge, BackIsDeadForTheFirstHalfSecond) { expectBackDeadAtFirst(3, 7); }

// Reads the vehicle's x scale on the first visit and expects its negative on the second, so the
// turn is checked whichever way the picture faces.
TEST_F(Bridge, TheVehicleComesBackTurnedRoundForTheRightBank) {
  const struct {
    int step;
    float after;  // from the first tap
    Vec2 hand;
    // The x position of the parent of BG_UpLayer.png once the vehicle is back; its y has to be 0.
    float pan;
    // The slot that must be fully drawn again on the second visit. Steps 1, 3 and 6 leave it null,
    // which skips the check.
    const char* reloaded = nullptr;
  } kCases[]{
      {1, 14.4, {1091, 524}, -130},        {2, 9.3, {891, 440}, -130, "Grass_2"}, {3, 9, {1111, 286}, -340},
      {4, 6.7, {801, 590}, -340, "Rod_6"}, {5, 6.3, {801, 590}, -340, "Wood_1"},  {6, 7.9, {812, 457}, -340}};
  for (const auto& expected : kCases) {
    SCOPED_TRACE(expected.step);
    openSite(3, expected.step);
    const Skeleton* vehicle = find<Skeleton>();
    playUntil([&] { return vehicle->opacity() == 255; });
    const float facing = vehicle->scale().x;
    const double tapped = now();
    tap(shownHand()->position());
    // The tap has to take the first hand away, or this wait would end on that hand and the time
    // would come out far too short.
    ASSERT_TRUE(waitUntil(shownHand));

    // The tolerance is a little over two frames of 1/60 s (0.033 s): step 2 passes from 9.26 to
    // 9.34 s.
    EXPECT_NEAR(now() - tapped, expected.after, 0.04);
    EXPECT_TRUE(near(shownHand()->position(), expected.hand));
    EXPECT_EQ(vehicle->opacity(), 252);
    EXPECT_EQ(vehicle->scale().x, -facing);
    EXPECT_TRUE(near(find("BG_UpLayer.png")->parent()->position(), {expected.pan, 0}));
    if (expected.reloaded) {
      EXPECT_EQ(vehicle->slotAlpha(expected.reloaded), 1);
    }
  }
}

TEST_F(Bridge, ThePiecesThrownOnTheLeftBankWaitOnTheLoadForTheRightOne) {
  const struct {
    int step;
    const char* picture;
    Vec2 load;
  } kCases[]{{2, "PV_TruckGrass.png", {961, 479}}, {4, "HV_Road6.png", {873, 587}}};
  for (const auto& expected : kCases) {
    SCOPED_TRACE(expected.step);
    openSite(3, expected.step);
    const Skeleton* vehicle = find<Skeleton>();
    // On its second visit the vehicle stands at opacity 252, not 255, so this condition runs past
    // the whole first unloading.
    playUntil([&] { return vehicle->opacity() == 252; });
    const Node* piece = find(expected.picture);
    EXPECT_FALSE(piece->visible());
    EXPECT_TRUE(near(piece->position(), expected.load));
  }
}

// When play() returns the screen is about to slide away, so that moment is the reference.
// ElementsAre with one matcher also demands that the sound is logged exactly once, up to the end
// of the transition.
TEST_F(Bridge, TheRoadLineIsPaintedAndCelebratedAsTheScreenSlidesAway) {
  openSite(3, 13);
  const auto* line = find<ProgressTimer>();
  EXPECT_EQ(line->percentage(), 0);
  play();
  EXPECT_EQ(line->percentage(), 100);
  const double left = now();
  finishTransition();
  EXPECT_THAT(log.times(Event::Sound, "Level Complete particle.mp3"), ElementsAre(DoubleNear(left, 0.04)));
}

TEST_F(Bridge, TheHandleAnswersOnceTheVehiclesHaveLeftAndLeadsToTheFinale) {
  constexpr Vec2 kHandle{900, 520};
  openSite(3, 18);
  tap(kHandle);
  ASSERT_TRUE(waitUntil(shownHand));
  tap({161, 278});
  // Neither the early tap on the handle nor the tap at {161, 278} has counted, so the tap on the
  // hand below is the first.
  EXPECT_EQ(taps(), 0);

  const double tapped = now();
  tap(shownHand()->position());
  ASSERT_TRUE(waitUntil(shownHand));
  EXPECT_NEAR(now() - tapped, 5.2, 0.04);
  tap(kHandle);
  tap(kHandle);
  ASSERT_TRUE(waitUntilLeaving());
  // One tap on the hand and one on the handle make 2: the second tap on the handle must not count.
  EXPECT_EQ(taps(), 2);
  EXPECT_EQ(log.all(Event::Scene).back().transition, Transition::fade(0.5));
  EXPECT_EQ(RSCENENO, 19);

  // Taken before the transition is finished, so the 3.6 s include what remains of the fade.
  const double built = now();
  finishTransition();
  // Drops the sounds of step 18 and of the fade, so that the count of 0 below speaks for the
  // finale alone.
  log.clear();
  ASSERT_TRUE(waitUntilLeaving());
  EXPECT_NEAR(now() - built, 3.6, 0.04);
  EXPECT_EQ(find<ProgressTimer>("BV_MWater.png")->percentage(), 100);
  EXPECT_TRUE(findShown("BV_URalling.png"));
  EXPECT_EQ(log.count(Event::Sound), 0);
  EXPECT_EQ(RSCENENO, 4);
}

// The excavator stands behind the truck, so what falls from its bucket shows only as it goes over the bed's
// side: all of it keeps above the bed's bottom edge and between its ends, or it falls out under the bed.
TEST_F(Bridge, AtTheDamTheEarthFallsIntoTheTrucksBedBehindItsSide) {
  openSite(3, 18);
  const auto* excavator = find<Skeleton>("Vehicle_4");
  ASSERT_TRUE(waitUntil(shownHand));
  tap(shownHand()->position());
  int falling = 0;
  playUntil([&] {
    // Measured again on each check, so the comparison holds even while the truck moves.
    const Rect bed = drawnBox("Vehicle_16", "Bucket");
    for (const Skeleton::DrawnSlot& slot : excavator->drawnSlots()) {
      if (slot.name != "Spoil" || !slot.attachment.starts_with("Spill")) continue;
      ++falling;
      // The right-hand matrix applies first: the box goes from the slot to the skeleton, then to
      // the scene, where it can be compared with the bed.
      const Rect earth = (toScene(*excavator) * slot.toSkeleton).bounds(slot.box);
      EXPECT_GE(earth.origin.y, bed.origin.y) << "at " << now();
      EXPECT_GE(earth.origin.x, bed.origin.x) << "at " << now();
      EXPECT_LE(earth.right(), bed.right()) << "at " << now();
    }
    return excavator->animation() == "Run_Back";
  });
  // Without this the test would pass if no earth were ever drawn, since the comparisons run only
  // for slots that match.
  EXPECT_GT(falling, 0);
}

TEST_F(Bridge, TheFinaleCanBeLeftAtAnyMoment) { expectBackThroughout(3, 19); }

}  // namespace
}  // namespace lf
