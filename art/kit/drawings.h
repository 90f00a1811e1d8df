#pragma once

#include "kit/canvas.h"

// Drawings made of other drawings.
namespace art {

Drawing layered(const std::vector<Drawing>& drawings);  // the first at the back
Drawing placed(const Drawing& drawing, Point origin, double scale = 1, double degrees = 0);
Drawing copies(const Drawing& drawing, const Points& origins, double scale = 1);
Drawing stretched(const Drawing& drawing, double sx, double sy, Point about = {});
Drawing mirrored(const Drawing& drawing, double aboutX = 0);
Drawing cropped(const Drawing& drawing, Box box);
Drawing fitted(const Drawing& drawing, Box box);  // as large as fits, standing on the bottom

// One member of a numbered family.
Drawing nth(void (*family)(Canvas&, int), int number);

}  // namespace art
