#pragma once

#include "kit/canvas.h"

// The concrete block on the left bank, from the hole up, in layer coordinates.
namespace art::bridge {

inline constexpr Color kRodColor = 0xd98152;
inline constexpr int kHoleStages = 4;
void footingHole(Canvas& c, int stage);
void rodMat(Canvas& c);
void rodCage(Canvas& c);
void formworkSide(Canvas& c, int side);  // 1 and 2 stand behind the rods, 3 and 4 in front
void block(Canvas& c);
void apron(Canvas& c);  // the slope at the block's foot

Shape blockOutline();
// Where the game's mirrored copy of the block puts a shape.
Shape onRightBank(const Shape& shape);

}  // namespace art::bridge
