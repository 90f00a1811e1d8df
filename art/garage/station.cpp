// The petrol station: its forecourt, the pump, the gun, the gauge and the tyre pump.
#include "garage/fittings.h"
#include "kit/pack.h"
#include "props/buildings.h"
#include "props/landscape.h"
#include "props/plants.h"
#include "props/sky.h"
#include "props/street.h"

namespace art {
namespace {

constexpr Point kPump{950, 503};
constexpr Color kHose = 0x4b5466;
constexpr int kGunFrames = 9, kStrokeFrames = 10;

void shop(Canvas& c) {
  boardedWall(c, rect(-60, 362, 380, 190));
  c.solid(rect(-74, 546, 408, 24, 8), kRed);
  door(c, {-30, 362, 72, 124}, kTeal);
  window(c, {74, 400, 216, 92}, kWhite, 3, 1);
  awning(c, {60, 478, 244, 50});
}

void canopy(Canvas& c) {
  for (int x : {610, 1138}) {
    c.solid(rect(x - 14, 336, 28, 390, 4), kWhite, 3, kSilver);
    c.solid(rect(x - 19, 334, 38, 70, 6), kRed, 3);
  }
  c.solid(rect(520, 712, 700, 70, 20), kRed);
  c.fill(rect(522, 732, 700, 12), kWhite);
  c.solid(circle({760, 726}, 36), kWhite, 4, outlineOf(kRed));
  drop(c, {760, 719}, 17, kYellow);
}

void forecourt(Canvas& c) {
  fairWeather(c, 420, {250, 684});
  distantTown(c, {330, 430, 820, 170}, 6);
  hills(c, 420, 90, 2);
  lawn(c, groundBelow(420));
  picketFence(c, {320, 385, 850, 50});
  poplarTree(c, {-100, 372}, 1.2);
  for (int x : {440, 700}) floweringBush(c, {x, 368}, 0.8);
  speckled(c, groundBelow(320), lighter(kSteel, 0.35));
  paving(c, rect(kScreen.x, 312, kScreen.w, 52));
  c.fill(rect(kScreen.x, 302, kScreen.w, 11), darker(kConcrete, 0.2));
  shop(c);
  canopy(c);
  c.dashed({{kScreen.x, 62}, {kScreen.right(), 62}}, kCream, 8, 70, 56);
  lawn(c, groundBelow(16));
  paving(c, rect(kScreen.x, 14, kScreen.w, 12), kConcrete, {64, 12});
}

// The fuel gun rests where it flies back to, on the pump's own position, in the pose in which it is held, so
// that nothing about it changes as it is hung up. Its hose is plugged into the pump there.
constexpr Point kRestingGun = kPump;
constexpr Point kHoseEnd{88, -74};  // from the gun's grip, where the curly hose ends in its coupling

void pump(Canvas& c) {
  c.shadow({1000, 334}, 135, 11);
  c.shaded(rect(902, 345, 204, 290, 28), kRed, 5);
  c.highlight({{917, 420}, {917, 600}}, 7);
  c.solid(rect(884, 332, 240, 26, 8), kSteel);
  c.solid(rect(936, 566, 138, 60, 16), kCream);
  dial(c, {1005, 596}, 26, 0.75, kYellow);
  c.solid(circle({958, 396}, 34), kWhite, 4, outlineOf(kRed));
  drop(c, {958, 388}, 16, kYellow);
  // The socket that the hose is plugged into.
  c.solid(circle(kRestingGun + kHoseEnd, 15), kSteel, 3);
  c.solid(rect(952, 632, 106, 14, 5), kSteel, 3);
  c.solid(polygon(arc({1005, 646}, 38, 30, 0, 180)), kYellow, 3.5);
  c.highlight(arc({1005, 646}, 27, 20, 105, 155));
}

// Held at the origin, with the end of its spout at (-113, 27) and its hose joining at (62, -14).
void gun(Canvas& c) {
  c.tube(Path({-40, 26}).bend({-84, 50}, {-110, 27}), kSilver, 13, 3);
  c.tube(Path({-26, 4}).bend({-28, -44}, {10, -42}).bend({44, -42}, {48, -18}), kSteel, 6, 2.5);
  c.line(Path({-8, 0}).bend({-6, -24}, {20, -24}), kCharcoal, 6);
  c.solid(capsule({46, -9}, {66, -15}, 24), kSteel, 3);
  c.solid(capsule({-20, 16}, {44, -6}, 36, 30) + rect(-52, 0, 50, 46, 14), kLeaf, 3.5);
  c.highlight({{-40, 36}, {-14, 36}, {-2, 21}, {36, 4}});
}

// The bracket on the pump's face that the gun lies on, and the boot that its spout rests in, which reaches
// down to where the drag hint starts, (830, 483), 120 left of the grip and 20 below it: the finger that
// follows the hint presses on the gun's own holder.
void gunHolder(Canvas& c) {
  const auto scope = c.at(kRestingGun);
  c.solid(rect(-6, -52, 60, 16, 6), kSteel, 3);
  c.solid(rect(-6, -52, 14, 40, 6), kSteel, 3);
  c.solid(rect(-112, 14, 64, 18, 6), kSteel, 3);
  c.solid(rect(-146, -36, 38, 84, 10), kSteel, 3.5);
  c.fill(rect(-136, 14, 18, 26, 6), kCharcoal);
}

// The curly hose from the gun's back to its coupling, in a share of the way along it.
Point hoseAt(double t) {
  const Points bends = curve({{62, -14}, {100, -20}, {122, -44}, {112, -70}, kHoseEnd});
  const double place = t * double(bends.size() - 1);
  const size_t at = std::min(size_t(place), bends.size() - 2);
  return lerp(bends[at], bends[at + 1], place - double(at));
}

// Frame 0 is at rest; in the others gulps of fuel travel along the hose.
void heldGun(Canvas& c, int frame) {
  constexpr int kGulps = 2, kSteps = 40;
  Points hose;
  for (int i = 0; i <= kSteps; ++i) hose.push_back(hoseAt(double(i) / kSteps));
  c.tube(hose, kHose, 13, 2.5);
  for (int i = 0; frame > 0 && i < kGulps; ++i) {
    const Point at = hoseAt(1 - (i + double(frame) / kGunFrames) / kGulps);
    c.solid(circle(at, 11), kHose, 2.5);
    c.fill(circle(at, 6), kYellow);
  }
  c.solid(circle(kHoseEnd, 12), kSilver, 3);
  gun(c);
}

void hungGun(Canvas& c) {
  gunHolder(c);
  const auto scope = c.at(kRestingGun);
  heldGun(c, 0);
}

void gauge(Canvas& c) {
  c.shaded(rect(around({}, 124, 290), 36), kBlue, 5);
  c.solid(rect(-40, -94, 80, 218, 20), kWhite, 4, outlineOf(kBlue));
  for (int y = -50; y < 110; y += 43) c.line({46, y}, {54, y}, kWhite, 4);
  drop(c, {0, -122}, 11, kYellow);
}

void fuelColumn(Canvas& c) {
  c.gradient(rect(-36, -90, 72, 210, 17), kOrange, kYellow);
  c.highlight({{-22, -70}, {-22, 100}}, 7);
  for (Point p : scatter({-8, -76, 32, 180}, 7)) c.fill(circle(p, 4), alpha(kWhite, 0.5));
}

// The hint points at (120, 0), and the tyre's valve is near (-172, -12).
void tyrePump(Canvas& c, int frame) {
  const double push = 0.5 - polar(0.5, 360.0 * (frame - 1) / (kStrokeFrames - 1)).x;
  const double handle = 160 - 92 * push;
  c.shadow({116, -108}, 76);
  c.tube(curve({{100, -84}, {30, -96 + 10 * push}, {-60, -84 + 22 * push}, {-120, -34}, {-156, -16}}), kRed,
         9 + 3 * push, 2.5);
  c.solid(capsule({-152, -18}, {-172, -12}, 16), kYellow, 3);
  c.solid(rect(114, 20, 12, handle - 20), kSilver, 3);
  c.solid(rect(62, handle - 12, 116, 26, 13), kOrange);
  c.highlight({{78, handle + 5}, {124, handle + 5}});
  c.solid(rect(94, -98, 52, 138, 10), kBlue);
  c.highlight({{106, -10}, {106, 20}}, 6);
  c.solid(rect(88, 32, 64, 18, 7), kCharcoal, 3);
  c.solid(rect(58, -110, 124, 18, 8), kCharcoal, 3);
  dial(c, {120, -50}, 34, 0.1 + 0.8 * push, kYellow);
  if (push < 0.5) return;
  for (int angle : {50, 90, 130})
    c.line(Point{-168, -8} + polar(20, angle), Point{-168, -8} + polar(20 + 18 * push, angle), kWhite, 4);
}

void addGun(Pack& pack, const std::string& name, int frame) {
  // Wide enough that the spout, 113 to the left of the grip, lies inside, with the grip 11% from the left.
  static constexpr Size kSize{1200, 280};
  pack.picture(name, kSize, [=](Canvas& c) {
    const auto anchor = c.at({kSize.w * 0.11, kSize.h * 0.63});
    heldGun(c, frame);
  });
}

void addStation(Pack& pack) {
  constexpr Size kPumpSize{428, 364};
  pack.screen("V2_BG.png", forecourt);
  pack.cut("V2_PetrolPump.png", kPump, kPumpSize, pump);
  pack.cut("V2_PetrolPumpO1.png", kPump, kPumpSize, hungGun);
  pack.cut("V2_PetrolPumpO2.png", kPump, kPumpSize, gunHolder);
  pack.cut("V2_PetrolPumpO3.png", kPump + Point{2, -5}, [](Canvas& c) {
    c.solid(rect(884, 566, 26, 56, 8), kCharcoal, 3);
    for (int x : {890, 1100}) c.solid(rect(x, 378, 18, 28, 5), kSteel, 3);
  });

  addGun(pack, "V2_UseTool1.png", 0);
  for (int frame = 1; frame <= kGunFrames; ++frame)
    addGun(pack, numbered("V2_UseTool1A%d.png", frame), frame);
  pack.centred("V2_UTool1Obj.png", {132, 298}, gauge);
  pack.centred("V2_UTool1Prog.png", {76, 242}, fuelColumn);
  for (int frame = 1; frame <= kStrokeFrames; ++frame)
    pack.centred(numbered("V2_UTool2A%d.png", frame), {400, 360}, [=](Canvas& c) { tyrePump(c, frame); });
}

const Recipe recipe{"garage", addStation};

}  // namespace
}  // namespace art
