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

constexpr double kDumpTilt = 105;
// High enough to tip over the side of a truck's bed that stands in front, so that what falls from the bucket
// goes down behind that side and not out under the bed.
constexpr double kDumpHeight = 490;

void drawSpoil(Canvas& c) {
  auto scope = c.at(kWrist);
  c.solid(circle({-122, -76}, 38) + circle({-106, -34}, 42) + circle({-62, -4}, 34), kEarth);
  for (Point crumb : {Point{-138, -66}, {-118, -18}, {-80, 6}}) c.fill(ellipse(crumb, 7, 5), darker(kEarth));
}

// The bucket tipped to kDumpTilt, its earth sliding out of the mouth and falling in clods: drawn on the
// bucket, so each clod is placed along the line that points down once the bucket is tipped.
void drawSpilling(Canvas& c, double share) {
  auto scope = c.at(kWrist);
  const Point down = rotated({0, -1}, -kDumpTilt), mouth{-128, -40};
  c.solid(circle({-112, -52}, 40 * (1 - share)) + circle({-70, -14}, 30 * (1 - share)), kEarth);
  for (int i = 0; i < 5; ++i) {
    const double fall = 30 + i * 20 + share * 30;
    const Point clod = mouth + down * fall + rotated(down, 90) * ((i % 2 ? 14 : -12) * (1 + share));
    c.solid(circle(clod, 22 - i * 2.5), kEarth);
    c.fill(ellipse(clod + Point{-4, 3}, 6, 4), darker(kEarth));
  }
}

// The digging cycle is cut short wherever a site swaps it for another animation: 0.5 s, 0.8 s and 1.0 s into
// it, and at its end. At each of those moments the arm is at rest and the bucket empty, so nothing snaps and
// no earth vanishes: a scoop that is tipped back out in the first and the last half second, and the bucket
// shaking itself clean in between.
void addDigging(Model& m, const DiggerArm& arm) {
  Animation& a = m.work("Tap", 1.5);
  std::vector<DiggerArm::Pose> poses;
  Animation::Keys<std::string> spoil{{0, ""}};
  for (const double start : {0.0, 1.0}) {
    const auto at = [start](double t) { return start + t; };
    poses.push_back(arm.rest(at(0)));
    poses.push_back({at(0.09), {655, 250}, 78});
    poses.push_back({at(0.15), {640, 205}, 30});
    poses.push_back({at(0.24), {655, 370}, -28});
    // It holds still while the earth falls, so that the earth falls where the bucket tipped it.
    poses.push_back({at(0.35), {765, kDumpHeight}, kDumpTilt});
    poses.push_back({at(0.4), {765, kDumpHeight}, kDumpTilt});
    spoil.push_back({at(0.13), "Spoil"});
    spoil.push_back({at(0.35), "Spill_1"});
    spoil.push_back({at(0.37), "Spill_2"});
    spoil.push_back({at(0.4), ""});
    if (start == 0) {
      poses.push_back(arm.rest(0.5));
      poses.push_back({0.65, {492, 305}, 14});
      poses.push_back(arm.rest(0.8));
      poses.push_back({0.9, {470, 322}, -9});
    }
  }
  poses.push_back(arm.rest(1.5));
  arm.move(a, poses);
  a.show("Spoil", spoil);
  spray(a, {{0.15, 0.3}, {1.15, 1.3}});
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
  m.part({kNoPiece}, "Spoil", "Tool",
         {{"Spoil", drawSpoil},
          {"Spill_1", [](Canvas& c) { drawSpilling(c, 0); }},
          {"Spill_2", [](Canvas& c) { drawSpilling(c, 1); }}},
         false);
  m.part(Bucket, "Bucket", "Tool", drawBucket);
  // The puzzle is cut so that each piece has its middle on its target: the boom's foot and the lower end of
  // its ram come with the cab that hides them, the stick's ram's back end with the boom, and the lower end of
  // the bucket's ram with the stick.
  giveAcross(m, "Boom", "Boom_Foot", Works, {Cut::Along, 382, true});
  giveAcross(m, "Barrel_3", "Barrel_3_Foot", Works, {Cut::Along, 300, true});
  giveAcross(m, "Rod_3", "Rod_3_Foot", Works, {Cut::Along, 300, true});
  giveAcross(m, "Barrel_2", "Barrel_2_Foot", Boom, {Cut::Across, 308, true});
  giveAcross(m, "Rod_2", "Rod_2_Foot", Boom, {Cut::Across, 308, true});
  giveAcross(m, "Rod_1", "Rod_1_Foot", Stick, {Cut::Along, 371, true});
  addSpray(m, "root", {650, 115}, kEarth);
  m.part(Works, "Exhaust", "body", [](Canvas& c) { drawExhaust(c, {-92, 415}, 505); });
  addUndercarriage(m, Works, {-188, 150, 330, 16});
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
