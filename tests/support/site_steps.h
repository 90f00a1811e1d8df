#pragma once

#include <tuple>
#include <vector>

#include "support/site_test.h"

namespace lf {

// What one step of a site comes to.
struct StepCase {
  int step;
  double readyAt;  // when the hand first shows, in seconds from the build
  double takes;    // from the last press of the finger to the request for the next screen
  Names adds;      // pictures in sight at the end that were not when the hand first showed
  Names removes;   // and the other way round
};

std::ostream& operator<<(std::ostream& out, const StepCase& step);

// The tests that every step of every site has to pass. A site's test program takes them with
// `INSTANTIATE_TEST_SUITE_P(House, SiteStep, stepsOf(1, kSteps))`.
class SiteStep : public SiteTest, public testing::WithParamInterface<std::tuple<int, StepCase>> {};

inline auto stepsOf(int worldNumber, const std::vector<StepCase>& steps) {
  return testing::Combine(testing::Values(worldNumber), testing::ValuesIn(steps));
}

}  // namespace lf
