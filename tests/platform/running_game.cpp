#include "platform/running_game.h"

#include <algorithm>
#include <stdexcept>

#include "platform/eventually.h"

namespace lf {
namespace {

// The window shows the layer from x = -128 on, a pixel to a unit.
constexpr int kLeftEdge = -128, kTopEdge = 768;

}  // namespace

RunningGame::RunningGame(const std::string& soundDriver)
    : program_({desktop.variable(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=" + soundDriver,
                "SDL_DISKAUDIOFILE=" + sound.file(), "XDG_DATA_HOME=" + home.path(), "LANTERNFOLD_DEBUG=1",
                LANTERNFOLD_PROGRAM}) {
  if (!eventually([this] { return !screen().empty(); })) throw std::runtime_error("the game did not start");
  window = desktop.xdotool({"search", "--sync", "--onlyvisible", "--name", "^Lanternfold$"}).at(0);
}

void RunningGame::click(Vec2 point) {
  const int before = timesLogged("D/touch: ended");
  desktop.xdotool({"mousemove", "--window", window, std::to_string(static_cast<int>(point.x) - kLeftEdge),
                   std::to_string(kTopEdge - static_cast<int>(point.y)), "click", "1"});
  if (!eventually([&] { return timesLogged("D/touch: ended") > before; })) {
    throw std::runtime_error("the click did not reach the game");
  }
}

int RunningGame::timesLogged(const std::string& line) const {
  return static_cast<int>(std::ranges::count(program_.lines(), line));
}

std::string RunningGame::screen() const {
  const std::string tag = "D/scene: ";
  std::string name;
  for (const std::string& line : program_.lines()) {
    if (line.starts_with(tag)) name = line.substr(tag.size());
  }
  return name;
}

std::vector<std::string> RunningGame::complaints() const {
  std::vector<std::string> lines = program_.lines();
  std::erase_if(lines, [](const std::string& line) { return !line.starts_with("lanternfold: "); });
  return lines;
}

std::optional<int> RunningGame::close() {
  desktop.askToClose(window);
  return program_.exitStatus();
}

}  // namespace lf
