#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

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

class BuildTimer {
 public:
  BuildTimer() { desktop_.game.launch(); }

  // Of the screen as the game state now has it built.
  void measure(ScreenId id) {
    constexpr int kTries = 3;
    std::vector<float> first, second;
    for (int i = 0; i < kTries; ++i) {
      sdl::TextureCache textures(desktop_.window);
      restartWith(textures);
      first.push_back(build(id));
      second.push_back(build(id));
      requireAssets(desktop_.game);
    }
    fromDisk.offer(median(first), placeName(screenName(id)));
    cached.offer(median(second), placeName(screenName(id)));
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
