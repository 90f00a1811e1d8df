#pragma once

#include "kit/canvas.h"

// The house, layer by layer, in layer coordinates: where it stands until the garden is laid.
namespace art::house {

void plinth(Canvas& c);
void timberFrame(Canvas& c);
void drainpipe(Canvas& c);
void roof(Canvas& c);
void brickWalls(Canvas& c);
void woodenWalls(Canvas& c);
void paintedWalls(Canvas& c);

// The door and the windows, in the order in which they are fitted.
enum Opening { Door, Landing, UpperLeft, LowerLeft, UpperRight, LowerRight, kOpenings };

Box boxOf(Opening which);
void opening(Canvas& c, Opening which);
// The picture that flies to the opening, about the point at which the game centres it.
Drawing flyingOpening(Opening which);

// From the plinth to the roof, with the given walls.
void wholeHouse(Canvas& c, const Drawing& walls);

}  // namespace art::house
