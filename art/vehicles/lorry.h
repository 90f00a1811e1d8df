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

// A cab with a mudguard for the wheel under it, a beacon on its roof, and its face.
void addLorryCab(Model& m, int piece, const Cab& cab, Point wheel, double wheelRadius);

}  // namespace art
