#include <fcntl.h>
#include <fmt/core.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "app/worlds.h"
#include "desktop.h"
#include "figures.h"
#include "measurements.h"
#include "round.h"

namespace lf::bench {
namespace {

// Has the system forget the asset files, so that they really come from the disk.
void evictAssetFiles() {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(builtAssetFolder())) {
    const int file = open(entry.path().c_str(), O_RDONLY | O_CLOEXEC);
    posix_fadvise(file, 0, 0, POSIX_FADV_DONTNEED);
    close(file);
  }
}

// What the system takes to hand out new memory. On some virtual machines that is most of a build from disk.
double millisecondsToTouch(std::size_t bytes) {
  const Stopwatch watch;
  void* memory = mmap(nullptr, bytes, PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw std::bad_alloc();
  std::memset(memory, 1, bytes);
  const double milliseconds = watch.milliseconds();
  munmap(memory, bytes);
  return milliseconds;
}

class BuildTimer {
 public:
  BuildTimer() { desktop_.game.launch(); }

  // Of the screen as the game state now has it built.
  void measure(ScreenId id) {
    constexpr int kTries = 3;
    std::vector<float> first, second;
    std::size_t bytes = 0;
    for (int i = 0; i < kTries; ++i) {
      sdl::TextureCache textures(desktop_.window);
      restartWith(textures);
      first.push_back(build(id));
      second.push_back(build(id));
      requireAssets(desktop_.game);
      bytes = textures.bytesHeld();
    }
    const std::string place = placeName(screenName(id));
    cached.offer(median(second), place);
    if (median(first) <= fromDisk.value) return;
    fromDisk = {median(first),
                fmt::format("{}: {:.0f} MB of textures; merely filling that much new memory takes {:.0f} ms",
                            place, static_cast<double>(bytes) / 1e6, millisecondsToTouch(bytes))};
  }

  Worst cached, fromDisk;

 private:
  void restartWith(sdl::TextureCache& textures) {
    const Size design = director().visibleSize();
    desktop_.game.pictureStore = &textures;
    desktop_.game.startEngine(builtAssetFolder());
    director().setDesignResolution(design);
    evictAssetFiles();
    malloc_trim(0);  // as in a new process, the textures must go into memory that has not been used yet
  }

  static float build(ScreenId id) {
    const Stopwatch watch;
    const auto screen = makeScreen(id);
    return static_cast<float>(watch.milliseconds());
  }

  Desktop desktop_;
};

}  // namespace

void measureBuilds() {
  using enum ScreenId;
  BuildTimer timer;
  for (const ScreenId id : {MainScreen, LevelScreen}) timer.measure(id);
  std::set<int> vehiclesMet;
  for (MainLOpen = 1; MainLOpen <= kWorldCount; ++MainLOpen) {
    const World& current = world(MainLOpen);
    timer.measure(current.grid);
    for (LEVEL_NO = 1; current.has(LEVEL_NO); ++LEVEL_NO) {
      RSCENENO = LEVEL_NO;
      timer.measure(current.site);
      RSCENENO = current.vehicle(LEVEL_NO);
      if (!vehiclesMet.insert(RSCENENO).second) continue;
      for (const ScreenId id : {View1, View2, View3}) timer.measure(id);
    }
  }
  print({"a screen's build, worst, assets cached", timer.cached.value, 4, "ms", timer.cached.place});
  print(
      {"a screen's build, worst, all read from disk", timer.fromDisk.value, 100, "ms", timer.fromDisk.place});
}

}  // namespace lf::bench
