// Vehicle 3: a tractor that pushes a roll of turf.
#include "vehicles/cab.h"
#include "vehicles/fittings.h"
#include "vehicles/running_gear.h"

namespace art {
namespace {

enum Piece { FrontWheel = 1, BackWheel, Mudguards, Turf, Cabin };

constexpr double kGround = 28;
constexpr Color kPaint = kRed;
constexpr double kTurfRadius = 104;
constexpr Point kTurfCentre{401, kGround + kTurfRadius}, kForkPivot{262, 262};

// Seen from its end: two strips of grass on soil, rolled up together. It looks the same half a turn on, as
// the standing picture, whose roll stands still, shows it.
void drawTurfRoll(Canvas& c) {
  auto scope = c.at(kTurfCentre);
  Shape lawn = circle({}, kTurfRadius - 5);
  for (int tuft = 0; tuft < 360; tuft += 36) {
    for (int lean : {-7, 0, 7})
      lawn += capsule(polar(90, tuft + lean * 0.4), polar(lean ? 106 : 111, tuft + lean), 11, 5);
  }
  c.solid(lawn, kGrass, 3.5, darker(kGreen));
  for (int start : {0, 180}) {
    Points spiral;
    for (int degrees = 0; degrees <= 450; degrees += 10)
      spiral.push_back(polar(14 + degrees * 0.148, start + degrees));
    c.line(spiral, kGreen, 18);
    c.line(spiral, darker(kEarth, 0.08), 12);
  }
  for (int daisy : {20, 110, 200, 290}) {
    c.fill(star(polar(84, daisy), 12, 6, 6, 3), kWhite);
    c.fill(circle(polar(84, daisy), 4), kYellow);
  }
}

void drawBonnet(Canvas& c) {
  drawExhaust(c, {165, 300}, 425);
  c.shaded(polygon({{60, 180}, {288, 180}, {282, 305}, {60, 322}}, 30), kPaint, 4.5);
  c.solid(rect(112, 258, 118, 34, 10), kCream, 3, outlineOf(kPaint));
  for (int x = 130; x < 220; x += 20) c.line({x, 268}, {x, 282}, outlineOf(kPaint), 5);
  c.solid(ellipse({283, 284}, 11, 17), lighter(kYellow, 0.45), 3.5, outlineOf(kYellow));
}

void drawTank(Canvas& c) {
  c.shaded(rect(-232, 215, 140, 152, 34), kPaint, 4.5);
  c.highlight({{-214, 318}, {-210, 340}, {-198, 350}});
}

void describeTurfRoller(Model& m) {
  m.assembly = {.origin = {522, 85},
                .silhouette = {641, 316},
                .targets = {{687, 219}, {361, 243}, {517, 285}, {853, 267}, {530, 376}},
                .stack = {Cabin, Turf, FrontWheel, BackWheel, Mudguards}};
  m.standing = {.size = {770, 440},
                .pump = {{-553, 98}, {-416, 330}},
                .wash = {{498, 126}, {631, 360}},
                .water = {617, 360},
                .tyres = {{426, 103}, {93, 126}},
                .cap = {83, 314}};
  m.capPicture.clear();
  const Point front = m.tyre(1), back = m.tyre(2);

  addShadow(m, -270, 510, kGround);
  m.part(Mudguards, "Chassis", "body", [](Canvas& c) { c.shaded(rect(-170, 128, 370, 66, 14), kSteel); });
  // The fork's mount runs back inside the bonnet and up inside the exhaust, which hide it, so that the turf's
  // piece, which shows the bonnet's front over it, has its middle on its target.
  m.part(Turf, "Fork_Mount", "body", [](Canvas& c) {
    c.shaded(rect(144, 184, 134, 110, 10), kSteel);
    c.solid(rect(159, 280, 12, 64, 4), kSteel, 3);
  });
  m.part(Cabin, "Bonnet", "body", drawBonnet);
  m.part(Cabin, "Petrol_Tank", "body", drawTank);
  addCap(m, Cabin);
  addCab(m, Cabin, {.box = {-118, 180, 212, 262}, .paint = kPaint, .trim = kCream, .iris = kGreen});
  m.part(Mudguards, "Mudguards", "body", [=](Canvas& c) {
    c.tube(arc(back, back.y - kGround + 14, 15, 130), kYellow, 15, 4);
    c.tube(arc(front, front.y - kGround + 14, 25, 160), kYellow, 13, 4);
  });
  addWheel(m, {FrontWheel, 1}, front, front.y - kGround, kYellow);
  addWheel(m, {BackWheel, 2}, back, back.y - kGround, kYellow);

  m.bone("turf", kTurfCentre, "root");
  m.part(Turf, "Turf", "turf", drawTurfRoll);
  m.rollers.push_back({"turf"});
  m.part(Turf, "Fork", "root", [](Canvas& c) {
    const Point elbow{362, 268};
    drawArm(c, {elbow, kTurfCentre, 34, 30, kYellow});
    drawArm(c, {kForkPivot, elbow, 38, 34, kYellow});
    drawPin(c, elbow, 10);
    drawPin(c, kTurfCentre, 19);
  });

  m.roll(m.work("Tap", 1).bob("body", {0, 5}, 3), 1);
}

const Vehicle vehicle{kTurfRoller, describeTurfRoller};

}  // namespace
}  // namespace art
