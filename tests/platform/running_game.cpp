/*
 * Starts the program on a virtual desktop, feeds it the mouse through xdotool and learns what
 * happened from the lines it prints. Button actions go through touch(), which waits for the log,
 * while moveAlong() does not wait for it. Counts and screen names are read from the whole output
 * at each call.
 */
#include "platform/running_game.h"

#include <algorithm>
#include <stdexcept>

#include "platform/eventually.h"

namespace lf {
namespace {

// The window shows the layer from x = -128 on, a pixel to a unit.
constexpr int kLeftEdge = -128, kTopEdge = 768;

}  // namespace

// program_ is the last member, so desktop, home and sound exist before it starts and outlive it.
// The first scene line is awaited before the window is searched for, and at(0) throws if none is
// found.
RunningGame::RunningGame(const std::string& soundDriver)
    : program_({desktop.variable(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=" + soundDriver,
                "SDL_DISKAUDIOFILE=" + sound.file(), "XDG_DATA_HOME=" + home.path(), "LANTERNFOLD_DEBUG=1",
                LANTERNFOLD_PROGRAM}) {
  if (!eventually([this] { return !screen().empty(); })) throw std::runtime_error("the game did not start");
  window = desktop.xdotool({"search", "--sync", "--onlyvisible", "--name", "^Lanternfold$"}).at(0);
}

// A click gives both phases; waiting for the later one covers both.
void RunningGame::click(Vec2 point) { touch("ended", moveTo(point, {"click", "1"})); }

void RunningGame::press(Vec2 point) { touch("began", moveTo(point, {"mousedown", "1"})); }

void RunningGame::release() { touch("ended", {"mouseup", "1"}); }

void RunningGame::moveAlong(const std::vector<Vec2>& points) {
  std::vector<std::string> arguments;
  for (const Vec2 point : points) {
    // All moves go into one xdotool run, with pauses of 0.016 seconds to spread them over the
    // frames.
    std::ranges::copy(moveTo(point, {"sleep", "0.016"}), std::back_inserter(arguments));
  }
  desktop.xdotool(arguments);
}

void RunningGame::touch(const std::string& phase, const std::vector<std::string>& arguments) {
  const std::string line = "D/touch: " + phase;
  // Counted before the mouse acts, or a touch logged at once would pass for an old one.
  const int before = timesLogged(line);
  desktop.xdotool(arguments);
  if (!eventually([&] { return timesLogged(line) > before; })) {
    throw std::runtime_error("the mouse did not reach the game");
  }
}

std::vector<std::string> RunningGame::moveTo(Vec2 point, const std::vector<std::string>& others) const {
  // The layer's y runs up and the window's down: (512, 384) becomes 640, 384.
  std::vector<std::string> words{"mousemove", "--window", window,
                                 std::to_string(static_cast<int>(point.x) - kLeftEdge),
                                 std::to_string(kTopEdge - static_cast<int>(point.y))};
  words.insert(words.end(), others.begin(), others.end());
  return words;
}

std::vector<std::string> RunningGame::logged(const std::string& tag) const {
  std::vector<std::string> texts;
  for (const std::string& line : program_.lines()) {
    if (line.starts_with(tag)) texts.push_back(line.substr(tag.size()));
  }
  return texts;
}

int RunningGame::timesLogged(const std::string& line) const {
  return static_cast<int>(std::ranges::count(program_.lines(), line));
}

int RunningGame::timesPlayed(const std::string& start) const {
  return static_cast<int>(logged("D/sound: " + start).size());
}

std::vector<std::string> RunningGame::screens() const { return logged("D/scene: "); }

std::string RunningGame::screen() const {
  const std::vector<std::string> names = screens();
  return names.empty() ? "" : names.back();
}

std::vector<std::string> RunningGame::complaints() const {
  std::vector<std::string> lines = program_.lines();
  // Lines from elsewhere, such as libraries, lack the prefix and are dropped along with the log.
  std::erase_if(lines, [](const std::string& line) { return !line.starts_with("lanternfold: "); });
  return lines;
}

std::optional<int> RunningGame::close() {
  desktop.askToClose(window);
  return program_.exitStatus();
}

}  // namespace lf
