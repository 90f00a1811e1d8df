// Vehicle 7: the drill rig, which bores the holes for the pillars.
#include "vehicles/crawler.h"

namespace art {
namespace {

// The values count from 1 in the order of `targets` in describe(): Track takes the first target,
// Lamp the seventh. Reorder one list and the other must follow.
enum Piece { Track = 1, Works, Auger, Mast, Winch, Jib, Lamp };

constexpr Point kPulley{422, 590}, kWinch{138, 590};
constexpr double kAugerX = 443, kMotorTop = 505, kTipHeight = 125;
// The cable's length at rest, 590 - 505 = 85, by which addBoring() turns a drop into a stretch.
constexpr double kCableLength = kPulley.y - kMotorTop;

void drawSheave(Canvas& c, Point centre, double radius) {
  c.solid(circle(centre, radius), kRed, 4.5);
  for (int i = 0; i < 5; ++i) c.fill(circle(centre + polar(radius * 0.62, i * 72), radius * 0.17), kCream);
  drawPin(c, centre, radius * 0.26);
}

// Drawn from the ring at its top, which sits where the cable ends; the body hangs below, at
// negative heights.
void drawMotor(Canvas& c) {
  auto scope = c.at({kAugerX, kMotorTop});
  c.solid(circle({0, -6}, 16) - circle({0, -6}, 6), kSteel, 3);
  c.solid(rect(-24, -104, 48, 24, 6), kCharcoal);
  c.shaded(rect(-39, -86, 78, 72, 18), kTeal, 4.5);
  drawVents(c, {-20, -70, 40, 42}, kTeal);
}

// Its bracket is clamped to the jib's top chord, behind the jib, so that the piece has its middle on its
// target.
void drawWorkLamp(Canvas& c) {
  c.tube({{306, 574}, {310, 610}}, kSteel, 8);
  auto scope = c.at({312, 540}, 1, 24);
  c.tube({{0, 0}, {8, 34}}, kSteel, 8);
  c.solid(ellipse({0, -24}, 24, 15), 0xffe680, 3.5, outlineOf(kYellow));
  c.solid(pie({0, -24}, 34, 0, 180), kRed);
  c.highlight(arc({0, -24}, 22, 105, 150));
}

void addBoring(Model& m) {
  constexpr double kDepth = 78;
  Animation& a = m.work("Tap", 1);
  // Auger and cable share these times and the same 0.75 step, so that the motor stays on the
  // cable's end. At 0.2 the auger is 58.5 down and the cable is scaled by about 1.69, from 85 to
  // 143.5, which is 58.5 longer.
  const auto keys = [](Point raised, Point lowered) {
    return Animation::Keys<Point>{
        {0, raised}, {0.2, lerp(raised, lowered, 0.75)}, {0.75, lowered}, {1, raised}};
  };
  a.move("Auger", keys({}, {0, -kDepth})).scale("Cable", keys({1, 1}, {1, 1 + kDepth / kCableLength}));
  a.rotate("Winch", {{0, 0}, {0.2, -90}, {0.75, -130}, {1, 0}});
  turnScrew(a, "Auger", 0, 1);
  spray(a, 0.15, 0.85);
}

void describe(Model& m) {
  m.assembly = {
      .origin = {503, 87},
      .silhouette = {640, 437},
      .targets = {{494, 190}, {484, 354}, {935, 390}, {647, 505}, {638, 637}, {798, 656}, {830, 663}}};
  // The single entry in `tyres` is the track. With these figures washOffset(0) is {-4, 8} for the
  // picture plus {12, 0} for the track, so {8, 8}.
  m.standing = {.size = {666, 638},
                .pump = {{-574, 76}, {-416, 430}},
                .wash = {{497, 98}, {651, 460}},
                .water = {634, 452},
                .tyres = {{166, 47}},
                .washTyres = {{178, 47}},
                .cap = {77, 212}};

  addShadow(m, -210, 230, 40);
  m.bone("Auger", {kAugerX, kMotorTop});
  // The bone is at the pulley, so that scaling it stretches the cable downwards from a fixed upper
  // end.
  m.bone("Cable", {kAugerX, kPulley.y});
  m.bone("Winch", kWinch);
  // Later parts cover earlier ones: lamp and cable precede the jib, so that its lattice hides the
  // bracket and its sheave the cable's upper end.
  m.part(Lamp, "Lamp", "body", drawWorkLamp);
  m.part(Jib, "Cable", "Cable", [](Canvas& c) {
    c.line({kAugerX, kPulley.y}, {kAugerX, kMotorTop}, kCharcoal, 7);
  });
  m.part(Jib, "Jib", "body", [](Canvas& c) {
    drawLattice(c, kWinch, kPulley, 46, kYellow);
    drawSheave(c, kPulley, 32);
  });
  m.part(Mast, "Mast", "body", [](Canvas& c) { drawLattice(c, {kWinch.x, 205}, kWinch, 66, kYellow); });
  m.part(Winch, "Winch", "Winch", [](Canvas& c) { drawSheave(c, kWinch, 56); });
  // The winch's upper half comes with the mast, so that the winch's piece has its middle on its target.
  giveAcross(m, "Winch", "Winch_Top", Mast, {Cut::Along, 570});
  // The screw starts at 409, within the motor's collar, and is 409 - 125 = 284 long; the motor,
  // added next, covers the join. At full depth the tip is at 125 - 78 = 47.
  addScrew(m, Auger, "Auger", {{kAugerX, kMotorTop - 96}, kMotorTop - 96 - kTipHeight, 80, 95, kSilver});
  m.part(Auger, "Motor", "Auger", drawMotor);
  addSpray(m, "root", {kAugerX, 60}, kEarth);
  m.part(Works, "Exhaust", "body", [](Canvas& c) { drawExhaust(c, {-98, 300}, 392, 20); });
  addUndercarriage(m, Works, {-110, 91, 210, 59});
  addHull(m, Works,
          {.deck = {-173, 170, 362, 24},
           .engine = {-168, 184, 130, 126},
           .rounding = 50,
           .paint = kTeal,
           .vents = {-152, 206, 16, 54},
           .cab = {.box = {-62, 184, 204, 256},
                   .style = Cab::Round,
                   .paint = kTeal,
                   .trim = kYellow,
                   .faceSize = 1.02,
                   .iris = kPurple,
                   .lashes = true}});
  addTrack(m, Track, {-184, 40, 356, 124}, kRed);
  addBoring(m);
}

const Vehicle drillRig{kDrillRig, describe};

}  // namespace
}  // namespace art
