#pragma once

#include <array>

#include "scenes/shared/site.h"
#include "scenes/shared/unloading.h"

// The work on a building that more than one site has. These functions add their pieces to the site at once.
namespace lf {

// Stones rattle down for 4 s, from half a second on, while the script goes on.
Action rattle(Site& site);

// The flatbed's load for a base, and its throwing while `base` fades in.
inline Slots baseStones() { return {"House_Stone_%d", 26}; }
Action throwStones(Site& site, Skeleton* truck, Area from, Area to, Node* base);

// The same for a timber frame.
inline Slots frameBeams() { return {"House_Wood_%d", 12}; }
Action throwBeams(Site& site, Skeleton* truck, Area from, Area to, Node* frame);

// A patch of grass hops off the truck in half a second.
Action tossTurf(Site& site, Skeleton* truck, const char* slot, Vec2 from, Vec2 to);

// Adds a brush that waits hidden on the truck's load.
Sprite* addBrush(Site& site, const char* picture, Vec2 onTruck);
// It leaves `slot` for the first point, zigzags through the others as `coat` fades in, and goes back.
Action paintWith(Sprite* brush, Skeleton* truck, const char* slot, const std::array<Vec2, 5>& way,
                 Node* coat);

// The load in `slot` leaves the hook as `stands` shows it on the site. The crane backs out; the step ends.
Action unhook(Site& site, Skeleton* crane, const char* slot, Action stands);
// The script for the tap on a crane that brings a roof in `slot`, to the end of the step.
Action lowerRoof(Site& site, Skeleton* crane, const char* slot, Node* roof);

}  // namespace lf
