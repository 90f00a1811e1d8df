#pragma once

#include "kit/canvas.h"

// Fences and street furniture. Each stands on its foot and casts no shadow.
namespace art {

void picketFence(Canvas& c, Box box, Color color = kCream);
void railFence(Canvas& c, Box box, Color color = kWood);  // posts and two boards
void railing(Canvas& c, Box box, Color color = kSteel);   // metal bars

void pot(Canvas& c, Point foot, double scale = 1, Color color = kBrick);           // 50 x 40
void streetLamp(Canvas& c, Point foot, double scale = 1, Color color = 0x3f6f8f);  // 220 high
void bench(Canvas& c, Point foot, double scale = 1, Color color = kWood);          // 140 x 80
void cone(Canvas& c, Point foot, double scale = 1);                                // 64 x 74
void barrier(Canvas& c, Point foot, double scale = 1, Color color = kRed);         // 160 x 106
void barrel(Canvas& c, Point foot, double scale = 1, Color color = kBlue);         // 64 x 86
void stripes(Canvas& c, const Shape& area, Color ground = kYellow, Color stripe = kCharcoal,
             double width = 18);
void bunting(Canvas& c, Point from, Point to, double sag = 30);

}  // namespace art
