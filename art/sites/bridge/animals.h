#pragma once

#include "kit/canvas.h"

// Who lives by the river. Each stands or floats on its foot and faces right.
namespace art::bridge {

void sheep(Canvas& c, Point foot, double scale);
void rabbit(Canvas& c, Point foot, double scale);
void frog(Canvas& c, Point foot, double scale);
void duck(Canvas& c, Point foot, double scale, Color feathers);
void sailingBoat(Canvas& c, Point foot, double scale);

// Two eyes and a smile, 60 wide, about the point between the eyes.
void smilingFace(Canvas& c, Point centre, double scale);

}  // namespace art::bridge
