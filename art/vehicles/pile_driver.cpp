// Vehicle 8: the pile driver, whose weight slides down a mast onto the pillars.
#include "vehicles/crawler.h"

namespace art {
namespace {

// Builds the pile driver's drawings, bones and blow animations. The drawing functions share the
// mast, pulley and weight coordinates above zero rest pose, so the weight, its cable and the
// impact stars line up before anything moves. describe() hangs those drawings on the "Weight" and
// "Cable" bones, then calls addBlow() once for each pillar height, and addBlow() keys the same
// bones and slots by name. The constant at the end pairs describe() with the vehicle's number.
enum Piece { Mast = 1, Track, Works, Strut, Arm };

constexpr double kMastX = 308, kWeightX = 380;
constexpr double kPulleyHeight = 530, kWeightTop = 455, kWeightBottom = 335;

void drawMast(Canvas& c) {
  c.solid(rect(kMastX - 22, 110, 44, 420, 8), kYellow, 4.5);
  for (int y = 165; y < 500; y += 44) c.solid(circle({kMastX, y}, 9), darker(kYellow, 0.35), 2);
  drawHazardStripes(c, {kMastX - 34, 92, 68, 34}, 9);
  c.shaded(rect(kMastX - 32, kPulleyHeight - 22, 128, 46, 20), kPurple, 4.5);
  drawPin(c, {kMastX, kPulleyHeight}, 12);
  drawPin(c, {kWeightX, kPulleyHeight}, 12);
}

void drawWeight(Canvas& c) {
  const Box block{kWeightX - 39, kWeightBottom + 16, 78, kWeightTop - kWeightBottom - 16};
  // The brackets run from x 282 to 358, across the mast and under the block's left edge at 341.
  // They come before the block so that it covers their ends.
  for (double up : {0.2, 0.8})
    c.solid(rect(around({kMastX + 12, block.at(0, up).y}, 76, 20), 8), kSteel, 3.5);
  c.solid(circle({kWeightX, kWeightTop + 4}, 15) - circle({kWeightX, kWeightTop + 4}, 6), kSteel, 3);
  c.shaded(rect(block, 16), kRed, 4.5);
  const Shape arrow = polygon({{-9, 30}, {9, 30}, {9, 0}, {23, 0}, {0, -30}, {-23, 0}, {-9, 0}}, 3);
  c.fill(arrow.moved(block.centre() + Point{0, 4}), kWhite);
  c.solid(rect(kWeightX - 43, kWeightBottom, 86, 24, 8), kCharcoal);
}

void drawClang(Canvas& c) {
  for (int side : {-1, 1}) {
    c.solid(star({kWeightX + side * 68, kWeightBottom + 6}, 26, 12, 5, 2), kYellow, 3);
    c.solid(star({kWeightX + side * 92, kWeightBottom + 48}, 15, 7, 5, 1), kCream, 2.5);
  }
}

// The sites sound a blow as its animation starts, so the weight falls at once and is wound up afterwards.
void addBlow(Model& m, const std::string& name, double pillarTop) {
  constexpr double kSeconds = 0.45, kHit = 0.07, kLift = 0.18;
  // One timetable serves weight, cable and body: down by 0.07 s, held until 0.18 s, back at 0.45
  // s. Separate times would let the cable part from the weight.
  const auto keys = [](Point raised, Point fallen) {
    return Animation::Keys<Point>{{0, raised}, {kHit, fallen}, {kLift, fallen}, {kSeconds, raised}};
  };
  // The cable bone scales about the pulley, 75 above the weight's top, so a fall of 65 onto a
  // pillar at 270 needs a stretch of 1 + 65 / 75, about 1.87.
  const double fall = kWeightBottom - pillarTop;
  m.work(name, kSeconds)
      .move("Weight", keys({}, {0, -fall}))
      .scale("Cable", keys({1, 1}, {1, 1 + fall / (kPulleyHeight - kWeightTop)}))
      .move("body", keys({}, {16, 0}))
      .show("Clang", {{0, ""}, {kHit, "Clang"}, {kLift + 0.04, ""}})
      .show("Eyes", {{0, "Open"}, {kHit, "Shut"}, {kLift, "Open"}});
}

void describe(Model& m) {
  // Targets follow the order of Piece, starting with Mast, so reordering the enum means reordering
  // these.
  m.assembly = {.origin = {478, 71},
                .silhouette = {574, 365},
                .targets = {{821, 380}, {482, 190}, {488, 402}, {696, 477}, {715, 280}}};
  m.standing = {.size = {638, 510},
                .pump = {{-578, 62}, {-466, 370}},
                .wash = {{546, 106}, {651, 410}},
                .water = {643, 396},
                .tyres = {{251, 44}},
                .washTyres = {{241, 44}},
                .cap = {127, 277}};

  // The ground height, 52, is also the bottom of the track's box below; change them together.
  addShadow(m, -215, 360, 52);
  m.bone("Weight", {kWeightX, kWeightTop});
  // The pivot must stay at the pulley, or stretching would move the cable's upper end too.
  m.bone("Cable", {kWeightX, kPulleyHeight});
  m.part(Arm, "Arm", "body", [](Canvas& c) { drawArm(c, {{175, 232}, {kMastX, 190}, 58, 46, kPurple}); });
  m.part(Strut, "Strut", "body", [](Canvas& c) { drawRam(c, {150, 320}, {kMastX - 8, 490}, 36); });
  m.part(Mast, "Cable", "Cable", [](Canvas& c) {
    c.line({kWeightX, kPulleyHeight}, {kWeightX, kWeightTop + 4}, kCharcoal, 7);
  });
  m.part(Mast, "Mast", "body", drawMast);
  m.part(Mast, "Weight", "Weight", drawWeight);
  // It rides on the weight's bone, so the stars land at whichever pillar top is struck. The
  // frame's name must match the one that addBlow() shows.
  m.part({kNoPiece}, "Clang", "Weight", {{"Clang", drawClang}}, false);
  m.part(Works, "Counterweight", "body", [](Canvas& c) {
    for (int y : {222, 264, 306}) c.shaded(rect(-204, y, 60, 40, 12), kSteel);
    drawExhaust(c, {-100, 368}, 455);
  });
  addBeacon(m, Works, {50, 486}, kYellow);
  addHull(m, Works,
          {.deck = {-190, 196, 392, 24},
           .engine = {-162, 210, 150, 166},
           .rounding = 22,
           .paint = kPurple,
           .vents = {-138, 244, 84, 48},
           .cab = {.box = {-34, 210, 206, 272},
                   .style = Cab::Flat,
                   .paint = kPurple,
                   .trim = kYellow,
                   .faceSize = 1.1}});
  addTrack(m, Track, {-188, 52, 404, 134});
  // On the tops of the house's piles, standing and then sunk by the first blow, at 0.7 of its size.
  addBlow(m, "Tap_1", 270);
  addBlow(m, "Tap_2", 220);
}

const Vehicle pileDriver{kPileDriver, describe};

}  // namespace
}  // namespace art
