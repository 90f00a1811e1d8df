#pragma once

#include "vehicles/cab.h"
#include "vehicles/fittings.h"
#include "vehicles/running_gear.h"

// What the lorries have in common.
namespace art {

// The frame beam, with its rivets and a tail lamp.
void drawChassis(Canvas& c, Box box, Color color = kSteel);

// A strapped fuel tank and its cap.
void addTank(Model& m, int piece, Box box, Color color = kSilver);

// A wall with upright ribs and a rail along the top of its bounds.
void drawRibbedWall(Canvas& c, const Shape& wall, Color color, int ribs);

}  // namespace art
