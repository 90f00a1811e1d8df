/*
 * Plays a step of a site as a hand-following player would, and compares the pictures in sight, the
 * timing and the closing scene change with the step's case. The second test checks leaving by the
 * back button.
 */
#include "support/site_steps.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "app/worlds.h"
#include "support/hints.h"

namespace lf {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

// With frames of 1/60 s, a time may be two frames off (0.033 s) but not three (0.05 s).
constexpr double kAFrameOrSo = 0.04;

std::set<std::string> picturesInSight() {
  constexpr Rect kStage{{-128, 0}, {1280, 768}};
  std::set<std::string> files;
  for (const Sprite* sprite : findAll<Sprite>()) {
    const Rect box = boxOf(*sprite);
    // The hand is left out because it comes and goes during play. Files form a set, so two sprites
    // with one picture count once.
    if (sprite != shownHand() && isShown(*sprite) && box.size.width > 0 && box.intersects(kStage)) {
      files.insert(sprite->file());
    }
  }
  return files;
}

Names without(const std::set<std::string>& these, const std::set<std::string>& those) {
  Names rest;
  // Needs both ranges sorted, which a set guarantees.
  std::ranges::set_difference(these, those, std::back_inserter(rest));
  return rest;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const StepCase& step) { return out << "step " << step.step; }

// The step goes as its case says, leaves no loop playing, and slides to the car wash with its vehicle.
TEST_P(SiteStep, IsFinishedByTouch) {
  const auto& [worldNumber, expected] = GetParam();
  openSite(worldNumber, expected.step);
  const double built = now();
  ASSERT_TRUE(waitUntil(shownHand));
  EXPECT_NEAR(now() - built, expected.readyAt, kAFrameOrSo);
  const std::set<std::string> before = picturesInSight();

  // From here on the log holds only what playing causes, so the last touch and scene found below
  // belong to this step.
  log.clear();
  play();
  const std::set<std::string> after = picturesInSight();
  EXPECT_THAT(without(after, before), UnorderedElementsAreArray(expected.adds));
  EXPECT_THAT(without(before, after), UnorderedElementsAreArray(expected.removes));
  EXPECT_NEAR(now() - log.times(Event::Touch, "began").back(), expected.takes, kAFrameOrSo);

  // A site may go on in a second scene of its own.
  while (log.names(Event::Scene).back() == screenName(world(worldNumber).site)) play();
  EXPECT_EQ(log.names(Event::Scene).back(), "View3");
  EXPECT_EQ(log.all(Event::Scene).back().transition, Transition::slide(0.5));
  EXPECT_EQ(RSCENENO, world(worldNumber).vehicle(expected.step));
  // The loops are checked once the transition is over and the site's scene has given way to the
  // next.
  finishTransition();
  EXPECT_THAT(audio().loops(), IsEmpty());
  EXPECT_GE(log.count(Event::Sound, "Level Complete particle.mp3"), 1);
}

TEST_P(SiteStep, CanBeLeftAtAnyMoment) {
  const auto& [worldNumber, expected] = GetParam();
  expectBackThroughout(worldNumber, expected.step);
}

}  // namespace lf
