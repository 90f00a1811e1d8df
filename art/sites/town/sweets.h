#pragma once

#include "kit/canvas.h"

// What the shop sells. Each stands on its foot, and is about 100 high.
namespace art::town {

void cupcake(Canvas& c, Point foot, double scale, Color icing = kPink);
void iceCream(Canvas& c, Point foot, double scale);
void doughnut(Canvas& c, Point foot, double scale);
void layerCake(Canvas& c, Point foot, double scale);

}  // namespace art::town
