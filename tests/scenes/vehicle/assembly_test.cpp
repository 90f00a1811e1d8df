/*
 * Checks the screen on which a vehicle is put together from the thumbnails in a column. The tests
 * drag parts from the column to their targets and look at three things: when touches are answered,
 * where a part snaps in or goes back, and how the screen is left. Many of the waits stop just
 * before or just after a lock ends, so changing a duration can make a test miss the moment it is
 * about.
 */
#include "engine/format.h"
#include "vehicle_test.h"

namespace lf {
namespace {

// The flatbed, unless a test opens another vehicle.
class Assembly : public VehicleTest {
 protected:
  Assembly() { openWith(9, ScreenId::View1); }

  // The 9 in the file name is the vehicle, so this works for the flatbed alone. Tests with other
  // vehicles use fixed points instead.
  static Node& thumb(int part) { return *find(numbered("V1_Thumb9%d.png", part)); }
  int picks() const { return heard("Pick UP.mp3"); }

  static constexpr Vec2 kSecondTarget{316, 190};
};

TEST_F(Assembly, ThumbnailsAnswerAfterHalfASecondAndTheFirstPickEndsTheHint) {
  wait(0.4);
  tap(placeOf(thumb(1)));
  EXPECT_EQ(picks(), 0);
  EXPECT_TRUE(find("Indication.png"));

  wait(0.1);
  press(placeOf(thumb(2)));
  EXPECT_EQ(picks(), 1);
  EXPECT_FALSE(thumb(2).visible());
  // It appears at the thumbnail's place in the world, taken as a point of the screen.
  EXPECT_TRUE(near(findAll("V1_MainObj92.png").back()->position(), {60.4, 319}));
  release();
  wait(2);
  EXPECT_FALSE(find("Indication.png"));
}

// The offsets lie close to the limits: between 29 and 32 with the switch off, between 149 and 152
// with it on. The area is a box and not a circle, for {29, -29} is about 41 away and still snaps
// while {32, 0} does not.
TEST_F(Assembly, APartSnapsInWhenTheDropBoxReachesItsOwnTarget) {
  const struct {
    bool easy;
    Vec2 finger;
    bool snaps;
  } cases[] = {{false, kSecondTarget + Vec2{29, -29}, true},
               {false, kSecondTarget + Vec2{32, 0}, false},
               {true, kSecondTarget + Vec2{-149, 149}, true},
               {true, kSecondTarget + Vec2{0, 152}, false},
               {true, {813, 187}, false}};
  for (const auto& [easy, finger, snaps] : cases) {
    SCOPED_TRACE(testing::Message() << finger);
    setEasy(easy);
    openWith(9, ScreenId::View1);
    wait(0.5);
    drag(placeOf(thumb(2)), finger, 1);
    wait(1.5);
    EXPECT_EQ(find("V1_MainObj92.png")->scale().x, snaps ? 1 : 0);
    EXPECT_EQ(thumb(2).visible(), !snaps);
  }
}

// After 1.15 seconds the first and third thumbnails already stand in their new places, 160 apart,
// but a tap is still ignored. Another 0.15 seconds later the fourth has come into the window and
// answers.
TEST_F(Assembly, TheColumnClosesUpBehindAPlacedPartAndThenAnswersAgain) {
  wait(0.5);
  tap(placeOf(thumb(4)));
  EXPECT_EQ(picks(), 0) << "the fourth is below the window";

  drag(placeOf(thumb(2)), kSecondTarget, 1);
  wait(1.15);
  tap(placeOf(thumb(1)));
  EXPECT_EQ(picks(), 1);
  EXPECT_TRUE(near(placeOf(thumb(1)), {-52.5, 479}));
  EXPECT_TRUE(near(placeOf(thumb(3)), {-52.5, 319}));

  wait(0.15);
  tap(placeOf(thumb(4)));
  EXPECT_EQ(picks(), 2);
}

TEST_F(Assembly, AReturningPartShowsItsOwnThumbnailWheneverTheNextIsPicked) {
  // Runs through nine moments around the end of the flight back, since the next pick may come just
  // before, at or after the landing.
  for (int frames = 26; frames <= 34; ++frames) {
    SCOPED_TRACE(frames);
    openWith(9, ScreenId::View1);
    wait(0.5);
    tap(placeOf(thumb(1)));
    step(frames);
    // The lock and the flight end together; here the lock may go first.
    static_cast<Screen&>(scene()).SetTouch();
    press(placeOf(thumb(2)));
    wait(1);
    EXPECT_TRUE(thumb(1).visible());
    EXPECT_FALSE(thumb(2).visible());
    release();
  }
}

// The delay is counted from the first move of the drag to the click.
TEST_F(Assembly, ThePartsOfTheLastVehiclesClickLater) {
  for (const auto& [vehicle, seconds] : {std::pair{9, 0.3}, {17, 0.8}}) {
    openWith(vehicle, ScreenId::View1);
    wait(0.5);
    drag({-52, 319}, kSecondTarget, 1);
    wait(1);
    EXPECT_NEAR(lastHeard("Place.mp3") - log.times(Event::Touch, "moved").at(0), seconds, kFewFrames);
  }
}

// This vehicle has no skeleton to drive away, so the test looks for one of its parts beyond x =
// 1152.
TEST_F(Assembly, VehicleFiveRollsOffAsItsPartsAndVehicleSixFollows) {
  openWith(5, ScreenId::View1);
  play();
  EXPECT_FALSE(find<Skeleton>());
  const Node* cab = findShown("V1_MainObj56.png");
  ASSERT_TRUE(cab);
  EXPECT_GT(boxOf(*cab).left(), 1152);
  EXPECT_EQ(request().name, "View1");
  EXPECT_EQ(request().transition, Transition::fade(0.5));
  finishTransition();
  EXPECT_TRUE(findShown("V1_BlackImg6.png"));
}

TEST_F(Assembly, BackAnswersAtOnceAndWinsOverTheDriveOff) {
  MainLOpen = 4;
  tap(kBackButton);
  EXPECT_EQ(request().name, "SubLevel4");

  // Back is tapped twice late in the drive-off. One request and one button sound show that the
  // second tap was ignored, and the unchanged number that the next vehicle was not chosen.
  openWith(5, ScreenId::View1);
  playUntil([&] { return heard("Truck Start.mp3") > 0; });
  wait(3.1);
  tap(kBackButton);
  tap(kBackButton);
  finishTransition();
  EXPECT_EQ(log.names(Event::Scene), Names{"SubLevel4"});
  EXPECT_EQ(heard("Other button.mp3"), 1);
  EXPECT_EQ(RSCENENO, 5);
}

TEST_F(Assembly, BackFromAnUnknownWorldLeadsToTheLastGrid) {
  MainLOpen = 0;
  tap(kBackButton);
  EXPECT_EQ(request().name, "SubLevel6");
}

}  // namespace
}  // namespace lf
