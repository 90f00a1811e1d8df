/*
 * Plays the steps of the water park's site and checks what a look at the end of a step would miss.
 * Several tests hang a check on afterFrame, which then watches the scene while play() or a tap
 * drives it, and take it off again before they read the results. The wheel puzzle of step 10 has a
 * fixture of its own, which plays up to the moment the puzzle opens and leaves the touches to the
 * tests.
 */
#include <gmock/gmock.h>

#include <optional>

#include "engine/format.h"
#include "engine/skeleton.h"
#include "scenes/shared/vehicles.h"
#include "support/hints.h"
#include "support/site_steps.h"

namespace lf {
namespace {

using testing::ElementsAre;

constexpr int kWorld = 5;

// clang-format off
const std::vector<StepCase> kSteps{
    {1, 3.7, 9.5, {}, {"V8_House.png"}},
    {2, 3.2, 4, {}, {"V8_Base.png", "V8_Tree.png"}},
    {3, 3.2, 6.5, {"V8_Base2.png"}},
    {4, 3.2, 6.5, {}, {"V8_WFStone.png", "V8_WFWaterA1.png"}},
    {5, 3.2, 5, {"V8_StoneGrass.png"}},
    {6, 3.2, 5, numbered("V8_Fan%d.png", 1, 4)},
    {7, 3.2, 6.2, numbered("V8_Wood%d.png", 1, 4)},
    {8, 3.2, 5, numbered("V8_HWall%d.png", 1, 4)},
    {9, 3.2, 3.5, {"V8_Piller.png"}},
    {10, 3.2, 0.58 + 3.8},  // the last drag, and what follows it
    {11, 3.2, 7.5, numbered("V8_WaterSlideImg%d.png", 1, 7) + Names{"V8_WaterSlideImgShade.png"}},
    {12, 3.2, 5.7, numbered("V8Roof%d.png", 1, 3)},
    {13, 3.2, 5.3, {"V8Roof4.png"}},
    {14, 3.2, 4.5, numbered("V8_Window%d.png", 1, 3)},
    {15, 3.7, 3.5, {"V8_Road1.png", "V8_RoadUGrass.png"}},
    {16, 3.7, 2.6, {"V8_Road2.png"}},
    {17, 3.2, 5.1, {"V8_Bridge.png"}},
    {18, 3.2, 5, {"V8_SGrass.png"}},
    {19, 3.2, 5, {"V8_SGrass1.png", "V8_SGrassStone.png"}, {"V8_SGrass.png"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(WaterPark, SiteStep, stepsOf(kWorld, kSteps));

using WaterPark = SiteTest;

TEST_F(WaterPark, BackIsDeadForTheFirstHalfSecond) { expectBackDeadAtFirst(kWorld, 3); }

TEST_F(WaterPark, TheCraneIsTappedAndTheOldHouseIsAlwaysInOnePlace) {
  openSite(kWorld, 1);
  ASSERT_TRUE(waitUntil(shownHand));
  tap({1120, 130});  // the low-loader's front wheel
  EXPECT_EQ(taps(), 0);

  const auto *crane = find<Skeleton>("Vehicle_11"), *truck = find<Skeleton>("Vehicle_18");
  // The picture on the ground counts as 1 or 0 and is added to the opacity of the house on the
  // crane and on the truck. A sum of 1 in every frame means that it is neither missing nor seen
  // twice during a handover. The lambda refers to local variables, so it is removed after playing.
  afterFrame = [&] {
    const float standing = findShown("V8_House.png") ? 1 : 0;
    EXPECT_EQ(standing + crane->slotAlpha("rop-with-house") + truck->slotAlpha("house"), 1);
  };
  play();
  afterFrame = {};
  EXPECT_EQ(truck->slotAlpha("house"), 1);
  EXPECT_EQ(log.count(Event::Sound, "Level Complete particle.mp3"), 2);
}

// The crane plays its work on the way in as well as at the tap, and holds the work's last pose until it
// idles. So the footbridge it carries keeps its size and its place under the hook from each frame to the
// next, from the drive-in to the moment it is set, and the picture of it then shows just where it hung.
TEST_F(WaterPark, TheFootbridgeKeepsItsSizeOnTheCraneAndIsSetWhereItHung) {
  openSite(kWorld, 17);
  const auto* crane = find<Skeleton>("Vehicle_11");
  std::optional<Rect> last;  // the load's box, from the crane's position
  int frames = 0;
  afterFrame = [&] {
    const Rect box = drawnBox("Vehicle_11", "bridge");
    // Nothing is drawn for the load in this frame, so there is no box to compare.
    if (box.size.width <= 0) return;
    // Taken relative to the crane, so that the drive-in itself does not count as movement of the
    // load.
    const Rect load{box.origin - crane->position(), box.size};
    if (last) {
      EXPECT_NEAR(load.size.width, last->size.width, 2) << "at " << now();
      EXPECT_LT((load.origin - last->origin).length(), 20) << "at " << now();
    }
    last = load;
    ++frames;
  };
  ASSERT_TRUE(waitUntil(shownHand));
  tap(shownHand()->position());
  ASSERT_TRUE(waitUntil([] { return findShown("V8_Bridge.png") != nullptr; }));
  afterFrame = {};
  ASSERT_TRUE(last);
  const Rect set = findShown("V8_Bridge.png")->boundingBox();
  // Adding the crane's position turns the last relative box back into a place in the scene.
  EXPECT_NEAR(last->origin.x + crane->position().x, set.origin.x, 3);
  EXPECT_NEAR(last->origin.y + crane->position().y, set.origin.y, 3);
  // Without a minimum the test could pass on a handful of frames and say nothing about the whole
  // way.
  EXPECT_GT(frames, 100);
}

// The truck must arrive with more than its colours and leave with exactly those. At step 6 that
// means more than two slots before and two after, at step 3 at least one before and none after.
TEST_F(WaterPark, EveryLoadIsDeliveredAndTheTruckWearsItsColours) {
  for (int step : {3, 5, 6, 8, 9, 11, 12, 14, 18, 19}) {
    SCOPED_TRACE(step);
    const bool orange = step == 6 || step == 9 || step == 11 || step == 14;
    const Names colours = orange ? Names{"Body_Orange", "Bucket_Gray"} : Names{};
    openSite(kWorld, step);
    EXPECT_GT(cargoAboard(Flatbed).size(), colours.size());
    play();
    EXPECT_EQ(cargoAboard(Flatbed), colours);
    finishTransition();
  }
}

TEST_F(WaterPark, TheSlidesTopComesLastAndTurnsTheWaterOn) {
  openSite(kWorld, 11);
  std::vector<int> thrown;
  afterFrame = [&] {
    for (int piece = 1; piece <= 9; ++piece) {
      if (!findShown(numbered("Water Slide %d.png", piece))) continue;
      EXPECT_FALSE(findShown("River Water"));
      // A piece is in flight for many frames but is noted once. Two pieces in the air together
      // would be noted in turn, frame after frame, and spoil the expected order.
      if (thrown.empty() || thrown.back() != piece) thrown.push_back(piece);
    }
  };
  play();
  afterFrame = {};
  EXPECT_THAT(thrown, ElementsAre(1, 2, 3, 4, 6, 7, 8, 9, 5));
  EXPECT_TRUE(findShown("River Water"));
}

TEST_F(WaterPark, LaterVehiclesGoInBetweenTheLayers) {
  const struct {
    int step;
    Names layers;
  } kBackToFront[]{
      {12,
       {"River", "V8_RiverU.png", "River Water", "V8_StoneGrass.png", "Vehicle_9", "Wheel", "V8_Piller.png"}},
      {16, {"V8_Road1.png", "Vehicle_13", "V8_RoadUGrass.png", "V8_HWall2.png"}},
      {19, {"V8_Window3.png", "Vehicle_9", "V8_Bridge.png"}},
  };
  for (const auto& expected : kBackToFront) {
    openSite(kWorld, expected.step);
    wait(1);
    Names drawn = shownFiles();
    // Keeps only the names in question, in the order in which they are drawn. The comparison then
    // fails for a wrong order as well as for a layer that is not shown.
    std::erase_if(drawn, [&](const auto& file) { return std::ranges::count(expected.layers, file) == 0; });
    EXPECT_EQ(drawn, expected.layers);
  }
}

class WheelPuzzle : public SiteTest {
 protected:
  static constexpr Vec2 kTarget{504, 462}, kFirstSpoke{242, 166}, kRim{702, 166};

  // Up to the moment at which the wheel leaves the crane.
  WheelPuzzle() {
    openSite(kWorld, 10);
    playUntil([] { return find<Skeleton>("Vehicle_11")->slotAlpha("wheel") == 0; });
    log.clear();
  }
};

// At 0.6 seconds the parts are still locked, while the other tests find them ready at 0.75. The
// extra second after the tap on back gives a second request time to show up.
TEST_F(WheelPuzzle, BackAnswersWhileItOpensAndThePartsDoNot) {
  wait(0.6);
  tap(kRim);
  EXPECT_EQ(taps(), 0);
  tap(kBackButton);
  wait(1);
  EXPECT_EQ(log.names(Event::Scene), Names{"SubLevel5"});
  EXPECT_EQ(RSCENENO, 10);
}

TEST_F(WheelPuzzle, APartThatIsLetGoHoldsTheLockUntilItIsBack) {
  wait(0.75);
  drag(kRim, {950, 300});
  wait(0.3);
  // The part is still on its way, 0.3 seconds after it was let go, so neither another part nor
  // back may answer. The one sound in the log is that of the rim being picked up.
  tap(kFirstSpoke);
  tap(kBackButton);
  EXPECT_EQ(log.names(Event::Sound), Names{"Tap Button.mp3"});
  EXPECT_FALSE(findShown("V8_PopThumb6.png"));

  wait(0.2);
  EXPECT_TRUE(findShown("V8_PopThumb6.png"));
  EXPECT_FALSE(findShown("V8_PopObj6.png"));
  tap(kBackButton);
  EXPECT_EQ(log.names(Event::Scene), Names{"SubLevel5"});
}

TEST_F(WheelPuzzle, ThePartsGoOnInAnyOrderAndTheLastSetsTheWheelTurning) {
  wait(0.75);
  // Part 1 comes last on purpose: the hand points at the first part still open, so it has to stay
  // on the left through all six rounds.
  for (int part : {6, 2, 5, 4, 3, 1}) {
    EXPECT_FALSE(findShown("Wheel"));
    ASSERT_TRUE(waitUntil(shownHand, 1));
    EXPECT_LT(shownHand()->position().x, 308) << "the hand keeps to the first part";
    drag(placeOf(*find(numbered("V8_PopThumb%d.png", part))), kTarget);
    wait(0.65);
    EXPECT_TRUE(findShown(numbered("V8_PopObj%d.png", part)));
  }
  EXPECT_TRUE(findShown("Wheel"));
  // Too late for back, since the step is already complete. The only request must be the one for
  // the wash.
  tap(kBackButton);
  ASSERT_TRUE(waitUntilLeaving());
  EXPECT_EQ(log.names(Event::Scene), Names{"View3"});
}

}  // namespace
}  // namespace lf
