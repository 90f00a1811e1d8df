#pragma once

#include "kit/canvas.h"

// The painter's and the plasterer's things.
namespace art {

inline constexpr Color kWetPaint = 0x7fd6d8;  // on the brush

void paintBrush(Canvas& c);  // about its centre; upright, its bristles at the top
// The same brush made the same on both sides, for one that the game turns about as it strokes: it looks
// alike whichever way round it is.
void evenBrush(Canvas& c);
void paintTin(Canvas& c, Point foot, Color paint);
void trowel(Canvas& c);  // about its centre

}  // namespace art
