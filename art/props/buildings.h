#pragma once

#include "kit/canvas.h"

// Pieces of buildings. Walls and roofs fill any shape, so cut openings out with `wall - rect(...)`.
namespace art {

void brickWall(Canvas& c, const Shape& wall, Color color = kBrick, Size brick = {40, 19});
void stoneWall(Canvas& c, const Shape& wall, Color color = kSilver, Size stone = {54, 30});
void boardedWall(Canvas& c, const Shape& wall, Color color = kCream, double board = 24);
void tiledRoof(Canvas& c, const Shape& roof, Color color = kRed, Size tile = {34, 23});
Shape hippedRoof(Box box, double inset);  // a trapezium; an inset of half the width makes a gable

void window(Canvas& c, Box box, Color frame = kWood, int columns = 2, int rows = 2);
void roundWindow(Canvas& c, Point centre, double radius, Color frame = kWood);
void pane(Canvas& c, const Shape& glass);  // glass with a glint and no frame
void curtains(Canvas& c, Box glass);
void boardedUp(Canvas& c, Box window);                             // broken, and nailed shut
void wallLantern(Canvas& c, Point centre);                         // 30 x 42
void clockFace(Canvas& c, Point centre, double scale, Color rim);  // 70 across
void door(Canvas& c, Box box, Color color = kBlue);
void chimney(Canvas& c, Box box, Color color = kBrick);
void awning(Canvas& c, Box box, Color color = kRed, int stripes = 7);

// A whole little house, 220 x 210, for neighbours and backgrounds.
void cottage(Canvas& c, Point foot, double scale = 1, Color walls = kCream, Color roof = kRed);
// A far-off tower crane, 330 high, with its jib to the right.
void towerCrane(Canvas& c, Point foot, double scale, Color color);

}  // namespace art
