/*
 * Feeds FrameClock with frames of chosen lengths and checks how many fixed steps it hands out for
 * them.
 */
#include "platform/sdl/frame_clock.h"

#include <gtest/gtest.h>

namespace lf::sdl {
namespace {

using Seconds = FrameClock::Seconds;

constexpr Seconds kStep{1.0 / 60};

TEST(FrameClock, RunsSixtyStepsASecondAtAnyRefreshRate) {
  for (const int rate : {20, 50, 60, 75, 144}) {
    FrameClock clock(kStep);
    int steps = 0;
    // Ten seconds of frames: at a rate of 20 that is 200 frames of three steps each.
    for (int frame = 0; frame < 10 * rate; ++frame) steps += clock.advance(Seconds(1.0 / rate));
    EXPECT_NEAR(steps, 600, 2) << rate;
  }
}

TEST(FrameClock, GivesUpMostOfALongStall) {
  FrameClock clock(kStep);
  EXPECT_EQ(clock.advance(Seconds(30)), FrameClock::kMostStepsAtOnce);
  // The rest of the stall is dropped, not caught up in later frames.
  EXPECT_EQ(clock.advance(Seconds(0)), 0);
}

TEST(FrameClock, DoesNotStutterOnAJitteryDisplay) {
  FrameClock clock(kStep);
  // Merely adding up time would stutter from here: 0.95 gives no step, 2.05 gives two, 0.95 none
  // again.
  clock.advance(kStep * 0.95);
  for (int frame = 0; frame < 100; ++frame) ASSERT_EQ(clock.advance(kStep * (frame % 2 ? 0.9 : 1.1)), 1);
}

}  // namespace
}  // namespace lf::sdl
