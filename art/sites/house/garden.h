#pragma once

#include "kit/canvas.h"

// The garden. Drawings that take no place are in the layer coordinates of the last step.
namespace art::house {

inline constexpr Point kHouseShift{-65, 0};  // the house has moved this far by then

void terrace(Canvas& c);
void backWall(Canvas& c);
void frontWall(Canvas& c);  // with its posts and lamps
void gate(Canvas& c);       // both leaves
void gatePost(Canvas& c, Point foot);

void gardenTree(Canvas& c, int number, Point foot, double scale);  // 1 in blossom, 2 in fruit
void sunflowerPot(Canvas& c, Point foot);
void topiary(Canvas& c, Point foot);
void housePot(Canvas& c, int number);  // 1 to 4, about its centre: a pot, then three window boxes
// As they leave the truck, about the points from which they fly: 1 the sapling, 2 the sunflower, 3 the
// topiary, each standing on the bed; and the house's pots, which turn a quarter clockwise to stand upright.
Drawing thrownPlant(int number);
void thrownHousePot(Canvas& c, int number);
void plants(Canvas& c);  // the pots on the lawn
void backTrees(Canvas& c);
void housePots(Canvas& c);

void pool(Canvas& c);
// About its centre. 1 and 2 are the chairs, 3 is the table and 4 the umbrella.
void furniture(Canvas& c, int number);
void poolside(Canvas& c);  // all four in their places

}  // namespace art::house
