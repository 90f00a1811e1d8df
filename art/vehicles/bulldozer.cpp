// Vehicle 6: the bulldozer, which levels the sand.
#include "vehicles/crawler.h"

namespace art {
namespace {

// The pieces are cut so that each has its middle on its target. The track is short, ending where the push arm
// is pinned on; the bonnet's piece has the push arm on it, all but the end at the blade, which comes with the
// blade; the intake is the small pipe on the bonnet.
enum Piece { Blade = 1, Track, Works, Bonnet, Intake, Exhaust, Ram, Rack };

constexpr Color kPaint = kOrange;
constexpr Point kArmPivot{208, 252}, kBladeEye{520, 170}, kRamFoot{440, 462}, kRamTip{616, 354};

void drawBonnet(Canvas& c) {
  c.solid(rect(380, 225, 58, 245, 20), kSteel);
  for (int y = 250; y < 420; y += 24) c.line({412, y}, {430, y}, outlineOf(kSteel), 6);
  c.shaded(polygon({{130, 205}, {404, 205}, {404, 412}, {130, 430}}, 22), kPaint, 4.5);
  c.highlight({{200, 406}, {320, 398}}, 6);
  for (int x = 240; x < 380; x += 32) c.line({x, 305}, {x + 8, 370}, darker(kPaint, 0.3), 9);
  c.solid(ellipse({440, 335}, 13, 21), 0xffe680, 3.5, outlineOf(kYellow));
}

void drawIntake(Canvas& c) {
  c.solid(rect(288, 400, 20, 66), kSilver, 3.5);
  c.shaded(rect(272, 456, 52, 34, 14), kCharcoal);
}

void drawBlade(Canvas& c) {
  const Points face = curve({{628, 345}, {592, 275}, {584, 190}, {606, 112}, {655, 76}});
  const Points back{{520, 76}, {490, 130}, {490, 290}, {540, 345}};
  c.shaded(polygon(face + back, 8), kYellow, 4.5);
  c.tube(face, kSilver, 18, 4);
  for (int y : {125, 215, 290}) c.line({512, y}, {556, y}, darker(kYellow, 0.25), 8);
  drawPin(c, kBladeEye, 17);
}

void drawRack(Canvas& c) {
  for (int x : {548, 576, 604}) c.tube({{x, 335}, {x + 12, 412}}, kSteel, 9);
  drawHazardStripes(c, {538, 400, 102, 30}, 10);
}

void drawPushedSand(Canvas& c) {
  c.solid(blob({{585, 75}, {590, 190}, {650, 200}, {715, 135}, {770, 72}, {690, 55}}), kSand);
  for (Point grain : scatter({630, 80, 75, 75}, 7)) c.fill(ellipse(grain, 6, 4), darker(kSand));
}

// The sites cut the pushing short 0.2 s into it and at its end. By then the blade is back at rest and the
// sand that it gathered has spread out flat, so nothing snaps and no sand vanishes.
void addLevelling(Model& m) {
  Animation& a = m.work("Tap", 1);
  a.rotate("Push_Arm", {{0, 0}, {0.2, 0}, {0.45, -3.5}, {0.8, -2}, {1, 0}});
  a.rotate("Ram", {{0, 0}, {0.2, 0}, {0.45, -7}, {0.8, -4}, {1, 0}});
  const Point flat{0.4, 0.02};
  a.show("Sand", {{0, ""}, {0.2, "Sand"}, {0.96, ""}});
  a.scale("Sand", {{0, flat}, {0.2, flat}, {0.55, {1, 1}}, {0.8, {0.9, 0.75}}, {0.95, flat}, {1, flat}});
  spray(a, 0.25, 0.95);
  m.roll(a, 1);
}

void describe(Model& m) {
  m.assembly = {
      .origin = {428, 73},
      .scale = 0.9,
      .silhouette = {620, 348},
      .targets = {
          {930, 253}, {427, 181}, {418, 357}, {585, 350}, {701, 428}, {781, 523}, {885, 440}, {932, 412}}};
  m.standing = {.scale = 0.9,
                .size = {768, 454},
                .pump = {{-632, 38}, {-416, 330}},
                .wash = {{434, 120}, {651, 410}},
                .water = {628, 387},
                .tyres = {{164, 14}},
                .washTyres = {{170, 16}},
                .cap = {61, 267}};

  addShadow(m, -230, 660, 46);
  m.bone("Push_Arm", kArmPivot);
  m.bone("Ram", kRamFoot);
  m.bone("Sand", {600, 60}, "root");
  m.part(Exhaust, "Exhaust", "body", [](Canvas& c) { drawExhaust(c, {362, 400}, 560, 30); });
  m.part(Intake, "Intake", "body", drawIntake);
  m.part(Bonnet, "Bonnet", "body", drawBonnet);
  m.part(Rack, "Rack", "Push_Arm", drawRack);
  m.part(Ram, "Ram", "Ram", [](Canvas& c) {
    drawRam(c, kRamFoot + Point{-10, 10}, kRamTip, 34);
    drawPin(c, kRamFoot, 18);
  });
  addUndercarriage(m, Works, {-125, 83, 250, 92});
  addBeacon(m, Works, {20, 515}, kRed);
  addHull(m, Works,
          {.deck = {-182, 196, 350, 24},
           .engine = {-176, 210, 130, 202},
           .rounding = 34,
           .paint = kPaint,
           .vents = {-152, 258, 66, 68},
           .cab = {.box = {-68, 210, 236, 305},
                   .paint = kPaint,
                   .trim = kCharcoal,
                   .faceSize = 1.25,
                   .iris = kGreen}});
  addTrack(m, Track, {-205, 46, 409, 148}, kPaint);
  m.part(Bonnet, "Push_Arm", "Push_Arm", [](Canvas& c) {
    drawArm(c, {kArmPivot, kBladeEye, 62, 46, kYellow});
  });
  addSpray(m, "root", {690, 110}, kSand);
  m.part({kNoPiece}, "Sand", "Sand", {{"Sand", drawPushedSand}}, false);
  m.part(Blade, "Blade", "Push_Arm", drawBlade);
  giveAcross(m, "Push_Arm", "Push_Arm_End", Blade, {Cut::Across, 440});
  // The bonnet's cover runs on behind the cab, the intake's pipe down behind the bonnet, and the exhaust's
  // bracket behind the grille: none of it shows once the vehicle stands whole.
  m.mount(Bonnet, [](Canvas& c) {
    c.shaded(polygon({{-108, 214}, {140, 214}, {140, 428}, {-62, 428}, {-62, 402}, {-108, 402}}, 8), kPaint,
             4.5);
  });
  m.mount(Intake, [](Canvas& c) { c.solid(rect(288, 298, 20, 110), kSilver, 3.5); });
  m.mount(Exhaust, [](Canvas& c) { c.fill(rect(362, 396, 74, 8, 3), kSteel); });
  addLevelling(m);
}

const Vehicle bulldozer{kBulldozer, describe};

}  // namespace
}  // namespace art
