// Vehicle 18: the low-loader, long and flat enough for a house.
#include "vehicles/lorry.h"

namespace art {
namespace {

// Numbers the puzzle pieces from 1, in the order of the targets below. FirstWheel stays last
// because the five wheels count on from it, 5 to 9, which fills the nine targets.
enum Piece { Deck = 1, Exhaust, Cabin, Tank, FirstWheel };

// The deck hangs low between small wheels, or the crane that waits behind would seem to stand on it.
constexpr double kWheelRadius = 34;
constexpr int kWheels = 5;

void drawDeck(Canvas& c) {
  c.shaded(rect(100, 66, 210, 32, 8), kSteel, 3);
  {
    auto ramp = c.at({0, -34});
    c.solid(polygon({{-328, 110}, {-306, 110}, {-312, 232}, {-324, 232}}, 6), kSilver, 3);
    // The rungs stand at 138, 157, 176, 195 and 214; the next, 233, is past the limit, so none
    // sticks out above the rails, which end at 232.
    for (int y = 138; y < 225; y += 19) c.line({-321, y}, {-313, y}, kSteel, 3.5);
  }
  c.shaded(polygon({{-332, 56}, {178, 56}, {178, 160}, {128, 160}, {104, 87}, {-332, 87}}, 8), kYellow, 3.5);
  drawHazardStripes(c, {-304, 63, 400, 17}, 4);
  drawPin(c, {-319, 74}, 8);
}

void describe(Model& m) {
  m.assembly = {.origin = {540, 91},
                .silhouette = {560, 236},
                .targets = {{548, 197},
                            {710, 287},
                            {827, 252},
                            {677, 184},
                            {269, 161},
                            {363, 160},
                            {491, 160},
                            {587, 161},
                            {832, 160}},
                .stack = {1, 2, 3, 4, 5, 6, 7, 8, 9}};
  m.standing = {.scale = 1.3,
                .size = {938, 296},
                .pump = {{-494, 150}, {-466, 370}},
                .wash = {{522, 153}, {551, 370}},
                .water = {551, 342},
                .tyres = {{107, 12}, {224, 12}, {388, 12}, {510, 12}, {820, 12}},
                .cap = {622, 90}};

  addShadow(m, -345, 385, m.tyre(1).y - kWheelRadius);
  // Called between the shadow and the deck, so that a load is drawn behind the deck and whatever
  // is added after it.
  m.carryCargo("body");
  m.part(Deck, "Deck", "body", drawDeck);
  m.part(Exhaust, "Exhaust", "body", [](Canvas& c) { drawExhaust(c, {180, 120}, 270, 16); });
  const Cab cab{
      .box = {196, 78, 172, 182}, .style = Cab::Flat, .paint = kBlue, .trim = kCream, .faceSize = 0.72};
  addLorryCab(m, Cabin, cab, m.tyre(kWheels), kWheelRadius);
  addTank(m, Tank, {102, 88, 76, 62});
  // The first wheel is piece 5 on tyre 1, the last is piece 9 on tyre 5. kWheels must not exceed
  // the tyres listed above, or tyre() throws.
  for (int i = 0; i < kWheels; ++i) addWheel(m, {FirstWheel + i, i + 1}, m.tyre(i + 1), kWheelRadius);
}

const Vehicle lowLoader{kLowLoader, describe};

}  // namespace
}  // namespace art
