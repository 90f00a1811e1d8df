#pragma once

#include "kit/canvas.h"

// Those who live by the mill. Each faces left, and stands or floats on its foot.
namespace art::waterpark {

void duck(Canvas& c, Point foot, double scale = 1, Color feathers = kYellow);  // 56 x 48
void sheep(Canvas& c, Point foot, double scale = 1);                           // 84 x 58
void frog(Canvas& c, Point foot, double scale = 1);                            // 44 x 36

}  // namespace art::waterpark
