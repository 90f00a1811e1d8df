// The swimming pool and its furniture.
#include "kit/pack.h"
#include "props/animals.h"
#include "props/landscape.h"
#include "sites/house/garden.h"
#include "sites/house/pieces.h"

namespace art::house {
namespace {

struct Furnishing {
  const char* picture;
  Point centre;
  double drop;  // from there to the ground
};

// Furniture numbers count from 1, so number n is row n - 1. The order has to match the cases in
// furniture, where 3 is the table and 4 the umbrella.
constexpr Furnishing kFurniture[]{{"HV_Chair1.png", {36, 438}, 52},
                                  {"HV_Chair2.png", {387, 431}, 52},
                                  {"HV_Table.png", {263, 418}, 42},
                                  {"HV_Umbrella.png", {99, 520}, 116}};

void swimRing(Canvas& c, Point centre) {
  const Shape ring = ellipse(centre, 40, 21) - ellipse(centre + Point{0, 3}, 18, 8);
  c.over([&](Canvas& c) { c.solid(ring, kWhite, 2.5, outlineOf(kRed)); },
         [&](Canvas& c) {
           // Four stripes of 45 degrees, starting at 20, 110, 200 and 290. Halving the height
           // flattens the round sectors to suit the ring's ellipse.
           for (int degrees = 20; degrees < 360; degrees += 90)
             c.fill(pie(centre, 38, degrees, degrees + 45).scaled(1, 0.5, centre), kRed);
         });
}

void ladder(Canvas& c, Point rim) {
  const auto scope = c.at(rim);
  // The rungs come first, so that the rails cover their ends. A rail rises to 26, bends over in a
  // half circle 16 wide and comes down to 12.
  for (int y : {-26, -8}) c.tube({{0, y}, {34, y}}, kSilver, 4, 1.8);
  for (int x : {0, 34})
    c.tube(Points{{x, -40}} + arc({x + 8, 26}, 8, 180, 0) + Points{{x + 16, 12}}, kSilver, 5, 1.8);
}

// It faces right.
void deckchair(Canvas& c, Color cloth) {
  // The legs are drawn before the cushion, which hides their tops, and the armrest after it. They
  // end at -50, close to the drop of 52 where standing puts the shadow.
  c.tube({{-44, -50}, {-30, 4}}, kWood, 7, 2);
  c.tube({{-22, -50}, {-6, -20}}, kWood, 7, 2);
  c.tube({{46, -50}, {38, -20}}, kWood, 7, 2);
  const Shape cushion = polygon({{-54, 42}, {-20, -26}, {58, -26}, {58, -4}, {-6, -4}, {-33, 52}}, 8);
  c.over([&](Canvas& c) { c.fill(cushion, cloth); },
         [](Canvas& c) {
           for (int x : {12, 38}) c.line({x, -30}, {x, 0}, kWhite, 11);
           for (Point p : Points{{-21, 2}, {-33, 26}}) c.line(p - Point{18, 9}, p + Point{18, 9}, kWhite, 11);
         });
  c.stroke(cushion, outlineOf(cloth), 3);
  c.tube({{-20, 12}, {24, 12}, {24, -22}}, kWood, 6, 2);
}

void table(Canvas& c) {
  c.solid(rect(-5, -38, 10, 46) + ellipse({0, -38}, 25, 5), kTrim, 2.5, kSteel);
  c.solid(ellipse({0, 12}, 54, 13), kTrim, 3, kSteel);
  for (auto [x, juice] : {std::pair{-20, kOrange}, {18, kPink}}) {
    // The straw starts at 34, below the glass's brim at 39, and is drawn first, so it seems to
    // stand in the juice.
    c.line({{x + 2, 34}, {x + 5, 50}, {x + 13, 53}}, kRed, 2.5);
    c.solid(polygon({{x - 7, 11}, {x + 7, 11}, {x + 10, 39}, {x - 10, 39}}, 3), juice, 2);
    c.highlight({{x - 4, 19}, {x - 5, 33}}, 2.5);
  }
}

void umbrella(Canvas& c) {
  constexpr int kPanels = 5;
  constexpr double kHalf = 105, kHem = 34, kPanel = 2 * kHalf / kPanels;
  constexpr Point kTip{14, 100};
  c.tube({{kTip.x, -110}, kTip + Point{0, 10}}, kTrim, 6, 2);
  c.solid(pie({kTip.x, -116}, 20, 0, 180).scaled(1.3, 0.8, {kTip.x, -116}), kSteel, 2.5);
  for (int i = 0; i < kPanels; ++i) {
    // Five panels of 42 span x from -91 to 119. A panel's right edge uses the same end and bending
    // point as the next one's left edge, so the seams meet without a gap. With an odd count both
    // outer panels are red.
    const double left = kTip.x - kHalf + kPanel * i, right = left + kPanel;
    c.solid(Path(kTip)
                .bend({lerp(kTip, {left, 0}, 0.85).x, kTip.y - 4}, {left, kHem})
                .bend({left + kPanel / 2, kHem - 18}, {right, kHem})
                .bend({lerp(kTip, {right, 0}, 0.85).x, kTip.y - 4}, kTip)
                .close(),
            i % 2 ? kWhite : kRed, 3, outlineOf(kRed));
  }
}

// Joins a piece, drawn about its own centre, to its place in the garden. The number must be 1 to
// 4, as it indexes the table unchecked. The shadow goes down first, `drop` below the centre.
Drawing standing(int number) {
  return [=](Canvas& c) {
    const Furnishing& piece = kFurniture[number - 1];
    c.shadow(piece.centre - Point{0, piece.drop}, 56, 8);
    c.place(nth(furniture, number), piece.centre);
  };
}

void addPictures(Pack& pack) {
  pack.cut("HV_Pool.png", {60, 233}, pool);
  for (int n = 1; n <= 4; ++n) {
    pack.cut(kFurniture[n - 1].picture, kFurniture[n - 1].centre, standing(n));
    // The HV_TChair pictures use the bare piece about the origin, without the shadow that belongs
    // to the ground.
    pack.cut(numbered("HV_TChair%d.png", n), {}, nth(furniture, n));
  }
}

const Recipe recipe{"house", addPictures};

}  // namespace

void pool(Canvas& c) {
  // The far side is drawn in by 6 percent at both ends, about 29 on the rim's 480, to suggest
  // depth.
  const auto outline = [](Box box, double radius) {
    return polygon({box.at(0, 0), box.at(1, 0), box.at(0.94, 1), box.at(0.06, 1)}, radius);
  };
  constexpr Box kRim{-116, 172, 480, 172};
  const Shape rim = outline(kRim, 44), basin = outline(kRim.grown(-18), 32);
  c.solid(rim.moved({0, -8}), darker(kCream, 0.12), 3);
  c.solid(rim, kCream, 3, darker(kCream, 0.3));
  {
    // The clip keeps tiles and water inside the basin and ends with this block, so the outline
    // below is drawn whole.
    const auto inside = c.clip(basin);
    paving(c, basin, lighter(kPoolTile, 0.4), {22, 17});
    // Lowering the water by 26 leaves a band of tiles in view along the far side.
    water(c, basin.moved({0, -26}), 3);
  }
  c.stroke(basin, outlineOf(kWater), 3);
  ladder(c, {226, 324});
  swimRing(c, {10, 246});
  swimmingDuck(c, {160, 222}, 0.85, kYellow);
}

void furniture(Canvas& c, int number) {
  if (number == 3) return table(c);
  if (number == 4) return umbrella(c);
  // A negative scale turns the second chair round to face the first. Numbers 3 and 4 have returned
  // by now.
  const auto facing = c.scale(number == 1 ? 1 : -1, 1);
  deckchair(c, number == 1 ? kOrange : kPurple);
}

void poolside(Canvas& c) {
  // From far to near by where they touch the ground: 404 for the umbrella, then 386, 379 and 376
  // for the table.
  for (int number : {4, 1, 2, 3}) standing(number)(c);
}

}  // namespace art::house
