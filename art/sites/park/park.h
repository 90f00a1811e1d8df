#pragma once

#include <string>
#include <vector>

#include "kit/canvas.h"

// The park on a spring morning.
namespace art::park {

// In layer coordinates: the ground, and what is built into it.
void meadow(Canvas& c);  // the sky, the town and the finished lawn
void bareEarth(Canvas& c);
void pathBed(Canvas& c, int stretches);                                 // 1 to 3 are dug, from the right
void pathSand(Canvas& c, int pile);                                     // 1 to 3
void sandHeap(Canvas& c, Point foot, double w, double h, Color color);  // runs into the sand under it
void pavedPath(Canvas& c);
void backWall(Canvas& c);
void pitSand(Canvas& c);
void pitWall(Canvas& c);
void pitTop(Canvas& c);  // the painted coping, and toys beside the heap

void finishedPark(Canvas& c);  // everything, each in its place

// All the rest stand on the origin.

// The old park, and what is left of it.
void oldHouse(Canvas& c);
void oldRailing(Canvas& c);
void oldWall(Canvas& c);
void fallenLog(Canvas& c);
void oldSeesaw(Canvas& c);

// The ruins in the parts that the waste truck carries them in, a slot each (16, 5 and 8): drawn in order,
// one over the other, they are the whole ruin.
std::vector<Drawing> oldHouseRuin();
std::vector<Drawing> oldRailingRuin();
std::vector<Drawing> oldWallRuin();

// A picture that step 2 throws into the waste truck, in those parts, drawn about the point at which the game
// places it.
std::vector<Drawing> debrisPicture(const std::string& name);

// A picture of something that a truck brings, or of it where it lands, drawn about the point at which the
// game places it.
Drawing deliveredPicture(const std::string& name);

// The new park.
void parkBench(Canvas& c);
void parkLamp(Canvas& c);
void cherryTree(Canvas& c);
void seesaw(Canvas& c);
void beachBall(Canvas& c);
void climbingFrame(Canvas& c);
void bigWheel(Canvas& c);

// The big wheel is these pieces, from 1 at the back.
inline constexpr int kWheelPieces = 6;
void bigWheelPiece(Canvas& c, int piece);

// What the trucks bring in numbers, about their centres.
void pavingStone(Canvas& c, int n);
void wallBrick(Canvas& c);
void pitBrick(Canvas& c);

}  // namespace art::park
