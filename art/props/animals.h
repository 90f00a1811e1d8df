#pragma once

#include "kit/canvas.h"

// Each stands, sits or floats on its foot.
namespace art {

enum class Facing { Left = -1, Right = 1 };

void sheep(Canvas& c, Point foot, double scale, Facing facing = Facing::Right);                 // 104 x 76
void rabbit(Canvas& c, Point foot, double scale);                                               // 64 x 76
void cat(Canvas& c, Point foot, double scale = 1);                                              // 52 x 60
void frog(Canvas& c, Point foot, double scale);                                                 // 62 x 44
void duck(Canvas& c, Point foot, double scale, Color feathers, Facing facing = Facing::Right);  // 86 x 60
void swimmingDuck(Canvas& c, Point foot, double scale, Color feathers, Facing facing = Facing::Right);
void songbird(Canvas& c, Point foot, Facing facing = Facing::Right);  // 46 x 32
void pigeon(Canvas& c, Point foot, Facing facing);                    // 48 x 32

// Two eyes and a smile, 60 wide, about the point between the eyes: it brings a thing to life.
void smilingFace(Canvas& c, Point centre, double scale);

}  // namespace art
