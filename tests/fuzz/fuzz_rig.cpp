/*
 * Holds what the fuzzers share: each input replaces one file in a folder of good ones, a fresh
 * engine starts on that folder, and what it draws is checked for numbers that are not finite. A
 * broken promise ends the process, which is how libFuzzer learns of a failure.
 */
#include "fuzz/fuzz_rig.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/skeleton.h"

namespace lf {
namespace {

bool isFinite(Vec2 point) { return std::isfinite(point.x) && std::isfinite(point.y); }

// The far corner is tested too, since adding a finite size to a finite origin can overflow.
bool isFinite(const Rect& box) { return isFinite(box.origin) && isFinite(Vec2{box.right(), box.top()}); }

}  // namespace

FuzzRig::FuzzRig() {
  std::filesystem::copy(LANTERNFOLD_SEEDS "/skeleton", files.path());
  std::filesystem::copy(LANTERNFOLD_SEEDS "/atlas", files.path());
  files.writePicture("page.png", {64, 64});
  files.writePicture("dot.png", {8, 8});
}

void FuzzRig::startWith(const std::string& file, const std::string& content) {
  // The rig outlives an input, so these are problems logged since the last check, before the new
  // engine starts.
  for (const Event& problem : log.takeProblems()) require(!problem.detail.empty(), "a problem has a reason");
  // The file has to be in place before the engine starts and anything loads it.
  files.write(file, content);
  startEngine(files.path());
  director().setDesignResolution({1024, 768});
  director().runScene([] { return std::make_unique<Scene>("Fuzz"); });
}

void FuzzRig::runAndDraw(double seconds) {
  director().setFrameInterval(seconds);
  step();
  const DrawList list = frame();
  for (const Quad& quad : list.quads()) {
    for (const Vec2 corner : quad.corners) require(isFinite(corner), "a quad's corners are finite");
    require(isFinite(quad.source), "a quad's source is finite");
  }
}

void FuzzRig::exerciseFigure() {
  auto* figure = scene().make<Skeleton>("figure");
  figure->setPosition({512, 384});
  for (const std::string& slot : figure->slotNames()) figure->setSlotAlpha(slot, 0.5);
  runAndDraw(1.0 / 60);
  for (const char* animation : {"Idle", "Wave"}) {
    figure->loop(animation).then("Wave").thenLoop("Idle");
    // The first five shares add up to 1, the end of the animation; the repeated 0.3 draws in
    // mid-course, and 2.5 leaps over several ends in one frame.
    for (const double share : {0.0, 0.01, 0.3, 0.3, 0.39, 0.5, 2.5}) {
      runAndDraw(share * figure->duration(animation));
      require(isFinite(figure->boundingBox()), "a skeleton's box is finite");
    }
    // Applies from the second round on, where the same shares cover 0.7 of the time.
    figure->setTimeScale(0.7);
  }
}

void require(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "Broken promise: %s\n", promise);
  std::abort();
}

}  // namespace lf

// libFuzzer's entry point.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Built at the first input and kept for the rest, so the seeds are copied only once.
  static lf::FuzzRig rig;
  lf::fuzz(rig, std::string(data, data + size));
  return 0;
}
