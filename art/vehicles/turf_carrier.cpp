// Vehicle 14: the turf carrier, a tractor with a flat trailer.
#include "vehicles/lorry.h"

namespace art {
namespace {

// The numbers follow the order of the assembly targets in describe, from the front wheel at 885 to
// the tractor at 738, so the two lists must be reordered together.
enum Piece { FrontWheel = 1, DrivingWheel, TrailerFrontWheel, TrailerBackWheel, Trailer, Mudguards, Tractor };

constexpr double kGround = 146;
// Each radius belongs with its tyre's height in m.standing: 37 - 62, 65 - 90 and 28 - 53 all give
// -25, so the wheels stand on one level. Changing a radius alone would lift or sink that wheel.
constexpr double kFrontRadius = 62, kDrivingRadius = 90, kTrailerRadius = 53;

void drawTrailer(Canvas& c) {
  c.tube({{-20, 256}, {50, 244}}, kSteel, 14);
  c.shaded(polygon({{-320, 226}, {-30, 226}, {-12, 264}, {-345, 264}}, 10), kSteel);
  // The posts start at 270, inside the bed that is drawn next from 256 to 292, so the bed hides
  // their feet.
  for (double x : {-362.0, -6.0}) c.solid(rect(x, 270, 16, 84, 7), kGreen);
  c.shaded(rect(-364, 256, 376, 36, 10), kLeaf, 4.5);
  c.highlight({{-344, 281}, {-270, 281}});
  for (double x : {-222, -176, -130}) {
    // Five petals 72 degrees apart, the first at 90; the yellow middle comes after them to cover
    // where they meet.
    for (int i = 0; i < 5; ++i) c.fill(circle(Point{x, 274} + polar(7, 90 + i * 72), 4.5), kWhite);
    c.fill(circle({x, 274}, 4), kYellow);
  }
}

void drawBonnet(Canvas& c) {
  // Drawn before the bonnet, whose sloping top is near 382 at x 318, so that the pipe's foot at
  // 375 is hidden.
  drawExhaust(c, {318, 375}, 482, 16);
  c.shaded(rect(150, 222, 220, 56, 12), kSteel);
  c.shaded(polygon({{225, 262}, {388, 262}, {388, 374}, {225, 392}}, 28), kBlue, 4.5);
  c.highlight({{268, 373}, {350, 364}});
  drawVents(c, {322, 298, 40, 54}, kBlue);
  c.solid(ellipse({386, 336}, 10, 17), 0xffe680, 3.5, outlineOf(kYellow));
}

void describe(Model& m) {
  m.assembly = {
      .origin = {524, -30},
      .silhouette = {551, 301},
      .targets = {{885, 182}, {642, 218}, {436, 176}, {262, 177}, {352, 244}, {712, 252}, {738, 318}}};
  m.standing = {.size = {772, 350},
                .pump = {{-494, 27}, {-476, 370}},
                .wash = {{511, 21}, {524, 370}},
                .water = {536, 353},
                .tyres = {{733, 37}, {493, 65}, {287, 28}, {111, 28}},
                .cap = {647, 155}};
  m.capPicture = "V2_Truck14PopenA2.png";

  addShadow(m, -370, 440, kGround);
  const Cab cab{.box = {48, 262, 204, 254}, .paint = kBlue, .trim = kCream, .iris = kGreen, .lashes = true};
  m.part(Tractor, "Bonnet", "body", drawBonnet);
  m.part(Tractor, "Body", "body", [cab](Canvas& c) { drawCab(c, cab); });
  Face face = faceOf(cab);
  // This is a fixed place within the cab's box, x 48 to 252, so it has to be moved by hand if the
  // box moves; the eyes are only nudged from where faceOf puts them.
  face.mouth = {204, 360};
  face.size = 0.85;
  face.eyes.y += 2;
  addFace(m, Tractor, face);
  addCap(m, Tractor);
  m.part(Mudguards, "Mudguard", "body", [wheel = m.tyre(2)](Canvas& c) {
    c.solid(rect(200, 226, 76, 16, 7), kSilver);
    drawMudguardOutside(c, wheel, wheel, kDrivingRadius - 6, kDrivingRadius, kCream);
  });
  // The mudguards' piece reaches on under the bonnet by the bar's bracket, so that its middle is its target.
  m.mount(Mudguards, [](Canvas& c) { c.fill(rect(270, 230, 86, 24, 6), kSilver); });
  m.carryCargo("body");
  m.part(Trailer, "Trailer", "body", drawTrailer);
  // The second number in the braces is the one given to tyre, and must stay the same in both
  // places.
  addWheel(m, {FrontWheel, 1}, m.tyre(1), kFrontRadius, kYellow);
  addWheel(m, {DrivingWheel, 2}, m.tyre(2), kDrivingRadius, kYellow);
  addWheel(m, {TrailerFrontWheel, 3}, m.tyre(3), kTrailerRadius, kYellow);
  addWheel(m, {TrailerBackWheel, 4}, m.tyre(4), kTrailerRadius, kYellow);
}

const Vehicle turfCarrier{kTurfCarrier, describe};

}  // namespace
}  // namespace art
