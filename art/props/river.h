#pragma once

#include "kit/canvas.h"

// What floats on water.
namespace art {

void wake(Canvas& c, Point centre, double halfWidth);  // the ring round a thing afloat
void lilyPad(Canvas& c, Point centre, double radius);
void waterLily(Canvas& c, Point centre, double radius);  // a pad with its flower
void sailingBoat(Canvas& c, Point foot, double scale);   // 100 x 110

// A row of puffs, large and small by turns. They change places from one frame to the next.
void foam(Canvas& c, Point first, int puffs, double spacing, double large, double small, int frame);

}  // namespace art
