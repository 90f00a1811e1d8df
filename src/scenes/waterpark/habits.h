#pragma once

#include "scenes/shared/unloading.h"

// What several steps of this site do alike. Every vehicle comes from 1200 to the right and goes back there.
namespace lf::waterpark {

inline constexpr Vec2 kWayOut{1200, 0};
// The usual end of a step, and the end once a thrower has thrown its last piece.
inline constexpr Exit kLeavesQuietly{.by = kWayOut, .voice = Voice::None};
inline constexpr Exit kLeavesEmpty{.wait = 0.8, .by = kWayOut};

// The usual entry of a vehicle that stops at `stop`, with whatever else `entry` says of it.
Entry arrivingAt(Vec2 stop, Entry entry);
// Brings in the loaded flatbed, in its own colours or in orange.
Skeleton* bringFlatbed(Site& site, SlotList cargo, const Node* behind = nullptr);
Skeleton* bringOrangeFlatbed(Site& site, SlotList cargo);
// Brings in the crane, facing left, with a load on its hook.
Skeleton* bringCrane(Site& site, Vec2 stop, const char* load);

// The knock of a piece that is put in its place.
Action knock();
// Starts 0.8 s from now, when the first thrown piece lands, and knocks away while the script goes on.
Action hammering(Site& site, float seconds);
// A piece that takes half a second to its place, and lands with a knock.
Action handDown(Site& site, Skeleton* truck, Flight piece);
// The same with a sprite that the step has added itself, which takes off from where it is.
Action handDown(Sprite* flyer, Skeleton* truck, Flight piece);
// A thrower whose pieces fly high and tilt.
Action toss(Site& site, Skeleton* truck, Thrower load);

}  // namespace lf::waterpark
