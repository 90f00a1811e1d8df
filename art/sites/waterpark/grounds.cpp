// The road to the mill, the footbridge, and the lawn with its stepping stones.
#include "props/landscape.h"
#include "props/plants.h"
#include "props/turf.h"
#include "sites/waterpark/mill.h"
#include "sites/waterpark/riverside.h"

namespace art::waterpark {
namespace {

constexpr Box kRoad{486, 120, 668, 92};

Shape lawnArea() { return rect(480, -1, 674, 108); }

// The bridge's deck, or a line that follows it at some height.
Point onBridge(double across, double above = 0) {
  // A parabola that is 0 at both ends and adds 168 / 4 = 42 at the middle, so the deck climbs from
  // {582, 26} to {695, 68} and comes down at {808, 26}. The height is added straight up, not
  // square to the slope, which keeps the posts upright.
  return {582 + 226 * across, 26 + 168 * across * (1 - across) + above};
}

Points alongBridge(double above) {
  Points line;
  for (int i = 0; i <= 24; ++i) line.push_back(onBridge(i / 24.0, above));
  return line;
}

void bridgeRail(Canvas& c, double lift, Color color) {
  for (int i = 0; i <= 6; ++i) c.tube({onBridge(i / 6.0, lift), onBridge(i / 6.0, lift + 46)}, color, 7, 2.5);
  c.tube(alongBridge(lift + 46), color, 8, 2.5);
}

void addPictures(Pack& pack) {
  constexpr Point kGarden{850, 75};
  pack.cut("V8_Road1.png", {918, 174}, freshRoad);
  pack.cut("V8_Road2.png", {918, 174}, rolledRoad);
  pack.cut("V8_RoadUGrass.png", {762, 179}, verge);
  pack.cut("V8_Bridge.png", {700, 89}, bridge);
  pack.cut("V8_SGrass.png", kGarden, youngLawn);
  pack.cut("V8_SGrass1.png", kGarden, floweringLawn);
  pack.cut("V8_SGrassStone.png", kGarden, steppingStones);
  pack.cut("Garden_Part_21.png", {}, sod);
}

const Recipe recipe{"waterpark", addPictures};

}  // namespace

void freshRoad(Canvas& c) {
  constexpr Color kWet = 0xb4b9c0;
  speckled(c, rect(kRoad), kWet);
  // The clip lasts to the end of the function and trims the lumps that scatter puts near the
  // road's edge.
  const auto inside = c.clip(rect(kRoad));
  for (Point lump : scatter(kRoad, 70, 2)) {
    c.fill(ellipse(lump, 12, 5), darker(kWet, 0.12));
    // Set up and to the left of the dark ellipse, the smaller light one leaves a shaded rim below
    // each lump.
    c.fill(ellipse(lump + Point{-1, 2}, 10, 4), lighter(kWet, 0.3));
  }
}

void rolledRoad(Canvas& c) { road(c, kRoad); }

void verge(Canvas& c) {
  const auto inSight = c.clip(rect(kScreen));
  Shape grass = rect(kRoad.x, 104, kRoad.w, 14);
  for (double x = kRoad.x + 10; x < kRoad.right() + 10; x += 21) grass += ellipse({x, 112}, 14, 10);
  c.solid(grass, darker(kGrass, 0.06), 2, darker(kGrass, 0.22));
  // The step has to stay odd, because the flower's colour goes by whether x is odd: 590 gives
  // yellow, 653 white, 716 yellow again. An even step would make them all alike.
  for (int x = 590; x < kRoad.right(); x += 63) {
    tuft(c, {x, 110}, 0.8, kGreen);
    blossom(c, {x + 30, 112}, 5.5, x % 2 ? kWhite : kYellow);
  }
}

// Drawn from the far side to the near one. The far rail is the same rail 14 higher and darker, the
// deck covers the feet of its posts, and the near rail goes over the deck. Knobs and stones come
// last to cap the ends.
void bridge(Canvas& c) {
  bridgeRail(c, 14, darker(kRed, 0.14));
  c.tube(alongBridge(9), 0xedbb78, 16, 2.5);
  for (int i = 1; i < 16; ++i) c.line(onBridge(i / 16.0, 2), onBridge(i / 16.0, 16), darker(kWood, 0.1), 2);
  c.tube(alongBridge(-3), kBark, 12, 3);
  bridgeRail(c, 0, kRed);
  for (double end : {0.0, 1.0}) {
    c.solid(circle(onBridge(end, 53), 8), kYellow, 2.5);
    fieldStone(c, around(onBridge(end, -6), 42, 24), 2);
  }
}

void youngLawn(Canvas& c) {
  c.fill(lawnArea(), lighter(kGrass, 0.12));
  const auto inside = c.clip(lawnArea());
  // Stripes 60 wide at every 120 leave equal bands between them. They lean 30 to the left and
  // reach y = 120, above the lawn's top at 107, so they rely on the clip. The loop runs past the
  // right edge to fill the corner there.
  for (int x = 480; x < 1200; x += 120)
    c.fill(polygon({{x, -1}, {x + 60, -1}, {x + 30, 120}, {x - 30, 120}}), kGrass);
}

void floweringLawn(Canvas& c) {
  lawn(c, lawnArea(), 3);
  floweringBush(c, {1104, 8}, 0.8);
  flowerBed(c, {930, 4, 120, 12}, 7, 2, 0.7);
  flowerBed(c, {836, 68, 100, 8}, 5, 6, 0.6);
}

void steppingStones(Canvas& c) {
  int number = 0;
  for (Point centre : Points{{856, 26}, {902, 42}, {952, 55}, {1002, 64}, {1048, 76}, {1088, 90}}) {
    // The first stone has full size and each later one loses 4%, down to 0.8 for the sixth, so the
    // path seems to recede as it climbs.
    const double size = 1 - 0.04 * number++;
    c.solid(ellipse(centre - Point{0, 3}, 22 * size, 10 * size), darker(kMillStone, 0.14), 2.5);
    c.solid(ellipse(centre, 22 * size, 9.5 * size), lighter(kMillStone, 0.3), 2, darker(kMillStone, 0.3));
  }
}

}  // namespace art::waterpark
