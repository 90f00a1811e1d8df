#pragma once

#include "kit/canvas.h"

// The sky, and what is in it.
namespace art {

// Where a thing is, and how large.
struct Spot {
  Point at;
  double scale = 1;
};

struct Weather {
  Spot sun;
  std::vector<Spot> clouds = {}, birds = {};
};

void sky(Canvas& c, double horizon = 400);  // fills the screen; palest at the horizon
void weather(Canvas& c, const Weather& today);
void fairWeather(Canvas& c, double horizon = 400, Point sunAt = {230, 680});  // sky, sun and clouds

void sun(Canvas& c, Point centre, double scale = 1);
void cloud(Canvas& c, Point foot, double scale = 1);  // 150 wide
void bird(Canvas& c, Point centre, double scale = 1);
void balloon(Canvas& c, Point centre, double scale);  // 84 x 124

}  // namespace art
