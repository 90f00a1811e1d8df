/*
 * Runs the one group of measurements that the first argument names. A failure anywhere arrives
 * here as an exception, which is printed to stderr and turned into a failing exit code.
 */
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "measurements.h"

namespace lf::bench {
namespace {

void measure(const std::vector<std::string>& arguments) {
  const std::string group = arguments.empty() ? "" : arguments[0];
  if (group == "play") return measurePlay();
  if (group == "builds") return measureBuilds();
  if (group == "start") return measureStart();
  if (group == "headless") return measureHeadless();
  // Without its script path, "clean" falls through to the throw, as an unknown group does.
  if (group == "clean" && arguments.size() == 2) return measureCleanBuild(arguments[1]);
  throw std::runtime_error("use bench/run");
}

}  // namespace
}  // namespace lf::bench

int main(int argc, char** argv) {
  try {
    lf::bench::measure({argv + 1, argv + argc});
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "measure: %s\n", error.what());
    return EXIT_FAILURE;
  }
}
