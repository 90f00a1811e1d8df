#pragma once

#include "kit/canvas.h"

namespace art::bridge {

// Piece 1 to 7 of the debris, about its centre and within 92 x 72.
void debris(Canvas& c, int number);

// The dustbin, 160 x 200 from its bottom left corner: what is behind its contents, and what is in front.
void binBack(Canvas& c);
void binFront(Canvas& c);

}  // namespace art::bridge
