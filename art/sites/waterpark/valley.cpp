// The background: a summer valley below snowy peaks.
#include "kit/pack.h"
#include "props/animals.h"
#include "props/landscape.h"
#include "props/plants.h"
#include "props/sky.h"
#include "props/street.h"
#include "sites/waterpark/riverside.h"

namespace art::waterpark {
namespace {

// What lies behind reaches below this line and is covered by what lies before it: the mountains go
// down to 300, while the pasture begins at about 326.
constexpr double kHorizon = 340;

void rainbow(Canvas& c, Point centre, double radius) {
  c.faded(0.85, [=](Canvas& c) {
    double r = radius;
    // The radius shrinks before each arc, so a rainbow of 385 has its bands at 372 down to 307.
    // They are 14 wide but 13 apart, which leaves no gaps.
    for (Color color : {kRed, kOrange, Color{0xffe45c}, kGrass, kBlue, kPurple})
      c.line(arc(centre, r -= 13, 0, 180), lighter(color, 0.4), 14);
  });
}

void mountain(Canvas& c, Point peak, double halfWidth, Color color) {
  const Shape body =
      polygon({{peak.x - halfWidth, kHorizon - 40}, peak, {peak.x + halfWidth, kHorizon - 40}}, 46);
  c.gradient(body, lighter(color, 0.45), color);
  const auto inside = c.clip(body);
  // From here on the origin is the peak, so one set of snow and shadow points serves each
  // mountain. The body above is in layer coordinates and must be drawn first. Snow and shadow are
  // wider than the mountain, and the clip trims them to its slopes; the shadow reaches 330 down,
  // enough for the tallest, which is 325 high.
  const auto scope = c.at(peak);
  const Points snow{{-140, 10}, {-140, -70}, {-66, -98}, {-38, -72}, {-6, -108},
                    {26, -74},  {58, -100},  {140, -66}, {140, 10}};
  c.fill(polygon(snow, 10), 0xf8fcff);
  c.fill(polygon({{0, 10}, {14, -66}, {-8, -130}, {50, -330}, {halfWidth + 40, -330}, {halfWidth, 10}}, 8),
         alpha(0x5a78c0, 0.13));
}

// The pale, distant peaks go first, so that the two darker ones stand in front.
void mountains(Canvas& c) {
  mountain(c, {130, 560}, 290, 0xb3c6ee);
  mountain(c, {590, 560}, 270, 0xb3c6ee);
  mountain(c, {1080, 580}, 290, 0xb3c6ee);
  mountain(c, {-70, 590}, 290, 0x9db4e6);
  mountain(c, {830, 625}, 330, 0x9db4e6);
}

void firWood(Canvas& c, Box feet, int count, unsigned seed) {
  for (Point foot : scatter(feet, count, seed)) {
    // From the bottom up, each tier starts 15 higher and is 8 narrower, 40, 32 and 24 wide, and
    // overlaps the one below. Trees with their feet in the upper half of the box are lighter, as
    // if farther off.
    for (int tier = 0; tier < 3; ++tier) {
      const Point base = foot + Point{0, 15 * tier};
      const Point half{20 - 4 * tier, 0};
      c.fill(polygon({base - half, base + half, base + Point{0, 32}}, 3),
             foot.y > feet.centre().y ? 0x7cc592 : 0x62b67e);
    }
  }
}

void pasture(Canvas& c) {
  lawn(c, groundBelow(kHorizon - 14, 6), 5);
  railFence(c, {560, 286, 620, 46});
  railFence(c, {-150, 286, 260, 46});
  for (const auto& [foot, scale] :
       {std::pair{Point{-92, 272}, 1.0}, {{655, 276}, 0.8}, {{1108, 262}, 1.15}}) {
    c.shadow(foot, 52 * scale);
    pineTree(c, foot, scale);
  }
  c.shadow({1010, 272}, 44);
  appleTree(c, {1010, 272}, 0.8);
  floweringBush(c, {715, 262}, 0.55, kWhite);
  sheep(c, {812, 246}, 0.76, Facing::Left);
  sheep(c, {892, 240}, 0.5, Facing::Left);
  flowerBed(c, {580, 222, 170, 22}, 6, 3, 0.5);
  flowerBed(c, {940, 220, 190, 24}, 7, 8, 0.5);
}

// The quay, the road and the lawn hide all of this in the end.
void bareGround(Canvas& c) {
  // The lower edge, at 150 to 146, keeps just above the river's far shore, and then cuts down to
  // {560, -40}, left of the shore, so that the water overlaps the sand.
  const Shape ground = polygon({{20, 150}, {20, 204}, {1200, 204}, {1200, -40}, {560, -40}, {490, 146}}, 26);
  sandGround(c, ground, 4);
  c.stroke(ground, darker(kSand, 0.07), 5);
}

const Recipe recipe{"waterpark", [](Pack& pack) { pack.screen("V8_BG.png", valley); }};

}  // namespace

// Painted from far to near. The rainbow goes before the mountains, which hide its feet, and the
// clouds after them.
void valley(Canvas& c) {
  sky(c, kHorizon);
  sun(c, {1060, 690}, 0.9);
  rainbow(c, {730, 335}, 385);
  mountains(c);
  cloud(c, {110, 650}, 0.8);
  cloud(c, {520, 672}, 0.7);
  cloud(c, {965, 575}, 0.75);
  for (Point centre : Points{{640, 610}, {682, 632}}) bird(c, centre, 0.8);
  hills(c, kHorizon - 10, 100, 4);
  firWood(c, {-120, 336, 330, 34}, 11, 2);
  firWood(c, {470, 336, 670, 34}, 20, 6);
  pasture(c);
  bareGround(c);
}

}  // namespace art::waterpark
