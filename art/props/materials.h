#pragma once

#include "kit/canvas.h"

// What building sites are made of.
namespace art {

inline constexpr Color kRust = 0xb5603c, kPine = 0xe6b070;  // of rods and of new beams

void rock(Canvas& c, Point foot, double w, double h, unsigned seed = 1, Color color = 0xa9b0ba);
void rubble(Canvas& c, Point foot, double w, double h, unsigned seed = 1, Color color = 0xa9b0ba);  // a pile
Shape heapShape(Point foot, double w, double h);
void heap(Canvas& c, Point foot, double w, double h, Color color = kEarth);  // earth, sand, gravel
void hole(Canvas& c, Point centre, double rx, double ry, Color ground = kEarth);

void brick(Canvas& c, Box box, Color color = kBrick);
void brickPile(Canvas& c, Point foot, int rows = 3, double scale = 1);  // each brick 44 x 21
void plank(Canvas& c, Box box, Color color = kWood);                    // the grain runs the long way
void plank(Canvas& c, Point from, Point to, double width, Color color = kWood);
void timber(Canvas& c, Point from, Point to, double width);  // a log, its cut end at `to`
void rod(Canvas& c, Point from, Point to, double width = 8, Color color = kSteel);    // ribbed steel
void girder(Canvas& c, Point from, Point to, double width = 24, Color color = kRed);  // riveted
void crate(Canvas& c, Box box);

}  // namespace art
