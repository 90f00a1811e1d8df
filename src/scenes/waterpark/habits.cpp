/*
 * Fills in the values that the steps of this site have in common and hands the result to the
 * shared functions for entries, flights and throwers.
 */
#include "scenes/waterpark/habits.h"

#include <utility>

namespace lf::waterpark {
namespace {

// Half a second to its place, and a knock as it lands.
Flight handedDown(Flight piece) {
  piece.seconds = 0.5;
  piece.landing = knock();
  return piece;
}

}  // namespace

// Overwrites wait, from, to and arrival, whatever the caller set, and keeps the rest. A stop at
// (850, 102) gives a start at (2050, 102).
Entry arrivingAt(Vec2 stop, Entry entry) {
  entry.wait = 0;
  entry.from = stop + kWayOut;
  entry.to = stop;
  entry.arrival = kIdles;
  return entry;
}

Skeleton* bringFlatbed(Site& site, SlotList cargo, const Node* behind) {
  return site.driveIn(
      arrivingAt({850, 102}, {.vehicle = Flatbed, .cargo = std::move(cargo), .behind = behind}));
}

Skeleton* bringOrangeFlatbed(Site& site, SlotList cargo) {
  // The orange look is made of two more slots, shown along with the load.
  cargo.insert(cargo.end(), {"Body_Orange", "Bucket_Gray"});
  return bringFlatbed(site, std::move(cargo));
}

Skeleton* bringCrane(Site& site, Vec2 stop, const char* load) {
  return site.driveIn(arrivingAt(stop, {.scale = 0.8, .mirrored = true, .cargo = {load}, .shown = true}));
}

Action knock() { return sound("Wood Roof.wav"); }

Action hammering(Site& site, float seconds) {
  return site.after(0.8, underLoop("Wood Roof.wav", delay(seconds)));
}

Action handDown(Site& site, Skeleton* truck, Flight piece) {
  return flight(site, truck, handedDown(std::move(piece)));
}

Action handDown(Sprite* flyer, Skeleton* truck, Flight piece) {
  return flight(flyer, truck, handedDown(std::move(piece)));
}

Action toss(Site& site, Skeleton* truck, Thrower load) {
  // Replaces any height and turn that the caller gave. The tilt takes 0.8 s, the time after which
  // hammering starts.
  load.height = 300;
  load.turn = rotateTo(-30, 0.8);
  return thrower(site, truck, load);
}

}  // namespace lf::waterpark
