// Vehicle 4: the excavator.
#include "vehicles/crawler.h"
#include "vehicles/digger_arm.h"

namespace art {
namespace {

enum Piece { Bucket = 1, Track, Works, BoomRam, Boom, StickRam, Stick, BucketRam };

constexpr Point kWrist{478, 315};

// Its mouth faces up and back, towards the cab.
void drawBucket(Canvas& c) {
  auto scope = c.at(kWrist);
  for (int i = 0; i < 3; ++i) {
    const Point root = Point{-128, -122} + Point{13, 24} * i;
    c.solid(polygon({root + Point{14, -16}, root + Point{-42, 2}, root + Point{20, 16}}, 4), kSilver, 3.5);
  }
  const Shape scoop = Path({-34, 18})
                          .to({18, 24})
                          .bend({96, 4}, {92, -150}, {-20, -156})
                          .bend({-84, -158}, {-134, -138})
                          .to({-96, -48})
                          .close();
  c.shaded(scoop, kSteel, 4.5);
  c.line({-84, -52}, {-116, -132}, darker(kSteel, 0.2), 7);
  c.highlight(curve({{40, -30}, {46, -70}, {28, -110}}), 7);
  for (Point rivet : {Point{-76, -124}, {-42, -130}, {-8, -128}}) c.fill(circle(rivet, 5), kSilver);
  c.solid(circle({}, 15), kSilver, 3.5);
}

void drawSpoil(Canvas& c) {
  auto scope = c.at(kWrist);
  c.solid(circle({-122, -76}, 38) + circle({-106, -34}, 42) + circle({-62, -4}, 34), kEarth);
  for (Point crumb : {Point{-138, -66}, {-118, -18}, {-80, 6}}) c.fill(ellipse(crumb, 7, 5), darker(kEarth));
}

// The bucket is all but home after one second, where two of the sites cut the digging short.
void addDigging(Model& m, const DiggerArm& arm) {
  Animation& a = m.work("Tap", 1.5);
  arm.move(a, {arm.rest(0),
               {0.27, {690, 390}, 82},
               {0.5, {700, 272}, 58},
               {0.78, {610, 262}, -8},
               {1, {500, 320}, -30},
               {1.22, {520, 420}, -38},
               arm.rest(1.5)});
  a.fade("Spoil", {{0, 0}, {0.55, 0}, {0.7, 1}, {1.3, 1}, {1.45, 0}}).show("Spoil", {{0, "Spoil"}});
  spray(a, 0.42, 0.82);
}

void describe(Model& m) {
  m.assembly = {
      .origin = {490, 56},
      .silhouette = {640, 437},
      .targets = {
          {902, 283}, {472, 197}, {480, 397}, {690, 476}, {781, 562}, {877, 679}, {978, 533}, {1008, 535}}};
  m.standing = {.size = {728, 566},
                .pump = {{-556, 35}, {-369, 460}},
                .wash = {{453, 79}, {651, 510}},
                .water = {623, 469},
                .tyres = {{177, -20}},
                .cap = {97, 237}};

  addShadow(m, -225, 250, 68);
  DiggerArm arm(m, {125, 300}, {452, 596}, kWrist);
  arm.addRam(BucketRam, {"Stick", {496, 574}}, {"Tool", {522, 318}}, 21);
  arm.addRam(StickRam, {"Boom", {250, 578}}, {"Stick", {452, 662}});
  arm.addBoom(Boom, {240, 535}, 88, kYellow);
  arm.addStick(Stick, {452, 662}, 66, kYellow);
  arm.addRam(BoomRam, {"body", {186, 246}}, {"Boom", {246, 525}}, 27);
  m.part({kNoPiece}, "Spoil", "Tool", {{"Spoil", drawSpoil}}, false);
  m.part(Bucket, "Bucket", "Tool", drawBucket);
  addSpray(m, "root", {650, 115}, kEarth);
  m.part(Works, "Exhaust", "body", [](Canvas& c) { drawExhaust(c, {-92, 415}, 505); });
  addHull(m, Works,
          {.deck = {-168, 214, 376, 24},
           .engine = {-163, 228, 150, 196},
           .rounding = 60,
           .vents = {-138, 268, 82, 72},
           .cab = {.box = {-32, 228, 208, 278}, .faceSize = 1.12}});
  addTrack(m, Track, {-198, 68, 390, 136});
  addDigging(m, arm);
}

const Vehicle excavator{kExcavator, describe};

}  // namespace
}  // namespace art
