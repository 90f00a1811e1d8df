#pragma once

#include "kit/canvas.h"

// The school's plot and foundation, in layer coordinates as they lie before the site drops.
namespace art::school {

// What has to be cleared away, each about its own centre.
void ruin(Canvas& c);
void ruinRubble(Canvas& c);
// "SV_Obj2.png": a dead tree, drawn about the point that it falls about, which lies left of its middle. It
// falls by a quarter turn to the left and flies at 0.7 of its size into the waste truck: lying there, it
// rests across the rim of the skip, where the truck carries it off.
void felledTree(Canvas& c);
void fallenBit(Canvas& c, Point centre, int number);  // of the ruin: bricks, a board or roof tiles

void pile(Canvas& c, double height);  // about its foot

void slab(Canvas& c);

// From the roof's step on, the foundation lies this much lower.
inline constexpr Point kDrop{0, -100};

}  // namespace art::school
