/*
 * Supplies the chassis, fuel tank and cab of a lorry, built from the shared fittings and cab.
 */
#include "vehicles/lorry.h"

namespace art {

void drawChassis(Canvas& c, Box box, Color color) {
  // Centred on the frame's rear end and drawn first, so only the half that sticks out shows.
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
  // Follows the tank so that the cap lies over it.
  addCap(m, piece);
}

void addLorryCab(Model& m, int piece, const Cab& cab, Point wheel, double wheelRadius) {
  // Precedes the cab, which therefore covers whatever of the beacon overlaps it.
  addBeacon(m, piece, cab.box.at(0.27, 1), kOrange, cab.faceSize * 0.9);
  addCab(m, piece, cab);
  m.part(piece, "Mudguard", "body", [=](Canvas& c) { drawMudguard(c, wheel, wheel, wheelRadius, cab.trim); });
}

}  // namespace art
