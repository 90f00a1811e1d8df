/*
 * Checks the wash with the flatbed, where foam, roller and shower have to be used in that order.
 * Foam and water are read from the opacity of their pictures, which makes progress countable move
 * by move. The last test leaves the flatbed and compares the bubble layouts with the pictures of
 * the vehicles.
 */
#include "scenes/vehicle/wash_layouts.h"
#include "vehicle_test.h"

namespace lf {
namespace {

// The flatbed.
class Wash : public VehicleTest {
 protected:
  Wash() { openWith(9, ScreenId::View3); }

  // Moves a finger that is down to and fro.
  void wiggle(int moves, Vec2 spot = kVehicle) {
    // The counter lives on between calls, so the finger also changes place from the last move of
    // one call to the first of the next.
    for (int i = 0; i < moves; ++i) move(spot + Vec2{++wiggles_ % 2 * 10, 0});
  }

  static int foam() { return find("V3_Bub.png")->opacity(); }
  static int water() { return find("V3_WaterImg9.png")->opacity(); }
  static bool sprays(const std::string& file) { return find<ParticleSystem>(file)->isEmitting(); }

  static constexpr Vec2 kVehicle{551, 370};
  static constexpr Vec2 kFoam{1106, 172}, kRoller{-31, 374}, kShower{1050, 194};

 private:
  int wiggles_ = 0;
};

// The first tap comes too early and the second goes to a tool whose turn has not come. Only the
// third is answered.
TEST_F(Wash, OnlyTheArmedToolAnswers) {
  wait(0.6);
  tap(kFoam);
  wait(0.2);
  tap(kRoller);
  EXPECT_EQ(heard("Tap Button.mp3"), 0);

  tap(kFoam);
  wait(0.6);
  tap(kFoam);
  EXPECT_EQ(heard("Tap Button.mp3"), 1) << "not so soon after it was put back";
}

// A move over the vehicle adds 1 to the opacity, and moves below it add nothing though the sound
// goes on. 100 and 154 moves give 254, with the dust still there. One more gives 255 and removes
// it, and further moves change nothing.
TEST_F(Wash, FoamCountsMovesOverTheVehicleAcrossDrags) {
  wait(0.8);
  press(kFoam);
  wiggle(100);
  wiggle(20, {551, 700});
  EXPECT_EQ(audio().loops(), Names{"Shampoo.mp3"});
  EXPECT_TRUE(sprays("V3_Tool1Par.plist"));
  cancel();
  EXPECT_EQ(foam(), 100);
  EXPECT_EQ(audio().loops(), Names{});
  EXPECT_FALSE(sprays("V3_Tool1Par.plist"));

  wait(0.8);
  press(kFoam);
  wiggle(154);
  EXPECT_TRUE(findShown("V3_Dust1.png"));
  wiggle(1);
  EXPECT_FALSE(findShown("V3_Dust1.png"));
  EXPECT_EQ(audio().loops(), Names{});
  wiggle(5);
  release();
  EXPECT_EQ(foam(), 255);
  EXPECT_TRUE(near(nextHint().from(), kRoller));
}

TEST_F(Wash, TheRollerTurnsFoamIntoWaterAndTheShowerRinsesIt) {
  playUntil([&] { return heard("Roll Wash.mp3") > 0; });
  release();
  // Halfway through the roller's work both pictures are near 127. Tapping the moving roller adds
  // no third button sound.
  wait(4);
  tap(placeOf(*find("V3_Tool2.png")));
  EXPECT_EQ(heard("Tap Button.mp3"), 2);
  EXPECT_NEAR(foam(), 127, 4);
  EXPECT_NEAR(water(), 127, 4);
  wait(4.8);
  EXPECT_EQ(audio().loops(), Names{});
  EXPECT_FALSE(sprays("V3_Tool2Par.plist"));

  // Rinsing takes 2 a move: 50 + 72 moves leave 255 - 244 = 11, and the next one clears the rest
  // at once.
  press(kShower);
  wiggle(50);
  release();
  wait(0.8);
  press(kShower);
  wiggle(72);
  EXPECT_EQ(water(), 11);
  EXPECT_EQ(audio().loops(), Names{"Shower Water.mp3"});
  wiggle(1);
  EXPECT_EQ(water(), 0);

  const double rinsed = now();
  ASSERT_TRUE(waitUntilLeaving());
  EXPECT_NEAR(lastHeard("Truck Exit.mp3") - rinsed, 1.2, kFewFrames);
  EXPECT_NEAR(request().time - rinsed, 5.2, kFewFrames);
}

TEST_F(Wash, BackSilencesTheRollerAndMarksNothingEvenAtTheLastMoment) {
  // One sound begins the roller's work, the other the drive-off, which would ask for the next
  // screen 4 seconds later. Back comes at 3.8.
  for (const char* sound : {"Roll Wash.mp3", "Truck Exit.mp3"}) {
    openWith(9, ScreenId::View3);
    playUntil([&] { return heard(sound) > 0; });
    release();
    wait(3.8);
    tap(kBackButton);
    finishTransition();
    EXPECT_EQ(log.names(Event::Scene), Names{"SubLevel"});
    EXPECT_EQ(request().transition, Transition::fade(0.5));
    EXPECT_EQ(audio().loops(), Names{});
    EXPECT_EQ(OpenLevel, 1);
  }
}

TEST_F(Wash, EveryBubbleLiesOnItsVehicle) {
  for (int vehicle = 1; vehicle <= 19; ++vehicle) {
    // Vehicle 5 never gets to the wash.
    if (vehicle == 5) continue;
    openWith(vehicle, ScreenId::View3);
    const Rect body = boxOf(*find("V3_WaterImg" + std::to_string(vehicle) + ".png"));
    for (const Vec2 bubble : bubblePositions(vehicle))
      EXPECT_TRUE(body.contains(bubble)) << "vehicle " << vehicle << ": " << bubble;
  }
}

}  // namespace
}  // namespace lf
