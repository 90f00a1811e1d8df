#pragma once

#include "kit/canvas.h"

// The mill house, its wheel and its slide, in layer coordinates. Families count from 1.
namespace art::waterpark {

inline constexpr Color kTiles = 0xe8604a, kMillStone = 0xecd3ac;

void quay(Canvas& c);                     // what the house stands on
void machinePart(Canvas& c, int number);  // three cogs and their stand
Point machinePlace(int number);           // where its picture is cut
void timberLayer(Canvas& c, int number);  // two behind the machinery and two before it
void wall(Canvas& c, int number);         // the wings, then the two storeys between them
void roof(Canvas& c, int number);         // left wing, porch, right wing, top
void millWindow(Canvas& c, int number);   // left, right, attic
Point windowPlace(int number);            // where its picture is cut

void pillar(Canvas& c);
void waterWheel(Canvas& c);

void slidePart(Canvas& c, int number);   // two posts, the ladder, the pool, two chutes and the top
void slidePiece(Canvas& c, int number);  // as it travels, about its own centre
void runningSlide(Canvas& c);            // all of it, with water and a rider

// Pieces that are thrown, each filling a box.
void fieldStone(Canvas& c, Box box, int number);
void roofTile(Canvas& c, Box box);

}  // namespace art::waterpark
