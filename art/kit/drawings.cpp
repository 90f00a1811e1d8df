/*
 * Wraps drawings in closures that paint nothing until they are run on a Canvas. The captures are
 * copies, so a result does not depend on its arguments staying alive and can be run again.
 */
#include "kit/drawings.h"

namespace art {

Drawing layered(const std::vector<Drawing>& drawings) {
  return [=](Canvas& c) {
    for (const Drawing& drawing : drawings) drawing(c);
  };
}

Drawing placed(const Drawing& drawing, Point origin, double scale, double degrees) {
  return [=](Canvas& c) { c.place(drawing, origin, scale, degrees); };
}

Drawing copies(const Drawing& drawing, const Points& origins, double scale) {
  return [=](Canvas& c) {
    for (Point origin : origins) c.place(drawing, origin, scale);
  };
}

Drawing stretched(const Drawing& drawing, double sx, double sy, Point about) {
  return [=](Canvas& c) {
    // The scope needs a name to last until the drawing has run; a temporary would undo the
    // transform at once.
    const auto scope = c.scale(sx, sy, about);
    drawing(c);
  };
}

Drawing mirrored(const Drawing& drawing, double aboutX) { return stretched(drawing, -1, 1, {aboutX, 0}); }

Drawing cropped(const Drawing& drawing, Box box) {
  return [=](Canvas& c) {
    const auto inside = c.clip(rect(box));
    drawing(c);
  };
}

// The ink is measured anew at every run, which costs extra runs of the drawing.
Drawing fitted(const Drawing& drawing, Box box) {
  return [=](Canvas& c) { c.fit(drawing, box, {0.5, 0}); };
}

Drawing nth(void (*family)(Canvas&, int), int number) {
  return [=](Canvas& c) { family(c, number); };
}

}  // namespace art
