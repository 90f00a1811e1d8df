#pragma once

#include "kit/canvas.h"

// The small things that ride on a truck and fly off it. Each fills a box or is drawn about its own centre.
namespace art::house {

inline constexpr Color kSandstone = 0xf0c9a0, kPoolTile = 0x6fd0f2, kWallPaint = 0xffeeb8, kTrim = 0xfffdf6;

// The number gives each piece of a family a shade of its own.
void stone(Canvas& c, Box box, int number);
void beam(Canvas& c, Box box, int number);
void paver(Canvas& c, Box box, int number);
void wallBlock(Canvas& c, Box box, int number);
void poolTile(Canvas& c, Box box, int number);

// The formwork: boards 1 to 4 (back, right, left, front) and rods 1 to 6 (3 to 5 run from front to back, the
// others across), each about its centre as it is laid.
void formworkBoard(Canvas& c, int number);
void formworkRod(Canvas& c, int number);

// The painter's brush, leaning, about the point at which the scene places it.
void brushPicture(Canvas& c);

void trimBoard(Canvas& c, Box box);
void gateSlat(Canvas& c, Box box);

}  // namespace art::house
