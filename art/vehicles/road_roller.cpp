// Vehicle 13: the road roller.
#include "vehicles/cab.h"
#include "vehicles/fittings.h"
#include "vehicles/running_gear.h"

namespace art {
namespace {

enum Piece { Wheel = 1, Yoke, Engine, Cabin, Drum };

constexpr double kGround = 16;
constexpr Color kPaint = kTeal;

void drawDrum(Canvas& c, Point centre) {
  const double radius = centre.y - kGround;
  auto scope = c.at(centre);
  c.solid(circle({}, radius), kSteel, 4.5);
  c.solid(circle({}, radius - 17), kSilver, 3.5);
  for (int angle = 0; angle < 360; angle += 60) {
    c.solid(circle(polar(radius * 0.56, angle), 19), darker(kSilver, 0.22), 3, kSteel);
    c.fill(circle(polar(radius * 0.75, angle + 30), 5), kSteel);
  }
}

// The neck reaches from the cab over the drum, and holds it in a fork.
void drawYoke(Canvas& c, Point axle) {
  const Shape neck = Path({70, 215})
                         .to({70, 335})
                         .bend({170, 365}, {288, 345})
                         .bend({312, 338}, {310, 300})
                         .to({225, 290})
                         .bend({150, 280}, {112, 215})
                         .close();
  c.solid(neck, kPaint, 4.5);
  c.highlight({{186, 338}, {230, 338}, {272, 333}});
  auto scope = c.at(axle);
  c.shaded(polygon({{-46, 160}, {46, 160}, {32, -30}, {-32, -30}}, 24), kYellow, 4.5);
  drawHazardStripes(c, {-62, 128, 124, 36}, 10);
  c.line({0, 46}, {0, 100}, darker(kYellow, 0.2), 12);
  drawPin(c, {}, 21);
  c.solid(ellipse({56, 182}, 11, 17), lighter(kYellow, 0.45), 3.5, outlineOf(kYellow));
}

void drawEngine(Canvas& c) {
  drawExhaust(c, {-232, 300}, 415, 26);
  c.shaded(rect(-200, 122, 305, 74, 16), kSteel);
  c.line({-30, 152}, {70, 152}, outlineOf(kSteel), 8);
  c.solid(rect(-321, 226, 20, 34, 6), kRed, 3);
  c.shaded(polygon({{-310, 160}, {-100, 160}, {-100, 335}, {-310, 312}}, 34), kPaint, 4.5);
  drawVents(c, {-272, 254, 110, 50}, kPaint);
}

void describeRoadRoller(Model& m) {
  m.assembly = {.origin = {527, 87},
                .silhouette = {556, 326},
                .targets = {{333, 225}, {757, 246}, {424, 294}, {466, 400}, {773, 253}}};
  m.standing = {.size = {710, 360},
                .pump = {{-498, 89}, {-466, 370}},
                .wash = {{506, 130}, {534, 420}},
                .water = {534, 372},
                .tyres = {{142, 10}, {583, 40}},
                .cap = {468, 199}};
  const Point wheel = m.tyre(1), axle = m.tyre(2);
  const double wheelRadius = wheel.y - kGround;

  addShadow(m, -310, 390, kGround);
  m.bone("drum", axle, "root");
  m.part({Drum, 2}, "Drum", "drum", [=](Canvas& c) { drawDrum(c, axle); });
  m.rollers.push_back({"drum"});
  // The engine's sump hangs down behind the wheel, which hides it, so that the piece has its middle on its
  // target.
  m.part(Engine, "Sump", "body", [](Canvas& c) { c.shaded(rect(-227, 45, 92, 132, 14), kSteel); });
  m.part(Engine, "Engine", "body", drawEngine);
  m.part(Yoke, "Yoke", "root", [=](Canvas& c) { drawYoke(c, axle); });
  addCap(m, Yoke, "root");
  addBeacon(m, Cabin, {-40, 428});
  addCab(m, Cabin, {.box = {-122, 180, 216, 250}, .paint = kPaint, .trim = kYellow, .iris = kBark});
  m.part(Engine, "Mudguard", "body",
         [=](Canvas& c) { drawMudguardOutside(c, wheel, wheel, wheelRadius, wheelRadius, kYellow); });
  addWheel(m, {Wheel, 1}, wheel, wheelRadius, kYellow);
  // The fork's piece reaches down into the drum, and the cab's back into the engine house, so that each
  // has its middle on its target.
  m.mount(Yoke, [axle](Canvas& c) {
    auto scope = c.at(axle);
    c.fill(polygon({{-20, 0}, {121, 0}, {105, -59}, {65, -101}, {0, -124}, {-20, -114}}, 2), kSteel);
  });
  m.mount(Cabin, [](Canvas& c) { c.fill(rect(-222, 200, 112, 80, 6), kSteel); });
}

const Vehicle vehicle{kRoadRoller, describeRoadRoller};

}  // namespace
}  // namespace art
