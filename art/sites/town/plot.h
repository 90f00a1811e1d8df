#pragma once

#include "kit/canvas.h"

// The town's setting, the old yard and the foundation, in layer coordinates unless a drawing takes a place.
namespace art::town {

void backdrop(Canvas& c);  // the whole background

void oldPaving(Canvas& c);
void factory(Canvas& c);     // with its chimney and sheds
void ruinedYard(Canvas& c);  // what is left of it
void scrub(Canvas& c, Point foot);
void deadTree(Canvas& c, Point foot);
void chimneyPiece(Canvas& c, Box box);
void oldWall(Canvas& c, const Shape& wall);

void pit(Canvas& c, int stage);  // 1 to 3; the first is also the levelled ground
void cones(Canvas& c);
void sandHeaps(Canvas& c);
void formwork(Canvas& c);  // with its rods
void slab(Canvas& c);

inline constexpr Color kOldBrick = 0xb9705a, kOldTar = 0x9a9aa0, kOldDoor = 0x6f9a94;

}  // namespace art::town
