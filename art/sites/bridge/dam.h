#pragma once

#include "kit/canvas.h"

// The view upstream, in layer coordinates. The water has two frames, 1 and 2.
namespace art::bridge {

void damView(Canvas& c);
void waterfall(Canvas& c, int frame);
void outflow(Canvas& c, int frame);
void spray(Canvas& c, int frame);

}  // namespace art::bridge
