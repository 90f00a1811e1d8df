/*
 * Presets for entries, returned by value, so that a caller can still change a field before the
 * vehicle drives in, as `deliver` does with `behind`.
 */
#include "scenes/shared/visit.h"

namespace lf {

Entry briskly(Entry entry) {
  entry.seconds = 2.2;
  entry.arrival = kIdles;
  return entry;
}

Entry rolling(Entry entry) {
  entry.rolls = true;
  return briskly(std::move(entry));
}

Entry deliveryTo(Vec2 stop, SlotList cargo) {
  // A stop at {701, 6} gives a start at {-199, 6}.
  return {.cargo = std::move(cargo), .wait = 0.85, .from = stop - Vec2{900, 0}, .to = stop};
}

Entry backsInWith(const char* load, Vec2 from, Vec2 to) {
  return {.mirrored = true,
          .cargo = {load},
          .animation = "Run_Back",
          .from = from,
          .to = to,
          .arrival = kBrakesInReverse};
}

}  // namespace lf
