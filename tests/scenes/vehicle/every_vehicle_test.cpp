/*
 * Takes the vehicles through assembly, fuelling and washing, with the ease switches off and on. A
 * test follows some hints itself, makes one deliberate slip and lets play() do the rest. The exact
 * numbers of touches and sounds then show that the slip cost one touch and that no hint had to be
 * followed twice.
 */
#include <tuple>

#include "engine/format.h"
#include "scenes/shared/vehicles.h"
#include "vehicle_test.h"

namespace lf {
namespace {

// Each vehicle with the ease switches on and off. Counting the touches shows that every hint was answered
// the first time that it was followed.
class EveryVehicle : public VehicleTest, public testing::WithParamInterface<std::tuple<int, bool>> {
 protected:
  EveryVehicle() { setEasy(std::get<bool>(GetParam())); }

  int touches() const { return log.count(Event::Touch, "began"); }

  // Picks up what the hand points at and drops it at once.
  void letGoEarly() {
    // The drop is only 20 below the start, too short a way to get anything done, so the same hint
    // has to be answered again.
    const Vec2 start = nextHint().from();
    drag(start, start + Vec2{0, 20}, 2);
  }

  // Only the empty skeleton has left, to the right.
  void expectDrivenOff() {
    auto* skeleton = find<Skeleton>();
    EXPECT_TRUE(isShown(*skeleton));
    EXPECT_EQ(skeleton->animation(), "Run_Front");
    EXPECT_GT(boxOf(*skeleton).left(), 1000);
    for (const std::string& slot : namesOf(vehicleType(vehicle).cargo))
      EXPECT_EQ(skeleton->slotAlpha(slot), 0) << slot;
    EXPECT_FALSE(findShown(numbered("V2_Truck%d.png", vehicle)));
    EXPECT_EQ(heard("Level Complete particle.mp3"), 1);
    EXPECT_EQ(audio().loops(), Names{});
  }

  const int vehicle = std::get<int>(GetParam());
};

// The tap picks up a part without placing it, which accounts for the one touch and one pick-up
// beyond the number of parts. With four parts there would be five touches, five pick-ups and four
// clicks.
TEST_P(EveryVehicle, IsAssembled) {
  openWith(vehicle, ScreenId::View1);
  const int parts = puzzle(vehicle).partCount();
  follow(*this, nextHint());
  wait(1.4);
  EXPECT_EQ(heard("Place.mp3"), 1) << "the hint places the first part";
  tap({-52, 479});
  play();

  EXPECT_EQ(touches(), parts + 1);
  EXPECT_EQ(heard("Pick UP.mp3"), parts + 1);
  EXPECT_EQ(heard("Place.mp3"), parts);
  EXPECT_EQ(request().name, "View2");
  EXPECT_EQ(request().transition, Transition::slide(0.5));
  EXPECT_NEAR(request().time - log.times(Event::Sound, "Truck Start.mp3").at(0), vehicle == 1 ? 4.3 : 3.3,
              kFewFrames);
  EXPECT_EQ(RSCENENO, vehicle);
  expectDrivenOff();
}

TEST_P(EveryVehicle, IsFuelled) {
  // Bit n of the mask stands for vehicle n, and the shift is done before the &. Bits 1, 2, 4, 6,
  // 7, 8, 11 and 15 are set. Vehicle 9 gives 0 and so has to be pumped up as well, with three more
  // taps: 7 touches instead of 4.
  const bool tracked = (0x89d6 >> vehicle & 1) != 0;
  openWith(vehicle, ScreenId::View2);
  follow(*this, nextHint());
  letGoEarly();
  play();

  EXPECT_EQ(touches(), tracked ? 4 : 7);
  EXPECT_EQ(heard("Petrol Gun Pick Up.mp3"), 2);
  EXPECT_EQ(heard("Petrol Feel.mp3"), 1);
  EXPECT_EQ(heard("Tap Button.mp3"), tracked ? 0 : 3);
  EXPECT_EQ(request().name, "View4");
  expectDrivenOff();
}

TEST_P(EveryVehicle, IsWashed) {
  openWith(vehicle, ScreenId::View3);
  letGoEarly();
  play();

  // Three tools, and the first of them twice because it was let go early.
  EXPECT_EQ(touches(), 4);
  EXPECT_EQ(heard("Tap Button.mp3"), 4);
  EXPECT_EQ(request().name, "SubLevel");
  for (const std::string& file : shownFiles()) EXPECT_FALSE(file.starts_with("V3_Dust")) << file;
  EXPECT_FALSE(findShown("V3_Bub.png"));
  EXPECT_FALSE(findShown(numbered("V3_WaterImg%d.png", vehicle)));
  expectDrivenOff();
}

// Vehicle 5 is missing because its assembly leads straight to that of vehicle 6. The 18 others,
// with two settings, make 36 runs of each test.
constexpr int kVehicles[]{1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};

// Gives names such as 9_easy, which must be unique within the suite.
std::string runName(const testing::TestParamInfo<EveryVehicle::ParamType>& run) {
  return std::to_string(std::get<int>(run.param)) + (std::get<bool>(run.param) ? "_easy" : "_strict");
}

INSTANTIATE_TEST_SUITE_P(, EveryVehicle, testing::Combine(testing::ValuesIn(kVehicles), testing::Bool()),
                         runName);

}  // namespace
}  // namespace lf
