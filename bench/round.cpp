/*
 * Drives the autoplayer through the worlds, stopping at the first asset problem, and also times
 * such a round with no window.
 */
#include "round.h"

#include <fmt/core.h>

#include <stdexcept>

#include "app/worlds.h"
#include "figures.h"
#include "measurements.h"
#include "support/autoplayer.h"

namespace lf::bench {
namespace {

// Plays at least once even when the game already stands on `screen`; otherwise the trips from the
// grid back to the grid would end before they began.
void playUpTo(GameRig& game, ScreenId screen) {
  do {
    autoplay(game);
    game.finishTransition();
  } while (game.screenId() != screen);
  requireAssets(game);
  game.log.clear();
}

}  // namespace

void playRound(GameRig& game) {
  for (int number = 1; number <= kWorldCount; ++number) {
    // Set before the screen is opened, and read by placeName for the labels.
    MainLOpen = number;
    game.open(ScreenId::MainScreen);
    playUpTo(game, world(number).grid);
    for (int played = 0; played < world(number).count(); ++played) playUpTo(game, world(number).grid);
  }
}

void requireAssets(GameRig& game) {
  const std::vector<Event> problems = game.log.takeProblems();
  if (!problems.empty()) throw std::runtime_error(problems[0].name + ": " + problems[0].detail);
}

std::string placeName(const std::string& screen) {
  return fmt::format("{} {}.{}", screen, MainLOpen, LEVEL_NO);
}

void measureHeadless() {
  const Stopwatch watch;
  GameRig game;
  DrawList list;
  game.afterFrame = [&] { director().draw(list); };
  game.launch();
  playRound(game);
  // The game's clock against the wall clock: 3000 s of play in 10 s gives 300, which just meets
  // the target.
  print({"headless play-through, against real time", game.now() / watch.seconds(), 300, "x",
         fmt::format("{:.0f} s of play in {:.1f} s, with the autoplayer and every draw list", game.now(),
                     watch.seconds()),
         true});
}

}  // namespace lf::bench
