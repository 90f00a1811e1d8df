#pragma once

#include "support/game_test.h"

namespace lf {

inline Names operator+(Names first, const Names& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// The cargo and colour slots that the screen's vehicle of that number draws.
Names cargoAboard(int vehicle);
// What a slot of the screen's skeleton of that name draws now, in the scene's coordinates; empty if nothing.
Rect drawnBox(const std::string& skeleton, const std::string& slot);

// What the tests of the building sites have in common.
class SiteTest : public GameTest {
 protected:
  // How many touches have been answered since the log was cleared.
  int taps() const { return log.count(Event::Sound, "Tap Button.mp3"); }
  // Opens a step and plays it up to the first of them.
  void openAndTap(int worldNumber, int step);

  // The vehicle comes with all of these slots, and leaves with only those that it keeps.
  void expectUnloads(int worldNumber, int step, const Names& unloaded, const Names& kept = {});
  // The back button starts to answer after half a second.
  void expectBackDeadAtFirst(int worldNumber, int step);
  // Presses back at moments all through the step, wherever the input lock lets it answer: the grid comes,
  // once, in silence, and no game state is written.
  void expectBackThroughout(int worldNumber, int step);
};

}  // namespace lf
