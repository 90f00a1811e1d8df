#pragma once

#include "kit/canvas.h"

// The school's yard, in layer coordinates unless a drawing is said to be about its own centre.
namespace art::school {

void backWall(Canvas& c);
void path(Canvas& c);
void frontWall(Canvas& c, int half);  // 1 is the left, 2 the right
void gateLeaf(Canvas& c, int half);

// Each about its centre.
void pottedPlant(Canvas& c, int kind);     // 1 to 5, as it stands left of the path
void potOnItsShadow(Canvas& c, int kind);  // the same, as the pots fly: "SV_Pot%d.png"
void yardBench(Canvas& c);
void pathTile(Canvas& c, int number);
void toyBlock(Canvas& c, int number);               // 1 to 6; the gate posts are built of them
void crayon(Canvas& c, int number, double height);  // 1 to 6, upright; the bars of the gate

// The colours of tiles, blocks and crayons, round and round from 1.
Color playColor(int number);

}  // namespace art::school
