// What the crane and the flatbed do in more than one step.
#include "scenes/bridge/steps.h"

namespace lf::bridge {
namespace {

// The sound lasts as long as the action it is wrapped around, here a plain wait.
Action clatter(float seconds) { return underLoop("Wood And Metal.mp3", delay(seconds)); }

}  // namespace

Entry craneWith(const char* load) {
  return {.cargo = {load}, .from = {-853, 232}, .to = {47, 232}, .seconds = kEntrySeconds, .arrival = kIdles};
}

// The wait equals the length of "Tap_To_Idle", so the load is unhooked, and the built pictures
// shown, after that animation has played out.
Action setDown(Site& site, Skeleton* crane, const char* load, const std::vector<Sprite*>& built) {
  return sequence({
      sequence(playAnimation("Tap_To_Idle"), queueLoop("Idle"), delay(crane->duration("Tap_To_Idle"))),
      unhook(site, crane, load, reveal(built)),
  });
}

// Numbers count from 1: the first piece leaves after 0.3 s, the sixth after 1.3 s.
float takeOffTime(int number) { return 0.1f + 0.2f * static_cast<float>(number); }

std::vector<Flight> spinningPieces(const std::string& picture, const Slots& slots, Vec2 from, Vec2 to) {
  std::vector<Flight> pieces;
  int number = 0;
  for (const std::string& slot : slots.names) {
    ++number;
    pieces.push_back({.wait = takeOffTime(number),
                      .picture = numbered(picture, number),
                      .from = from,
                      .slots = {slot},
                      .to = to,
                      .height = 200,
                      .seconds = 0.5,
                      .turn = sequence(delay(0.2), rotate3dTo(300, 0.3))});
  }
  return pieces;
}

Action steelAppears(Site& site, const std::vector<Sprite*>& steel) {
  return sequence(site.after(0, clatter(2.2)), appear(steel, 0, 2.2));
}

// The sound and the pictures share a start at 0.9 s and a length of 1 s; keep the two pairs of
// numbers equal.
Action woodAppears(Site& site, const std::vector<Sprite*>& wood) {
  return sequence(site.after(0.9, clatter(1)), appear(wood, 0.9, 1));
}

}  // namespace lf::bridge
