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

void trimBoard(Canvas& c, Box box);
void gateSlat(Canvas& c, Box box);

}  // namespace art::house
