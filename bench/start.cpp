/*
 * Times programs from launch to first frame, in turn with a bare window or once for a checkout's
 * script.
 */
#include <fmt/core.h>
#include <sys/resource.h>

#include "figures.h"
#include "measurements.h"
#include "program.h"

namespace lf::bench {
namespace {

float startUp(const std::string& file) {
  // The Program is destroyed on return, so one window is ended before the next start.
  return static_cast<float>(Program(file).millisecondsToFirstFrame());
}

}  // namespace

void measureStart() {
  constexpr int kStarts = 15;
  std::vector<float> game, bare;
  for (int i = 0; i < kStarts; ++i) {
    game.push_back(startUp(LANTERNFOLD_PROGRAM));
    bare.push_back(startUp(BARE_WINDOW));
  }
  // Of 15 starts, the median is the eighth in sorted order.
  print({"start to title frame, against a bare window", median(game) / median(bare), 2, "x",
         fmt::format("{:.0f} ms against {:.0f} ms, medians of {}", median(game), median(bare), kStarts)});
}

void measureCleanBuild(const std::string& playScript) {
  const double seconds = startUp(playScript) / 1000;
  rusage used{};
  // Covers children that have been waited for, so it must follow startUp, whose Program has by
  // then reaped the script.
  getrusage(RUSAGE_CHILDREN, &used);
  print({"./play from a clean checkout, to its first frame", seconds, 180, "s",
         fmt::format("{} s of processor time", used.ru_utime.tv_sec + used.ru_stime.tv_sec)});
}

}  // namespace lf::bench
