#pragma once

#include "kit/canvas.h"

// The house's plot and foundation, in layer coordinates unless a drawing is said to be about its own centre.
namespace art::house {

void meadow(Canvas& c);        // the whole background
void regrownGrass(Canvas& c);  // over as much of its bare patch as the terrace leaves

void boulder(Canvas& c);  // about its centre

void pile(Canvas& c, double height);  // about its foot

}  // namespace art::house
