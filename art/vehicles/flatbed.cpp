// Vehicles 9 and 17: the flatbed that brings most things, in its two liveries.
#include "vehicles/lorry.h"

namespace art {
namespace {

enum Piece { Tank = 1, BackWheel, MiddleWheel, FrontWheel, Cabin, Exhaust, Bed, Chassis };

constexpr double kWheelRadius = 68, kAxleHeight = 104;
constexpr Color kGold = 0xf6b93b, kGray = 0xa3aebb, kPaleBlue = 0x72d2f2;

// A colour slot: a coat of paint over the cab or the bed, which the scenes hide or show.
struct Coat {
  const char* slot;
  Color paint;
};
struct Livery {
  Color cab, bed;
  std::vector<Coat> cabCoats, bedCoats;
};

void drawBed(Canvas& c, Color paint) {
  const Box wall{-345, 212, 535, 116};
  c.shaded(rect(wall, 10), paint, 4.5);
  for (int i = 0; i < 3; ++i) {
    const Box panel{wall.x + 20 + i * 171, wall.y + 24, 153, 62};
    c.solid(rect(panel, 10), darker(paint, 0.08), 3, darker(paint, 0.25));
    c.line(panel.at(0.08, 0.5), panel.at(0.92, 0.5), darker(paint, 0.2), 4);
    for (double across : {0.2, 0.8}) c.solid(rect(around(panel.at(across, -0.3), 20, 18), 4), kSilver, 3);
  }
  c.solid(rect(172, 212, 24, 176, 10), paint, 4.5);
  c.solid(rect(-352, 314, 548, 22, 10), lighter(paint, 0.25), 4, outlineOf(paint));
  c.highlight({{-330, 327}, {-200, 327}});
}

void addBed(Model& m, const Livery& livery) {
  m.carryCargo("body");
  m.part(Bed, "Bucket", "body", [paint = livery.bed](Canvas& c) { drawBed(c, paint); });
  for (Coat coat : livery.bedCoats)
    m.part(kNoPiece, coat.slot, "body", [=](Canvas& c) { drawBed(c, coat.paint); });
}

void addCabin(Model& m, const Livery& livery, Point wheel) {
  const auto painted = [](Color paint) {
    return Cab{
        .box = {240, 128, 222, 288}, .style = Cab::Snub, .paint = paint, .trim = kCream, .faceSize = 1.05};
  };
  const auto shell = [=](Color paint) -> Drawing {
    return [=](Canvas& c) {
      drawCab(c, painted(paint));
      drawMudguard(c, wheel, wheel, kWheelRadius, lighter(paint, 0.25));
    };
  };
  addBeacon(m, Cabin, {300, 420});
  m.part(Cabin, "Body", "body", shell(livery.cab));
  for (Coat coat : livery.cabCoats) m.part(kNoPiece, coat.slot, "body", shell(coat.paint));
  addFace(m, Cabin, faceOf(painted(livery.cab)));
}

void describeFlatbed(Model& m, const Livery& livery) {
  m.assembly = {
      .origin = {506, 54},
      .scale = 0.95,
      .silhouette = {582, 304},
      .targets = {
          {643, 205}, {316, 190}, {467, 189}, {813, 187}, {875, 331}, {752, 360}, {448, 352}, {564, 219}}};
  const Point front{m.tyre(1).x, kAxleHeight}, middle{m.tyre(2).x, kAxleHeight},
      back{m.tyre(3).x, kAxleHeight};

  addShadow(m, -370, 480, kAxleHeight - kWheelRadius);
  // Each wheel hangs from a mount behind the chassis, the bed or the cab, which hide it, so that the wheel's
  // piece, which shows what hides the mount, has its middle on its target.
  for (const auto& [piece, box] : {std::pair{BackWheel, Box{-250, 165, 135, 85}},
                                   {MiddleWheel, Box{-90, 165, 131, 83}},
                                   {FrontWheel, Box{260, 165, 151, 79}}}) {
    m.part(piece, numbered("Hub_Mount_%d", piece), "body",
           [box](Canvas& c) { c.shaded(rect(box, 10), kSteel); });
  }
  // The frame runs on under the cab, which hides its end, so that the piece has its middle on its target.
  m.part(Chassis, "Chassis", "body", [=](Canvas& c) {
    drawChassis(c, {-335, 160, 790, 54});
    drawMudguard(c, back, middle, kWheelRadius, kSilver);
  });
  addBed(m, livery);
  m.part(Exhaust, "Exhaust", "body", [](Canvas& c) { drawExhaust(c, {221, 205}, 419); });
  addCabin(m, livery, front);
  // The cab's back comes with the front wheel below and the exhaust above, so that each of the three pieces
  // has its middle on its target.
  giveAcross(m, "Body", "Body_Back", FrontWheel, {Cut::Across, 301, true});
  giveAcross(m, "Body_Back", "Body_Back_Top", Exhaust, {Cut::Along, 200});
  addWheel(m, {FrontWheel, 1}, front, kWheelRadius);
  addWheel(m, {MiddleWheel, 2}, middle, kWheelRadius);
  addWheel(m, {BackWheel, 3}, back, kWheelRadius);
  addTank(m, Tank, {48, 128, 140, 80});
}

Standing standingWith(Size size, Point cap) {
  return {.scale = 0.95,
          .size = size,
          .pump = {{-521, 120}, {-466, 370}},
          .wash = {{497, 117}, {551, 370}},
          .water = {551, 352},
          .tyres = {{631, 35}, {291, 25}, {137, 25}},
          .washTyres = {{631, 35}, {291, 30}, {137, 30}},
          .cap = cap};
}

void describeBlue(Model& m) {
  m.standing = standingWith({796, 368}, {460, 99});
  describeFlatbed(m, {kBlue,
                      kGold,
                      {{"Body_Orange", kOrange}, {"Body_Purple", kPurple}, {"Body_Sky", kPaleBlue}},
                      {{"Bucket_Gray", kGray}, {"Bucket_Blue", kBlue}, {"Bucket_Green", kLeaf}}});
}

const Vehicle blue{kFlatbed, describeBlue};

void describeOrange(Model& m) {
  m.skeleton = "Vehicle_9_Orange";
  m.standing = standingWith({796, 362}, {442, 97});
  describeFlatbed(m, {kOrange,
                      kGray,
                      {{"Body_Blue", kBlue}, {"Body_Purple", kPurple}, {"Body_Sky", kPaleBlue}},
                      {{"Bucket_Gold", kGold}, {"Bucket_Blue", kBlue}, {"Bucket_Green", kLeaf}}});
}

const Vehicle orange{kOrangeFlatbed, describeOrange};

}  // namespace
}  // namespace art
