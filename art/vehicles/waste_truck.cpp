// Vehicle 12: the waste truck, with a deep green skip.
#include "vehicles/lorry.h"

namespace art {
namespace {

enum Piece { BackWheel = 1, MiddleWheel, FrontWheel, Tank, Skip, Cabin, Chassis };

constexpr double kWheelRadius = 70, kAxleHeight = 89;

// Three arrows chasing one another.
void drawRecyclingBadge(Canvas& c, Point centre) {
  c.solid(circle(centre, 66), kCream, 4, outlineOf(kLeaf));
  for (int turn : {0, 120, 240}) {
    auto scope = c.at(centre, 1, turn);
    c.line(arc({}, 38, 100, 155), kGreen, 14);
    c.fill(polygon({{-2, 18}, {-2, 57}, {25, 33}}, 3), kGreen);
  }
}

void drawSkip(Canvas& c) {
  c.shaded(polygon({{-350, 198}, {165, 198}, {165, 400}, {-405, 400}, {-405, 310}}, 16), kLeaf, 4.5);
  for (double x : {-310, -235, 15, 90})
    c.solid(rect(x - 11, 216, 22, 176, 8), darker(kLeaf, 0.1), 3, darker(kLeaf, 0.3));
  drawRecyclingBadge(c, {-110, 298});
  drawHazardStripes(c, {-396, 318, 54, 56});
  c.solid(rect(-413, 386, 588, 26, 12), kGrass, 4, outlineOf(kLeaf));
  c.highlight({{-390, 401}, {-250, 401}});
  c.solid(polygon({{140, 386}, {175, 386}, {175, 462}, {156, 462}}, 8), kGrass, 4, outlineOf(kLeaf));
}

void describe(Model& m) {
  m.assembly = {
      .origin = {556, 84},
      .scale = 0.92,
      .silhouette = {557, 333},
      .targets = {{283, 188}, {423, 189}, {817, 187}, {630, 221}, {448, 409}, {852, 325}, {536, 222}}};
  m.standing = {.scale = 0.92,
                .size = {796, 438},
                .pump = {{-492, 108}, {-466, 370}},
                .wash = {{536, 127}, {534, 390}},
                .water = {534, 372},
                .tyres = {{665, 42}, {271, 34}, {133, 34}},
                .cap = {472, 126}};
  // The car wash stands its picture 28 further left of the skeleton than the petrol station: 10 of it at the
  // station and 18 at the wash, which keeps each tyre at the station beside the wheel that it takes over
  // from.
  m.skeletonShift = {-10, 0};
  const Point front{m.tyre(1).x, kAxleHeight}, middle{m.tyre(2).x, kAxleHeight},
      back{m.tyre(3).x, kAxleHeight};

  addShadow(m, -420, 450, kAxleHeight - kWheelRadius);
  m.part(Chassis, "Chassis", "body", [=](Canvas& c) {
    drawChassis(c, {-385, 146, 720, 54});
    drawMudguard(c, back, middle, kWheelRadius, kYellow);
  });
  m.part(Cabin, "Exhaust", "body", [](Canvas& c) { drawExhaust(c, {193, 195}, 440, 20); });
  const Cab cab{.box = {210, 112, 218, 305},
                .style = Cab::Flat,
                .paint = kYellow,
                .trim = kLeaf,
                .faceSize = 1.15,
                .iris = kGreen};
  addLorryCab(m, Cabin, cab, front, kWheelRadius);
  m.carryCargo("body");
  m.part(Skip, "Bucket", "body", drawSkip);
  addTank(m, Tank, {20, 128, 146, 88});
  addWheel(m, {FrontWheel, 1}, front, kWheelRadius, kCream);
  addWheel(m, {MiddleWheel, 2}, middle, kWheelRadius, kCream);
  addWheel(m, {BackWheel, 3}, back, kWheelRadius, kCream);
  // Each wheel's piece reaches up into the frame and the skip by a strut, so that its middle is its target.
  addWheelMount(
      m, BackWheel, back,
      {{-22, 17}, {16, 70}, {-76, 115}, {-86, 115}, {-97, 109}, {-122, 109}, {-122, 72}, {-62, 60}});
  addWheelMount(m, MiddleWheel, middle,
                {{-22, 17}, {16, 70}, {-12, 121}, {-120, 121}, {-120, 72}, {-62, 60}});
  addWheelMount(
      m, FrontWheel, front,
      {{-16, 17}, {14, 70}, {-70, 113}, {-122, 113}, {-123, 108}, {-123, 72}, {-60, 60}, {-51, 32}});
}

const Vehicle wasteTruck{kWasteTruck, describe};

}  // namespace
}  // namespace art
