/*
 * Turns each line of a script into a closure and then runs it. Commands that take game time step
 * the rig, whose after-frame hook saves the planned shots and prints the trees that are due.
 * `shot-in` and `trace` only set up the state which that hook reads.
 */
#include "support/probe/probe.h"

#include "engine/random.h"
#include "support/autoplayer.h"
#include "support/monkey.h"
#include "support/probe/report.h"

namespace lf {
namespace {

int* globalNamed(const std::string& name) {
  const auto global = progressGlobals().find(name);
  if (global == progressGlobals().end()) throw std::runtime_error("no global is called " + name);
  return global->second;
}

}  // namespace

Probe::Probe(const std::string& assetFolder) {
  // Set before the launch, so that what the launch logs is printed too.
  game_.log.listener = printEvent;
  game_.afterFrame = [this] {
    takeDueShots();
    traceIfDue();
  };
  game_.launch(assetFolder);
}

void Probe::execute(const std::string& line) {
  Arguments arguments(line);
  if (arguments.empty()) return;
  const std::string command = arguments.word();
  if (command.starts_with('#')) return;
  const std::function<void()> deed = parse(command, arguments);
  // Checked before the deed runs: `tap 10 20 30` throws without touching the screen.
  if (!arguments.empty()) throw std::runtime_error("too many arguments");
  deed();
  game_.log.clear();
}

// The captures read their arguments as the closure is made, so a malformed one throws here, before
// anything in the game has changed.
std::function<void()> Probe::parse(const std::string& command, Arguments& arguments) {
  if (command == "seed") return [seed = arguments.next<unsigned>("a seed")] { seedRandom(seed); };
  if (command == "set") {
    int* global = globalNamed(arguments.word());
    return [global, value = arguments.next<int>("a whole number")] { *global = value; };
  }
  if (command == "open") return [this, id = screenNamed(arguments.word())] { game_.open(id); };
  if (command == "wait") return [this, seconds = arguments.seconds()] { game_.wait(seconds); };
  if (command == "press") return [this, point = arguments.point()] { game_.press(point); };
  if (command == "move") return [this, point = arguments.point()] { game_.move(point); };
  if (command == "release") return [this] { game_.release(); };
  if (command == "cancel") return [this] { game_.cancel(); };
  if (command == "tap") return [this, point = arguments.point()] { game_.tap(point); };
  if (command == "play") return [this] { autoplay(game_); };
  if (command == "play-for") return [this, seconds = arguments.seconds()] { playFor(seconds); };
  if (command == "monkey") return [this, seconds = arguments.seconds()] { runMonkey(game_, seconds); };
  if (command == "tree") return [this] { printTree(game_); };
  if (command == "shot") return [this, file = arguments.file()] { shoot(file); };
  if (command == "shot-in") {
    // The seconds have to be read first, since the file name takes the whole rest of the line.
    const Ticks due = director().now() + toTicks(arguments.seconds());
    return [this, due, file = arguments.file()] { plannedShots_.emplace(due, file); };
  }
  if (command == "trace") {
    // The first tree comes one interval from now, not at once. An interval of 0 stops the trace.
    return [this, every = toTicks(arguments.seconds())] {
      traceEvery_ = every;
      nextTrace_ = director().now() + every;
    };
  }
  throw std::runtime_error("unknown command");
}

void Probe::playFor(double seconds) {
  const Ticks end = director().now() + toTicks(seconds);
  autoplay(game_, [end] { return director().now() >= end; });
}

void Probe::shoot(const std::string& file) {
  if (!renderer_) renderer_.emplace();
  renderer_->draw(game_.frame()).savePng(file);
}

void Probe::takeDueShots() {
  // The map is sorted by due time, so the loop stops at the first shot that still lies ahead.
  // Shots that fall due within one frame all show that frame.
  while (!plannedShots_.empty() && plannedShots_.begin()->first <= director().now()) {
    shoot(plannedShots_.extract(plannedShots_.begin()).mapped());
  }
}

void Probe::traceIfDue() {
  // With an interval of 30 ticks, a tree due at 100 and the clock at 170, one tree is printed and
  // the next is due at 190.
  if (traceEvery_ == 0 || director().now() < nextTrace_) return;
  printTree(game_);
  // However short the interval, a frame prints one tree.
  while (nextTrace_ <= director().now()) nextTrace_ += traceEvery_;
}

}  // namespace lf
