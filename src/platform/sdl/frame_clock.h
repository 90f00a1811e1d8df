#pragma once

#include <algorithm>
#include <chrono>

namespace lf::sdl {

// Turns the time that really passes into steps of a fixed length.
class FrameClock {
 public:
  using Seconds = std::chrono::duration<double>;

  // After a longer stall the rest of the lost time is given up.
  static constexpr int kMostStepsAtOnce = 5;

  explicit FrameClock(Seconds step) : step_(step) {}

  // Adds `elapsed` and returns the number of steps to run now.
  int advance(Seconds elapsed) {
    owed_ = std::min(owed_ + elapsed / step_, kMostStepsAtOnce + kSlack);
    const int steps = owed_ < 1 ? 0 : std::max(1, static_cast<int>(owed_ - kSlack));
    owed_ -= steps;
    return steps;
  }

  Seconds untilNextStep() const { return step_ * (1 - owed_); }

 private:
  // A further step waits until it is this much overdue, or the jitter of a display that refreshes at the
  // rate of the steps would show as a stutter.
  static constexpr double kSlack = 0.25;

  Seconds step_;
  double owed_ = 0;  // in steps
};

}  // namespace lf::sdl
