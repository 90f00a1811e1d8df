#include "vehicles/lorry.h"

namespace art {

void drawChassis(Canvas& c, Box box, Color color) {
  c.solid(rect(around(box.at(0, 0.5), 18, box.h * 0.6), 5), kRed, 3);
  c.shaded(rect(box, 10), color);
  for (double x = box.x + 26; x < box.right() - 14; x += 48)
    c.fill(circle({x, box.at(0, 0.58).y}, 4), outlineOf(color));
}

void addTank(Model& m, int piece, Box box, Color color) {
  m.part(piece, "Petrol_Tank", "body", [=](Canvas& c) {
    c.shaded(rect(box, box.h * 0.3), color);
    for (double across : {0.15, 0.85})
      c.solid(rect(around(box.at(across, 0.5), 9, box.h + 4), 3), kSteel, 2.5);
    c.highlight({box.at(0.26, 0.84), box.at(0.74, 0.84)}, 4);
  });
  addCap(m, piece);
}

void drawRibbedWall(Canvas& c, const Shape& wall, Color color, int ribs) {
  const Box box = wall.bounds();
  c.shaded(wall, color, 4.5);
  for (int i = 1; i <= ribs; ++i) {
    const double x = box.at((i + 0.25) / (ribs + 1.5), 0).x;
    c.line({x, box.y + 30}, {x, box.top() - 42}, darker(color, 0.16), 14);
  }
  c.solid(rect(box.x - 7, box.top() - 22, box.w + 14, 24, 11), lighter(color, 0.22), 4, outlineOf(color));
  c.highlight({{box.x + 16, box.top() - 8}, {box.x + box.w * 0.3, box.top() - 8}}, 5);
}

}  // namespace art
