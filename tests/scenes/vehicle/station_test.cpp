/*
 * Checks the fuel station with the flatbed: the drive-in, the tank cap, the petrol gun, the gauge,
 * the tyre pump and the back button. Tests usually let the hints be followed up to a certain sound
 * and then take over by hand, tapping shortly before and after the moment at which something
 * should answer.
 */
#include "vehicle_test.h"

namespace lf {
namespace {

// The flatbed.
class Station : public VehicleTest {
 protected:
  Station() { openWith(9, ScreenId::View2); }

  // Playing may stop in the middle of a drag, so the finger is lifted before the test makes
  // touches of its own.
  void playUntilHeard(const std::string& sound, int times = 1) {
    playUntil([&] { return heard(sound) >= times; });
    release();
  }

  static constexpr Vec2 kTank{496, 285};
  static constexpr Vec2 kHolder{830, 483};
};

TEST_F(Station, TheSkeletonDrivesInAndThePictureStands) {
  wait(3.4);
  EXPECT_TRUE(findShown("Vehicle_9"));
  EXPECT_FALSE(findShown("V2_Truck9.png"));
  wait(0.2);
  EXPECT_FALSE(findShown("Vehicle_9"));
  EXPECT_TRUE(near(find("V2_Truck9.png")->position(), {434, 370}));
  EXPECT_TRUE(findShown("V2_ExTyreA1.png"));

  // The picture already stands here, 3.6 seconds in, but the tank answers only a tenth of a second
  // later.
  tap(kTank);
  EXPECT_EQ(heard("Fuel Tank Open.mp3"), 0);
  wait(0.1);
  tap(kTank);
  EXPECT_TRUE(findShown("V2_Truck9POpen.png"));
}

// Offsets are in sizes of the cap, from its corner. The eased area reaches between 2.4 and 2.6 to
// either side of that corner. Were it centred on the cap's middle, at 0.5, the same reach would
// take in 2.6 and leave out -2.4.
TEST_F(Station, TheEasedCapAreaIsCentredOnTheCapsCorner) {
  const struct {
    bool easy;
    Vec2 capsFromCorner;
    bool opens;
  } cases[] = {{false, {0.9, 0.9}, true}, {false, {-0.1, 0.5}, false}, {true, {-2.4, -2.4}, true},
               {true, {2.4, 2.4}, true},  {true, {2.6, 0}, false},     {true, {0, 2.6}, false}};
  for (const auto& [easy, offset, opens] : cases) {
    openWith(9, ScreenId::View2);
    wait(3.8);
    // Set after the screen has opened, so the switch has to be read when the tap comes.
    setEasy(easy);
    const Rect cap = boxOf(*find("V2_Truck9POpen.png"));
    tap(cap.origin + Vec2{offset.x * cap.size.width, offset.y * cap.size.height});
    EXPECT_EQ(heard("Fuel Tank Open.mp3"), opens) << offset;
  }
}

TEST_F(Station, AGunThatIsLetGoReturnsToItsHolder) {
  playUntilHeard("Fuel Tank Open.mp3");
  wait(0.6);
  press(kHolder);
  move(kTank - Vec2{0, 120});
  EXPECT_TRUE(findShown("V2_PetrolPumpO2.png"));
  cancel();
  wait(0.6);
  EXPECT_TRUE(findShown("V2_PetrolPumpO1.png"));
  // The gun is back in its picture but not yet free, so this tap must not add a pick-up.
  tap(kHolder);
  EXPECT_EQ(heard("Petrol Gun Pick Up.mp3"), 1);
  wait(0.1);
  tap(kHolder);
  EXPECT_EQ(heard("Petrol Gun Pick Up.mp3"), 2);
  EXPECT_EQ(heard("Gun in Petrol Tank.mp3"), 0);
}

TEST_F(Station, TheGaugeFillsWhileNothingAnswersAndThenOnlyTheCapDoes) {
  playUntilHeard("Gun in Petrol Tank.mp3");
  wait(2.5);
  EXPECT_TRUE(near(find("V2_UTool1Obj.png")->scale(), {1, 1}));
  EXPECT_NEAR(find<ProgressTimer>()->percentage(), 50, 2);
  tap(kTank);
  tap(kBackButton);
  EXPECT_EQ(heard("Fuel Tank Close.mp3") + heard("Other button.mp3"), 0);

  waitUntil([] { return shownHand() != nullptr; });
  EXPECT_NEAR(now() - lastHeard("Gun in Petrol Tank.mp3"), 5.5, kFewFrames);
  EXPECT_EQ(find("V2_UTool1Obj.png")->scale().x, 0);
  tap(kHolder);
  EXPECT_EQ(heard("Petrol Gun Pick Up.mp3"), 1);
  tap(kTank);
  EXPECT_EQ(heard("Fuel Tank Close.mp3"), 1);
  EXPECT_FALSE(findShown("V2_Truck9POpen.png"));
}

// The picture changes with the second stroke, not the first, and is gone after the third.
TEST_F(Station, ThreeStrokesPumpTheTyreUp) {
  for (const auto& [stroke, tyre] : {std::pair{1, "V2_ExTyreA1.png"}, {2, "V2_ExTyreA2.png"}}) {
    playUntilHeard("Tap Button.mp3", stroke);
    wait(1.6);
    EXPECT_TRUE(findShown(tyre)) << stroke;
  }
  play();
  EXPECT_EQ(find("V2_ExTyreA2.png")->opacity(), 0);
  EXPECT_NEAR(lastHeard("Truck Start.mp3") - lastHeard("Tap Button.mp3"), 2, kFewFrames);
  EXPECT_NEAR(lastHeard("Level Complete particle.mp3") - lastHeard("Truck Start.mp3"), 1, kFewFrames);
  EXPECT_NEAR(request().time - lastHeard("Truck Start.mp3"), 4, kFewFrames);
}

TEST_F(Station, BackAnswersOnlyBetweenSteps) {
  wait(3.6);
  tap(kBackButton);
  playUntilHeard("Truck Start.mp3");
  wait(2);
  tap(kBackButton);
  // Checked before the screen is opened again, because openWith() clears the log.
  EXPECT_EQ(log.names(Event::Scene), Names{}) << "neither while it drives in nor while it drives off";

  MainLOpen = 6;
  openWith(9, ScreenId::View2);
  wait(3.8);
  tap(kBackButton);
  EXPECT_EQ(request().name, "SubLevel6");
  EXPECT_EQ(RSCENENO, 9);
}

}  // namespace
}  // namespace lf
