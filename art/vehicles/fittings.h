#pragma once

#include "vehicles/model.h"

// The small things that many vehicles have.
namespace art {

// The closed fuel cap, at the place where the petrol station opens it.
void addCap(Model& m, int piece, const std::string& bone = "body");
// The filler hole with the cap swung aside, about the origin; it covers the closed cap.
void drawOpenCap(Canvas& c);

// A lamp on a roof; it flashes while the vehicle drives or works.
void addBeacon(Model& m, int piece, Point foot, Color color = kOrange, double size = 1,
               const std::string& bone = "body");

void drawExhaust(Canvas& c, Point foot, double top, double width = 22);  // a stack with a silencer
void drawVents(Canvas& c, Box box, Color paint, int count = 3);          // slits, one above another
void drawHazardStripes(Canvas& c, Box box, double radius = 5);
void drawPin(Canvas& c, Point centre, double radius = 14);          // the pivot of a joint
void drawRam(Canvas& c, Point foot, Point tip, double width = 20);  // a hydraulic cylinder and its rod

// A tapering beam from one joint to the next.
struct Arm {
  Point from, to;
  double fromWidth = 56, toWidth = 44;
  Color paint = kYellow;
};
void drawArm(Canvas& c, const Arm& arm);  // with the pin at `from`

}  // namespace art
