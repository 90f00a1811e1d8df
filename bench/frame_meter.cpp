/*
 * Hooks into the game's frame callbacks, times each frame and keeps the worst and heaviest ones.
 * beginFrame empties the watchers and starts the clocks; endFrame makes the draw list, perhaps
 * shows it, then files the figures. A frame that begins a transition goes to worstBuild and resets
 * what counts as ready; the others feed the remaining figures.
 */
#include "frame_meter.h"

#include <unistd.h>

#include "round.h"

namespace lf::bench {
namespace {

// Adds up each quad's bounding box after clipping, so overlapping quads count again, as they do
// when drawn. Two full-screen quads of 1024 by 768 give 1572864.
double areaCovered(const DrawList& list) {
  double area = 0;
  for (const Quad& quad : list.quads()) {
    const Vec2 origin = quad.corners[0];
    const Transform placed{quad.corners[1] - origin, quad.corners[3] - origin, origin};
    const Size seen =
        placed.bounds(kWholePicture).overlap(quad.clip.value_or(Rect{{}, list.designSize()})).size;
    area += seen.width * seen.height;
  }
  return area;
}

}  // namespace

// Sleeps until a whole second passes in which no file was opened.
FrameMeter::FrameMeter(Desktop& desktop) : desktop_(desktop) {
  // The effects are decoded while the title shows, which here would be over in no time.
  do sleep(1);
  while (!opened_.take().empty());
  desktop_.game.beforeFrame = [this] { beginFrame(); };
  desktop_.game.afterFrame = [this] { endFrame(); };
}

FrameMeter::~FrameMeter() { desktop_.game.beforeFrame = desktop_.game.afterFrame = nullptr; }

void FrameMeter::beginFrame() {
  SDL_PumpEvents();
  opened_.take();
  ready_.merge(desktop_.ledger.take());  // a screen may be opened between frames
  wasInTransition_ = director().inTransition();
  // While a transition runs, the outgoing screen is still shown, so its pictures must not count as
  // late.
  if (!wasInTransition_) readyOnOutgoing_.clear();
  threadWatch_ = Stopwatch(CLOCK_THREAD_CPUTIME_ID);
  watch_ = Stopwatch();
}

void FrameMeter::endFrame() {
  director().draw(list_);
  // Read before any drawing, so it holds the game's step and the making of the draw list.
  const double update = watch_.milliseconds();
  const bool builtScreen = director().inTransition() && !wasInTransition_;
  // isWorthDrawing stands first because it also records the pictures shown, which a short circuit
  // would skip.
  if (isWorthDrawing() || builtScreen) {
    desktop_.show(list_);
    ++framesDrawn;
  }
  const double frame = watch_.milliseconds(), onThread = threadWatch_.milliseconds();
  updates.push_back(static_cast<float>(update));
  if (builtScreen) return noteNewScreen(update);

  const std::string place = placeName(desktop_.game.scene().name());
  worstUpdate.offer(update, place);
  worstFrame.offer(frame, place);
  worstOnThread.offer(onThread, place);
  if (frame > kSlowMilliseconds) ++slowFrames;
  noteLateFiles(place);
  noteWeight(place, update);
}

void FrameMeter::noteNewScreen(double update) {
  worstBuild.offer(update, placeName(director().incomingScene()->name()));
  shown_.clear();
  // What was asked for during this frame becomes the new screen's set, and the former set moves to
  // the outgoing screen.
  readyOnOutgoing_ = std::exchange(ready_, desktop_.ledger.take());
}

void FrameMeter::noteLateFiles(const std::string& place) {
  for (const std::string& file : opened_.take()) lateFiles.emplace(file, place);
  for (const Picture* picture : desktop_.ledger.take()) {
    if (!ready_.contains(picture) && !readyOnOutgoing_.contains(picture))
      lateFiles.emplace(picture->name, place);
  }
}

void FrameMeter::noteWeight(const std::string& place, double update) {
  const auto offer = [&](Heavy& heaviest, double weight) {
    if (weight > heaviest.weight) heaviest = {weight, place, list_, update};
  };
  offer(mostPixels, areaCovered(list_));
  offer(mostQuads, static_cast<double>(list_.quads().size()));
}

bool FrameMeter::isWorthDrawing() {
  constexpr std::size_t kFramesPerSecond = 60;
  const std::size_t known = shown_.size();
  for (const Quad& quad : list_.quads()) shown_.insert(quad.picture);
  // Called before this frame's sample is added, so frames 0, 60, 120 and so on are drawn even with
  // no new picture.
  return shown_.size() > known || updates.size() % kFramesPerSecond == 0;
}

}  // namespace lf::bench
