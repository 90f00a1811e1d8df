#pragma once

#include "support/game_test.h"

namespace lf {

inline Names operator+(Names first, const Names& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// What one step of a site comes to.
struct StepCase {
  int step;
  double readyAt;  // when the hand first shows, in seconds from the build
  double takes;    // from the last press of the finger to the request for the next screen
  Names adds;      // pictures in sight at the end that were not when the hand first showed
  Names removes;   // and the other way round
};

std::ostream& operator<<(std::ostream& out, const StepCase& step);

// The checks that every building site has to pass.
class SiteTest : public GameTest {
 protected:
  // The autoplayer finishes the step: it goes as the case says, leaves no loop playing, and slides to the
  // car wash with the sub-level's vehicle.
  void expectStep(int worldNumber, const StepCase& expected);
  // Presses back at moments all through the step, wherever the input lock lets it answer: the grid comes,
  // once, in silence, and no game state is written.
  void expectBackThroughout(int worldNumber, int step);
};

}  // namespace lf
