#pragma once

#include "kit/canvas.h"

// The distance and the ground. Whatever takes no box spans the whole screen.
namespace art {

void hills(Canvas& c, double horizon, double height = 130, unsigned seed = 1);  // two ranges
void distantTown(Canvas& c, Box box, unsigned seed = 1);                        // a hazy skyline
void distantTrees(Canvas& c, Box box, unsigned seed = 1);                       // a hazy wood
void countryside(Canvas& c, double horizon);  // hills, woods and the lawn below them

// Flat ground of any shape, textured and without an outline.
void lawn(Canvas& c, const Shape& area, unsigned seed = 1);
void sandGround(Canvas& c, const Shape& area, unsigned seed = 1);
void earthGround(Canvas& c, const Shape& area, unsigned seed = 1);
void speckled(Canvas& c, const Shape& area, Color color, unsigned seed = 1);  // asphalt, concrete, gravel
void water(Canvas& c, const Shape& area, unsigned seed = 1);
void paving(Canvas& c, const Shape& area, Color color = kConcrete, Size slab = {64, 26});
void road(Canvas& c, Box box);  // seen from its side, with kerbs and a dashed centre line

Shape groundBelow(double y, double roll = 0);  // the screen below a level or gently rolling edge

}  // namespace art
