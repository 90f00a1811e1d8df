#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/sdl/offscreen.h"
#include "support/game_rig.h"
#include "support/probe/arguments.h"

namespace lf {

// The real game, driven by commands. docs/testing.md lists them.
class Probe {
 public:
  // Launches the game on the assets of that folder; from then on each event is printed.
  explicit Probe(const std::string& assetFolder = builtAssetFolder());

  // Throws if the command is bad or the autoplayer gives up.
  void execute(const std::string& line);

 private:
  // Reads the arguments and returns the deed.
  std::function<void()> parse(const std::string& command, Arguments& arguments);
  void playFor(double seconds);
  void shoot(const std::string& file);
  void takeDueShots();
  void traceIfDue();

  GameRig game_;
  std::optional<sdl::Offscreen> renderer_;  // started by the first shot
  std::multimap<Ticks, std::string> plannedShots_;
  Ticks traceEvery_ = 0;  // none while 0
  Ticks nextTrace_ = 0;
};

}  // namespace lf
