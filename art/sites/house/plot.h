#pragma once

#include "kit/canvas.h"

// The house's plot and foundation, in layer coordinates unless a drawing is said to be about its own centre.
namespace art::house {

void meadow(Canvas& c);             // the whole background
void regrownGrass(Canvas& c);       // over as much of its bare patch as the terrace leaves
void turf(Canvas& c, double edge);  // laid from the left as far as `edge`
inline constexpr double kTurfLaid = 1300;

void boulder(Canvas& c);        // about its centre
void brokenBoulder(Canvas& c);  // likewise

void pit(Canvas& c, int stage);  // 1 to 3
void pegs(Canvas& c);
void sandHeaps(Canvas& c);
void flatSand(Canvas& c);
void drilledHole(Canvas& c);                // about its centre
void pile(Canvas& c, double height);        // about its foot
void formworkBoard(Canvas& c, int number);  // about its centre: back, right, left, front
void formworkRod(Canvas& c, int number);    // about its centre
void slab(Canvas& c);

inline constexpr Color kFill = 0xf3cf7e;  // the sand

}  // namespace art::house
