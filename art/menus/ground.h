#pragma once

#include "kit/canvas.h"

// Work that is too flat to stand beside a vehicle lies on a block of ground, as if dug out with a spade.
namespace art::ground {

// A block topped with that part of a scene. Its top is 204 x 116, from the origin.
Drawing block(const Drawing& scene, Box view);

// The steps that the house, the school and the town have in common.
void turfed(Canvas& c);
void dug(Canvas& c);
void filled(Canvas& c);
void levelled(Canvas& c);
void drilled(Canvas& c);
Drawing piled(void (*pile)(Canvas&, double height));
void shuttered(Canvas& c);
void concreted(Canvas& c);

}  // namespace art::ground
