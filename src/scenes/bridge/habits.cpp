/*
 * Holds the moves that several bridge steps share: vehicles coming in, the crane setting its load
 * down, and rods or planks spinning off a flatbed. For a flatbed load, addPieces makes one hidden
 * sprite per slot, and spinOff then flies each sprite from the slot with the same index, so both
 * need the same Slots value.
 */
#include "scenes/bridge/habits.h"

#include "scenes/shared/building.h"

namespace lf::bridge {
namespace {

Action clatter(float seconds) { return underLoop("Wood And Metal.mp3", delay(seconds)); }

}  // namespace

Skeleton* arrive(Site& site, Entry entry) { return site.driveIn(briskly(std::move(entry))); }

Entry craneWith(const char* load) { return briskly({.cargo = {load}, .from = {-853, 232}, .to = {47, 232}}); }

Action setDown(Site& site, Skeleton* crane, const char* load, const std::vector<Sprite*>& built) {
  return sequence({
      sequence(playAnimation("Tap_To_Idle"), queueLoop("Idle"), delay(crane->duration("Tap_To_Idle"))),
      unhook(site, crane, load, reveal(built)),
  });
}

// Piece 1 leaves at 0.1 + 0.2 = 0.3 seconds, piece 2 at 0.5.
float takeOffTime(int number) { return 0.1f + 0.2f * static_cast<float>(number); }

std::vector<Sprite*> addPieces(Site& site, const std::string& picture, const Slots& load, Vec2 at) {
  std::vector<Sprite*> pieces;
  for (int number = 1; number <= std::ssize(load.names); ++number) {
    pieces.push_back(site.add(numbered(picture, number), at, Start::Hidden));
  }
  return pieces;
}

Action spinOff(Skeleton* truck, const std::vector<Sprite*>& pieces, const Slots& load, Vec2 to) {
  Actions all;
  // Pieces and slot names share the index, so there must be no more pieces than names. takeOffTime
  // counts from 1, hence i + 1.
  for (int i = 0; i < std::ssize(pieces); ++i) {
    const Flight spin{.wait = takeOffTime(i + 1),
                      .slots = {load.names[i]},
                      .to = to,
                      .height = 200,
                      .seconds = 0.5,
                      .turn = sequence(delay(0.2), rotate3dTo(300, 0.3)),
                      .vanish = place(kOffScreen)};
    all.push_back(flight(pieces[i], truck, spin));
  }
  return together(std::move(all));
}

Action steelAppears(Site& site, const std::vector<Sprite*>& steel) {
  return sequence(site.after(0, clatter(2.2)), appear(steel, 0, 2.2));
}

Action woodAppears(Site& site, const std::vector<Sprite*>& wood) {
  return sequence(site.after(0.9, clatter(1)), appear(wood, 0.9, 1));
}

}  // namespace lf::bridge
