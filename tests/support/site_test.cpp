/*
 * Looks into the skeletons of a site and checks unloading and the back button for the site tests.
 * Each check opens the site anew, so none depends on where another left off.
 */
#include "support/site_test.h"

#include "app/screen.h"
#include "app/worlds.h"
#include "engine/skeleton.h"
#include "scenes/shared/vehicles.h"

namespace lf {

// Gives an empty box both when the skeleton isn't found and when it draws no such slot.
Rect drawnBox(const std::string& skeleton, const std::string& slot) {
  const Skeleton* found = find<Skeleton>(skeleton);
  if (!found) return {};
  for (const Skeleton::DrawnSlot& drawn : found->drawnSlots()) {
    if (drawn.name == slot) return (toScene(*found) * drawn.toSkeleton).bounds(drawn.box);
  }
  return {};
}

Names cargoAboard(int vehicle) {
  const VehicleType& type = vehicleType(vehicle);
  const Skeleton* skeleton = find<Skeleton>(type.skeleton);
  Names slots = namesOf(type.cargo);
  // Cargo counts as aboard while its slot is not fully transparent. The vehicle's skeleton has to
  // be in the scene.
  std::erase_if(slots, [&](const std::string& slot) { return skeleton->slotAlpha(slot) == 0; });
  return slots;
}

void SiteTest::openAndTap(int worldNumber, int step) {
  openSite(worldNumber, step);
  log.clear();
  playUntil([this] { return taps() > 0; });
}

void SiteTest::expectUnloads(int worldNumber, int step, const Names& unloaded, const Names& kept) {
  SCOPED_TRACE(testing::Message() << "step " << step);
  openSite(worldNumber, step);
  const Skeleton* vehicle = find<Skeleton>();
  for (const std::string& slot : unloaded + kept) EXPECT_EQ(vehicle->slotAlpha(slot), 1) << slot;
  play();
  // Read before the transition is finished, while the outgoing scene still holds the vehicle.
  for (const std::string& slot : unloaded) EXPECT_EQ(vehicle->slotAlpha(slot), 0) << slot;
  for (const std::string& slot : kept) EXPECT_EQ(vehicle->slotAlpha(slot), 1) << slot;
  finishTransition();
}

void SiteTest::expectBackDeadAtFirst(int worldNumber, int step) {
  openSite(worldNumber, step);
  log.clear();
  // With frames of 1/60 s, the first tap begins 27 frames after the opening and the second, after
  // two frames of tapping and three of waiting, at 32. Only the second may ask for the grid.
  wait(0.45);
  tap(kBackButton);
  EXPECT_FALSE(director().inTransition());
  wait(0.05);
  tap(kBackButton);
  EXPECT_EQ(log.names(Event::Scene), Names{screenName(world(worldNumber).grid)});
}

void SiteTest::expectBackThroughout(int worldNumber, int step) {
  const auto locked = [this] { return dynamic_cast<Screen&>(scene()).inputLocked(); };
  int presses = 0;
  for (;; ++presses) {
    const double moment = 0.73 * presses;
    SCOPED_TRACE(testing::Message() << "back after " << moment << " s");
    openSite(worldNumber, step);
    // Plays up to the moment, and on past it while input is locked. Trials come at 0, 0.73, 1.46 s
    // and so on, until the step ends by itself first.
    playUntil([&, built = now()] { return now() - built >= moment && !locked(); });
    if (director().inTransition()) break;

    log.clear();
    tap(kBackButton);
    // The second tap must neither ask for another scene nor sound again.
    tap(kBackButton);
    wait(1);
    ASSERT_EQ(log.names(Event::Scene), Names{screenName(world(worldNumber).grid)});
    EXPECT_EQ(log.count(Event::Sound, "Other button.mp3"), 1);
    EXPECT_EQ(audio().loops(), Names{});
    EXPECT_EQ(RSCENENO, step);
  }
  // Guards against a loop that ended early: at least the trials up to 2.19 s must have run.
  EXPECT_GT(presses, 3);
}

}  // namespace lf
