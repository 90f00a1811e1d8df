/*
 * Plays the game through twice on one desktop and reports frame times, late assets, memory and
 * drawing cost. Each round has its own meter, whose figures are read through a callback before it
 * is destroyed. The first round supplies the frame table, the second the two heaviest frames,
 * which are then drawn repeatedly against a bare renderer.
 */
#include <fmt/core.h>
#include <unistd.h>

#include <cmath>

#include "bare_renderer.h"
#include "frame_meter.h"
#include "measurements.h"
#include "program.h"
#include "round.h"

namespace lf::bench {
namespace {

void reportFrames(const FrameMeter& meter) {
  // With 10000 frames the 99th percentile is the sample at index 9900 in sorted order.
  print({"update and draw list, 99th percentile", percentile(meter.updates, 99), 0.5, "ms",
         fmt::format("{} frames, median {:.3f} ms", meter.updates.size(), median(meter.updates))});
  print(
      {"a screen's build, worst, as met in play", meter.worstBuild.value, 100, "ms", meter.worstBuild.place});
  print({"worst frame in mid-step, drawn and presented", meter.worstFrame.value,
         FrameMeter::kSlowMilliseconds, "ms",
         fmt::format("{}; {} of {} drawn frames are over the target", meter.worstFrame.place,
                     meter.slowFrames, meter.framesDrawn)});
  fmt::print(
      "    worst before drawing: {:.2f} ms, {}; most processor time on the game's thread: {:.2f} ms, {}\n",
      meter.worstUpdate.value, meter.worstUpdate.place, meter.worstOnThread.value, meter.worstOnThread.place);
  print({"assets first needed after their screen's build", static_cast<double>(meter.lateFiles.size()), 0,
         "files"});
  for (const auto& [file, place] : meter.lateFiles) fmt::print("    {}, {}\n", file, place);
}

// The two take turns, so that whatever else the machine does falls on both.
void reportDrawing(const char* what, Desktop& desktop, const FrameMeter::Heavy& frame) {
  constexpr int kTurns = 200;
  const BareRenderer bareRenderer(desktop.window.renderer(), frame.list);
  std::vector<float> game, bare;
  for (int i = 0; i < kTurns; ++i) {
    Stopwatch watch;
    desktop.show(frame.list);
    // The frame's own update time is added to each turn, since the list is replayed here and not
    // made anew.
    game.push_back(static_cast<float>(watch.milliseconds() + frame.updateMilliseconds));
    watch = Stopwatch();
    bareRenderer.drawAndPresent();
    bare.push_back(static_cast<float>(watch.milliseconds()));
  }
  // A ratio of medians, so a few disturbed turns hardly move it: 2.2 ms against 2 ms gives 1.10,
  // within the target.
  print({what, median(game) / median(bare), 1.15, "x",
         fmt::format("{}, {} quads: {:.2f} ms against {:.2f} ms", frame.place, frame.list.quads().size(),
                     median(game), median(bare))});
}

// The meter's samples are gone by the time that the memory is read.
double megabytesAfterRound(Desktop& desktop, const std::function<void(FrameMeter&)>& look) {
  {
    FrameMeter meter(desktop);
    playRound(desktop.game);
    look(meter);
  }
  return residentMegabytes(getpid());
}

}  // namespace

void measurePlay() {
  // The temporary Program lives until the end of this statement: its memory is read while it runs,
  // and its window is ended before the desktop opens.
  const double bare = residentMegabytes(Program(BARE_WINDOW).id());
  Desktop desktop;
  desktop.game.launch();
  desktop.show(desktop.game.frame());  // the first frame belongs to the start

  FrameMeter::Heavy mostPixels, mostQuads;
  const double first = megabytesAfterRound(desktop, reportFrames);
  const double second = megabytesAfterRound(desktop, [&](const FrameMeter& meter) {
    // Copied, because the meter goes away when the round ends.
    mostPixels = meter.mostPixels;
    mostQuads = meter.mostQuads;
  });
  print({"resident memory above a bare window's", first - bare, 250, "MB",
         fmt::format("{:.1f} MB against {:.1f} MB", first, bare)});
  // Rounded to whole megabytes so that small shifts pass: +0.4 MB becomes 0 and meets the target,
  // +0.6 becomes 1 and misses it.
  print({"  its growth in a second round", std::round(second - first), 0, "MB",
         fmt::format("{:+.2f} MB before rounding", second - first)});
  // Comes after both memory readings, which the repeated drawing could otherwise disturb.
  reportDrawing("frame of most pixels, against bare SDL", desktop, mostPixels);
  reportDrawing("frame of most quads, against bare SDL", desktop, mostQuads);
}

}  // namespace lf::bench
