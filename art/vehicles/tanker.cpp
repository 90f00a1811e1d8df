// Vehicle 5: a water tanker. It is only ever assembled, and drives off as its own pieces.
#include "vehicles/lorry.h"

namespace art {
namespace {

enum Piece { Locker = 1, BackWheel, MiddleWheel, FrontWheel, Barrel, Cabin, Chassis };

constexpr double kWheelRadius = 68;

void drawBarrel(Canvas& c) {
  const Shape barrel = rect(30, 188, 540, 212, 92);
  for (int x : {130, 400}) c.solid(rect(x, 170, 70, 40, 8), kSteel);
  c.solid(rect(255, 390, 90, 28, 6), kSteel);
  c.solid(rect(243, 412, 114, 18, 9), kSilver);
  c.fill(barrel, kWhite);
  {
    auto inside = c.clip(barrel);
    c.solid(polygon(wave({20, 268}, {580, 268}, 6, 10) + Points{{580, 180}, {20, 180}}), kWater, 4, kBlue);
    for (int x : {140, 442}) c.solid(rect(x, 180, 18, 230), kSilver, 3);
  }
  c.stroke(barrel, outlineOf(kBlue), 4.5);
  c.solid(circle({300, 322}, 27) + polygon({{277, 336}, {323, 336}, {300, 380}}), kBlue, 3.5);
  c.highlight({{286, 326}, {289, 312}});
}

void drawHoseLocker(Canvas& c) {
  c.shaded(rect(420, 82, 130, 86, 14), kYellow);
  for (double radius : {27, 13}) c.tube(arc({485, 126}, radius, 0, 360), kRed, 7, 2.5);
}

void describeTanker(Model& m) {
  m.skeleton.clear();
  // The origin is the silhouette's corner, from which the scene places the finished pieces.
  m.assembly = {
      .origin = {136, 115},
      .silhouette = {547, 337},
      .targets = {{621, 240}, {306, 191}, {452, 191}, {782, 190}, {438, 414}, {826, 331}, {536, 244}},
      .stack = {Cabin, Chassis, MiddleWheel, BackWheel, Barrel, FrontWheel, Locker},
      .silhouetteSize = {822, 444}};
  // A wheel spins about its picture's centre, which is its target.
  const auto axle = [&](Piece wheel) { return m.assembly.targets[wheel - 1] - m.assembly.origin; };
  const Point back = axle(BackWheel), middle = axle(MiddleWheel), front = axle(FrontWheel);

  m.part(Barrel, "Barrel", "body", drawBarrel);
  m.part(Chassis, "Chassis", "body", [=](Canvas& c) {
    drawChassis(c, {40, 126, 660, 52});
    drawMudguard(c, back, middle, kWheelRadius, kSilver);
  });
  addLorryCab(m, Cabin, {.box = {584, 92, 216, 282}, .style = Cab::Round, .paint = kPink, .lashes = true},
              front, kWheelRadius);
  addWheel(m, {FrontWheel, 1}, front, kWheelRadius);
  addWheel(m, {MiddleWheel, 2}, middle, kWheelRadius);
  addWheel(m, {BackWheel, 3}, back, kWheelRadius);
  m.part(Locker, "Locker", "body", drawHoseLocker);
}

const Vehicle vehicle{kTanker, describeTanker};

}  // namespace
}  // namespace art
