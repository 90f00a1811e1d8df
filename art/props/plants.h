#pragma once

#include "kit/canvas.h"

// Each stands on its foot and casts no shadow: add Canvas::shadow where it meets the ground.
namespace art {

void tuft(Canvas& c, Point foot, double scale = 1, Color color = 0x5fb343);           // 16 high
void blossom(Canvas& c, Point centre, double radius, Color color = kPink);            // a flower's head
void flower(Canvas& c, Point foot, double scale = 1, Color color = kPink);            // 46 high
void tulip(Canvas& c, Point foot, double scale = 1, Color color = kRed);              // 46 high
void flowerBed(Canvas& c, Box feet, int count, unsigned seed = 1, double scale = 1);  // mixed flowers
void flowerPot(Canvas& c, Point foot, double scale = 1, Color color = kPink);         // 56 x 90
void bush(Canvas& c, Point foot, double scale = 1);                                   // 110 x 62
void floweringBush(Canvas& c, Point foot, double scale = 1, Color color = kPink);
void roseTub(Canvas& c);  // on the origin, 94 x 92
void hedge(Canvas& c, Box box);

// Trees are about 200 high.
void roundTree(Canvas& c, Point foot, double scale = 1, Color leaves = kLeaf);
void lowTree(Canvas& c, Point foot, double scale, Color leaves);  // 170 x 150
void appleTree(Canvas& c, Point foot, double scale = 1, Color fruit = kRed);
void pineTree(Canvas& c, Point foot, double scale = 1);
void poplarTree(Canvas& c, Point foot, double scale = 1);
void stump(Canvas& c, Point foot, double scale = 1);  // 70 x 40
// A dead tree with bare boughs, about its middle: 170 x 310, the foot at (0, -160).
void bareTree(Canvas& c);

}  // namespace art
