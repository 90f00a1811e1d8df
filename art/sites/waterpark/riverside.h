#pragma once

#include "kit/rig.h"

// The valley and its river, in layer coordinates.
namespace art::waterpark {

void valley(Canvas& c);  // the background, with the bare plot and the yard

void river(Canvas& c);  // all its layers, standing still
void stonyBank(Canvas& c);
void reeds(Canvas& c, Point foot, double scale = 1);  // 90 high
// What a truck brings to the river, as it is thrown, about where its picture is placed.
void riverStone(Canvas& c);
void riverPlant(Canvas& c);

// What the first steps clear away.
void oldHouse(Canvas& c);
void oldFoundation(Canvas& c);
void oldTree(Canvas& c);
void waterfallRock(Canvas& c);
void waterfall(Canvas& c, int frame);

// The road and the garden.
void freshRoad(Canvas& c);
void rolledRoad(Canvas& c);
void verge(Canvas& c);
void bridge(Canvas& c);
void youngLawn(Canvas& c);
void floweringLawn(Canvas& c);
void steppingStones(Canvas& c);

// Adds a slot, drawn about the origin, that is carried along `way` once in each pass of the animation and
// fades at both ends. `way` is in the skeleton's coordinates; `phase` is in sixteenths of a pass.
void addDrifting(Rig& rig, Animation& animation, const std::string& name, Drawing drawing, const Points& way,
                 int phase);

}  // namespace art::waterpark
