// Vehicle 2: the rock breaker, with a hammer in place of a bucket.
#include "vehicles/crawler.h"
#include "vehicles/digger_arm.h"

namespace art {
namespace {

enum Piece { Track = 1, Works, Boom, StickRam, Hammer, Stick, HammerRam };

constexpr Point kWrist{482, 335}, kTip{486, 104};
constexpr double kFirstBlow = 0.2, kLastBlow = 1.2;

void drawChisel(Canvas& c) {
  auto scope = c.at(kTip);
  c.solid(polygon({{-15, 130}, {15, 130}, {15, 36}, {0, -2}, {-15, 36}}, 3), kSilver, 4, outlineOf(kSteel));
  c.highlight({{-5, 40}, {-5, 90}});
}

void drawHammer(Canvas& c) {
  auto scope = c.at(kTip);
  c.solid(rect(-28, 72, 56, 30, 8), kSteel);
  c.shaded(polygon({{-36, 92}, {36, 92}, {46, 205}, {-46, 205}}, 12), kYellow, 4.5);
  c.solid(polygon({{10, 188}, {-19, 143}, {-2, 143}, {-10, 108}, {20, 156}, {3, 156}}, 2), kRed, 2.5);
  c.solid(polygon({{-52, 198}, {54, 198}, {54, 238}, {-4, 256}, {-52, 226}}, 12), kCharcoal);
  drawPin(c, kWrist - kTip);
}

void addHammering(Model& m, const DiggerArm& arm) {
  constexpr int kBlows = 10;
  constexpr double kBeat = (kLastBlow - kFirstBlow) / kBlows;
  std::vector<DiggerArm::Pose> poses{arm.rest(0)};
  Animation::Keys<Point> chisel{{0, {}}};
  for (int blow = 0; blow < kBlows; ++blow) {
    const double time = kFirstBlow + blow * kBeat;
    const Point wrist = kWrist + Point{8, 42 - blow * 2.5};
    poses.insert(poses.end(), {{time, wrist, 2}, {time + kBeat / 2, wrist + Point{0, 11}, 1}});
    chisel.insert(chisel.end(), {{time, {0, -18}}, {time + kBeat / 2, {0, 14}}});
  }
  poses.push_back(arm.rest(1.5));
  chisel.push_back({1.5, {}});
  Animation& a = m.work("Stone_Break", 1.5);
  arm.move(a, poses);
  a.move("Chisel", chisel).bob("body", {0, 4}, 15);
}

void describe(Model& m) {
  m.assembly = {
      .origin = {532, 8},
      .silhouette = {681, 345},
      .targets = {{517, 190}, {517, 374}, {837, 419}, {936, 577}, {1018, 150}, {1032, 421}, {1038, 392}},
      .stack = {HammerRam, StickRam, Stick, Boom, Hammer, Works, Track}};
  m.standing = {.size = {738, 612},
                .pump = {{-596, 0}, {-416, 330}},
                .wash = {{448, 42}, {631, 380}},
                .water = {605, 380},
                .tyres = {{206, 133}},
                .washTyres = {{186, 133}},
                .cap = {101, 336}};

  addShadow(m, -230, 250, 106);
  DiggerArm arm(m, {140, 310}, {474, 535}, kWrist);
  m.bone("Chisel", kTip, "Tool");
  arm.addRam(StickRam, {"Boom", {285, 520}}, {"Stick", {474, 608}});
  arm.addRam(HammerRam, {"Stick", {512, 520}}, {"Tool", {528, 330}}, 20);
  arm.addBoom(Boom, {280, 480}, 82, kRed);
  arm.addStick(Stick, {474, 608}, 62, kRed);
  m.part(Hammer, "Chisel", "Chisel", drawChisel);
  m.part(Hammer, "Hammer", "Tool", drawHammer);
  // The puzzle is cut so that each piece has its middle on its target: the hammer's body comes with the
  // stick, and so does the top of its ram, so that the chisel and its collar are left, and the ram's lower
  // end.
  giveAcross(m, "Hammer", "Hammer_Body", Stick, {Cut::Along, 183});
  giveAcross(m, "Chisel", "Chisel_Top", Stick, {Cut::Along, 183});
  giveAcross(m, "Barrel_2", "Barrel_2_Top", Stick, {Cut::Along, 450});
  giveAcross(m, "Rod_2", "Rod_2_Top", Stick, {Cut::Along, 450});
  m.part(Works, "Exhaust", "body", [](Canvas& c) {
    drawExhaust(c, {-132, 410}, 490, 20);
    drawExhaust(c, {-88, 410}, 515, 20);
  });
  addBeacon(m, Works, {40, 528}, kYellow);
  addUndercarriage(m, Works, {-120, 172, 230, 56});
  addHull(m, Works,
          {.deck = {-182, 252, 372, 24},
           .engine = {-176, 266, 160, 152},
           .rounding = 26,
           .paint = kRed,
           .vents = {-158, 306, 30, 84},
           .cab = {.box = {-36, 266, 208, 262}, .paint = kRed, .trim = kYellow, .faceSize = 1.08}});
  addTrack(m, Track, {-200, 106, 388, 136});

  // It takes aim late: a site may cut this short after half a second, to drive off.
  arm.move(m.rig.animation("Idle2", 1.8),
           {arm.rest(0), arm.rest(0.5), {1.15, {500, 470}, 14}, {1.4, {495, 480}, -4}, arm.rest(1.8)});
  addHammering(m, arm);
}

const Vehicle rockBreaker{kRockBreaker, describe};

}  // namespace
}  // namespace art
