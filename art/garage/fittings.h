#pragma once

#include "kit/canvas.h"

// What the workshop, the petrol station and the car wash have in common.
namespace art {

void drop(Canvas& c, Point centre, double radius, Color color);  // of fuel or water; the tip is 1.7 radii up
void bubble(Canvas& c, Point centre, double radius);             // a clear soap bubble
void dial(Canvas& c, Point centre, double radius, double reading, Color rim);  // reading from 0 to 1
void tyreStack(Canvas& c, Point foot, int count);
void outdoorWindow(Canvas& c, Box box, Color frame);  // with the countryside behind it

}  // namespace art
