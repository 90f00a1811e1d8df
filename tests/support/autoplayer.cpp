/*
 * Works one screen of the game by repeating turns. The Gesture constructors fill one shared list,
 * and a turn tries the matching entries before it falls back on the hand. The screen is read once,
 * at the start, which is enough because the turns stop when a transition begins.
 */
#include "support/autoplayer.h"

#include <algorithm>
#include <stdexcept>

#include "support/hints.h"

namespace lf {
namespace {

constexpr int kPatienceSeconds = 120;

struct Entry {
  ScreenId screen;
  std::vector<int> steps;
  Gesture::Act act;

  bool appliesTo(ScreenId id) const {
    return screen == id && (steps.empty() || std::ranges::count(steps, RSCENENO) > 0);
  }
};

std::vector<Entry>& gestures() {
  // Built on first use, since Gesture constants in other source files register during static
  // initialisation, in no fixed order.
  static std::vector<Entry> all;
  return all;
}

void takeTurn(GameRig& game, ScreenId screen) {
  // Stops at the first act that returns true; one that returns false lets the next try.
  const bool acted = std::ranges::any_of(
      gestures(), [&](const Entry& gesture) { return gesture.appliesTo(screen) && gesture.act(game); });
  if (!acted) {
    if (const std::optional<Hint> hint = watchHand(game)) follow(game, *hint);
  }
  // Steps even after a gesture has acted, so that each turn moves the game on.
  game.step();
}

}  // namespace

Gesture::Gesture(ScreenId screen, std::vector<int> steps, Act act) {
  gestures().push_back({screen, std::move(steps), std::move(act)});
}

Gesture::Gesture(const std::vector<ScreenId>& screens, const Act& act) {
  for (const ScreenId screen : screens) gestures().push_back({screen, {}, act});
}

void autoplay(GameRig& game, const std::function<bool()>& done) {
  if (!director().isAnimating()) throw std::runtime_error("the game is in the background");
  director().touches().release();
  game.finishTransition();

  const ScreenId screen = game.screenId();
  const double deadline = game.now() + kPatienceSeconds;
  const auto finished = [&] {
    if (director().inTransition() || (done && done())) return true;
    if (game.now() < deadline) return false;
    throw std::runtime_error("the autoplayer gave up on " + game.scene().name() + " with RSCENENO " +
                             std::to_string(RSCENENO) + " after " + std::to_string(kPatienceSeconds) + " s");
  };
  game.repeatUntil(finished, [&] { takeTurn(game, screen); });
}

}  // namespace lf
