/*
 * Draws the small fittings that vehicles share. The draw functions paint straight on the canvas
 * they are given, while the add functions hand the model a part with a drawing that holds its own
 * copies of the arguments.
 */
#include "vehicles/fittings.h"

namespace art {
namespace {

void drawClosedCap(Canvas& c) {
  c.solid(circle({}, 24), kSilver, 3);
  c.solid(circle({}, 17), kRed, 3);
  c.fill(circle({0, -3}, 7) + polygon({{-6, 0}, {6, 0}, {0, 12}}), kWhite);
}

}  // namespace

void addCap(Model& m, int piece, const std::string& bone) {
  // Dividing by the scale cancels the skeleton's: at 0.95 the cap is drawn about 1.05 times as
  // large and ends up at its plain size. Both values are read now, so `m.standing` must be filled
  // in before this call.
  m.part(piece, "Petrol_Tank_Cap", bone,
         [at = m.cap(), scale = 1 / m.standing.scale](Canvas& c) { c.place(drawClosedCap, at, scale); });
}

void drawOpenCap(Canvas& c) {
  c.solid(circle({}, 25), kSilver, 3);
  c.solid(circle({}, 17), darker(kCharcoal, 0.5), 3, kSteel);
  c.line(arc({}, 11, 230, 310), kYellow, 4);
  c.solid(ellipse({-22, 6}, 7, 20), kRed, 3);
}

void addBeacon(Model& m, int piece, Point foot, Color color, double size, const std::string& bone) {
  m.part(piece, "Beacon", bone, [=](Canvas& c) {
    auto scope = c.at(foot, size);
    c.solid(polygon({{-19, 0}, {19, 0}, {16, 30}, {-16, 30}}, 12), color, 3.5);
    c.highlight({{-8, 13}, {-7, 21}}, 5);
    c.solid(rect(-24, -2, 48, 9, 4), kSteel, 3);
  });
  // Uses the lamp's own foot and size, so that the halo stays centred on it at any scale.
  const Drawing glow = [=](Canvas& c) {
    auto scope = c.at(foot, size);
    c.glow({0, 18}, 40, alpha(0xfff3a0, 0.95));
    for (int angle : {15, 52, 90, 128, 165})
      c.line(Point{0, 16} + polar(29, angle), Point{0, 16} + polar(41, angle), kYellow, 5);
  };
  m.part({kNoPiece}, "Beacon_Glow", bone, {{"Lit", glow}}, false);
}

// `top` is a height in the same coordinates as `foot`, not a length: a foot at 300 and a top at
// 392 give a stack of 92. The seams at 0.33 to 0.56 fall within the silencer, which spans 0.22 to
// 0.67.
void drawExhaust(Canvas& c, Point foot, double top, double width) {
  const double height = top - foot.y;
  c.solid(rect(foot.x - width / 2, foot.y, width, height, 4), kSilver, 3.5);
  c.solid(rect(foot.x - width * 0.8, foot.y + height * 0.22, width * 1.6, height * 0.45, 9), kSteel, 3.5);
  for (double up : {0.33, 0.445, 0.56}) {
    c.line(foot + Point{-width * 0.3, height * up}, foot + Point{width * 0.3, height * up}, outlineOf(kSteel),
           4);
  }
  c.solid(rect(foot.x - width * 0.68, top - 11, width * 1.36, 11, 4), kSteel, 3);
}

void drawVents(Canvas& c, Box box, Color paint, int count) {
  for (int i = 0; i < count; ++i) {
    // Centres each slit in its equal share of the box: three slits lie at 1/6, 1/2 and 5/6.
    const double up = (i + 0.5) / count;
    c.line(box.at(0, up), box.at(1, up), darker(paint, 0.3), 6);
  }
}

void drawHazardStripes(Canvas& c, Box box, double radius) {
  const Shape plate = rect(box, radius);
  c.fill(plate, kYellow);
  {
    auto scope = c.clip(plate);
    // Stripes lean right by the box's height, so the first starts that far to the left; otherwise
    // the upper left corner would stay bare. The clip trims the overhang.
    for (double x = box.x - box.h; x < box.right(); x += 36) {
      c.fill(polygon({{x, box.y}, {x + 18, box.y}, {x + 18 + box.h, box.top()}, {x + box.h, box.top()}}),
             kCharcoal);
    }
  }
  c.stroke(plate, outlineOf(kYellow), 3);
}

void drawPin(Canvas& c, Point centre, double radius) {
  c.solid(circle(centre, radius), kSteel, 3.5);
  c.fill(circle(centre, radius * 0.4), kSilver);
}

void drawRam(Canvas& c, Point foot, Point tip, double width) {
  c.solid(capsule(foot, tip, width * 0.55), lighter(kSilver), 3, kSteel);
  // The barrel covers the first 55% of the rod, whatever the distance between the ends.
  c.solid(capsule(foot, lerp(foot, tip, 0.55), width), kSteel, 3);
}

void drawArm(Canvas& c, const Arm& arm) {
  c.solid(capsule(arm.from, arm.to, arm.fromWidth, arm.toWidth), arm.paint, 4.5);
  const Point across = polar(arm.toWidth * 0.24, direction(arm.to - arm.from) + 90);
  // Flipped where needed so that the highlight lies on the upper side, whichever way the arm
  // points.
  const Point lit = across.y < 0 ? -across : across;
  c.highlight({lerp(arm.from, arm.to, 0.22) + lit, lerp(arm.from, arm.to, 0.8) + lit}, 6);
  drawPin(c, arm.from, arm.fromWidth * 0.26);
}

}  // namespace art
