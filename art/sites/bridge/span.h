#pragma once

#include "kit/canvas.h"

// The bridge and its road, layer by layer, in layer coordinates.
namespace art::bridge {

// A point of the road at `x`, from its near edge (0) to its far one (1).
Point onRoad(double x, double back);

void farGirder(Canvas& c);  // with the cross beams
void nearGirder(Canvas& c);
void deckRods(Canvas& c);
void deckBoards(Canvas& c);
void deckSlab(Canvas& c);
void roadBed(Canvas& c);
void asphalt(Canvas& c);
void roadLines(Canvas& c);

void farRailing(Canvas& c);
void nearRailing(Canvas& c);

}  // namespace art::bridge
