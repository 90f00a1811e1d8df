// Vehicle 19: the timber truck, whose load lies between tall stakes.
#include "vehicles/lorry.h"

namespace art {
namespace {

enum Piece { Chassis = 1, Rack, Exhaust, Cabin, BackWheel, MiddleWheel, FrontWheel, Tank };

// The car wash gives it the orange flatbed's tyres, so these are that truck's wheels at this one's scale.
constexpr double kWheelRadius = 49.7, kAxleHeight = 49.5;

void drawFarSide(Canvas& c) {
  const Box mesh{-256, 130, 380, 130};
  for (double x = mesh.x + 20; x < mesh.right(); x += 20.3) c.line({x, mesh.y}, {x, mesh.top()}, kSteel, 3);
  for (double up : {0.5, 1.0}) c.tube({mesh.at(0, up), mesh.at(1, up)}, kSilver, 8, 2.5);
}

void drawStakes(Canvas& c) {
  c.solid(polygon({{116, 124}, {136, 124}, {136, 312}, {122, 312}}, 6), kRed, 3.5);
  for (double x : {-256, -134, -12}) {
    c.solid(capsule({x, 130}, {x, 292}, 19, 13), kRed, 3.5);
    c.highlight({{x - 2, 200}, {x - 1, 256}}, 3.5);
    c.solid(circle({x, 294}, 10), kYellow, 3);
  }
  c.shaded(rect(-272, 116, 410, 21, 8), kRed, 3.5);
}

void describe(Model& m) {
  m.assembly = {
      .origin = {546, 47},
      .scale = 1.3,
      .silhouette = {582, 304},
      .targets =
          {{563, 167}, {446, 385}, {755, 306}, {875, 279}, {316, 134}, {467, 135}, {812, 137}, {645, 150}},
      .stack = {1, 2, 3, 4, 5, 6, 7, 8}};
  m.standing = {.scale = 1.3,
                .size = {796, 482},
                .pump = {{-502, 93}, {-466, 370}},
                .wash = {{518, 93}, {551, 370}},
                .water = {551, 352},
                .tyres = {{631, 35}, {291, 25}, {137, 25}},
                .washesInItsOwnTyres = false,
                .cap = {460, 99}};
  // Where the orange flatbed's tyres land on it in the wash, whose own at the pump are cut around them: from
  // the flatbed's wheels at its scale, 0.95, and the half of its own two scenes' difference that they take.
  const Point front{205, kAxleHeight}, middle{-56.5, 51.4}, back{-175, 51.4};

  addShadow(m, -285, 335, kAxleHeight - kWheelRadius);
  // The frame runs on under the cab, which hides its end, so that the piece has its middle on its target.
  m.part(Chassis, "Chassis", "body", [=](Canvas& c) {
    drawChassis(c, {-262, 82, 560, 38});
    drawMudguard(c, back, middle, kWheelRadius - 5, kSilver);
  });
  m.part(Rack, "Far_Side", "body", drawFarSide);
  m.carryCargo("body");
  m.part(Rack, "Stakes", "body", drawStakes);
  m.part(Exhaust, "Exhaust", "body", [](Canvas& c) { drawExhaust(c, {153, 116}, 292, 16); });
  const Cab cab{.box = {168, 66, 152, 240},
                .style = Cab::Round,
                .paint = kTeal,
                .trim = kCream,
                .faceSize = 0.8,
                .iris = kBark};
  // The cab's arch keeps to where the wheel stands at the pump, 2 further right: the puzzle's cab is cut so.
  addLorryCab(m, Cabin, cab, {m.tyre(1).x, kAxleHeight}, kWheelRadius - 5);
  addWheel(m, {FrontWheel, 1}, front, kWheelRadius);
  addWheel(m, {MiddleWheel, 2}, middle, kWheelRadius);
  addWheel(m, {BackWheel, 3}, back, kWheelRadius);
  addTank(m, Tank, {24, 70, 102, 60});
  // The bed's floor and the foot of the rack come with the frame, which hangs struts down behind the back
  // wheels, so that the rack, standing tall above the bed, and the frame each have their middle on their
  // target.
  giveAcross(m, "Far_Side", "Far_Side_Foot", Chassis, {Cut::Along, 185, true});
  giveAcross(m, "Stakes", "Stakes_Foot", Chassis, {Cut::Along, 185, true});
  for (Point wheel : {back, middle})
    addWheelMount(m, Chassis, wheel, {{-10, -30}, {10, -30}, {10, 40}, {-10, 40}});
}

const Vehicle timberTruck{kTimberTruck, describe};

}  // namespace
}  // namespace art
