// The mill house: stone below, plaster and timber above, under four red roofs.
#include "kit/pack.h"
#include "props/buildings.h"
#include "props/plants.h"
#include "sites/waterpark/mill.h"

namespace art::waterpark {
namespace {

constexpr Color kBeam = 0x96603a, kOpening = 0x5b4a48;
// Both the openings in the walls and the windows' pictures take their places from here, so a
// window moved here still covers its hole. The third is the round one in the attic.
constexpr Point kWindows[] = {{208, 470}, {364, 470}, {286, 570}};
constexpr double kAtticRadius = 27;

// For the two upright windows only. The attic window is round and goes by kAtticRadius.
Box windowBox(int number) { return around(kWindows[number - 1], 58, 66); }

void masonry(Canvas& c, Box box, Color color) { stoneWall(c, rect(box, 3), color, {44, 27}); }

void lifebuoy(Canvas& c, Point centre) {
  c.solid(circle(centre, 23) - circle(centre, 11), kWhite, 2.5, outlineOf(kRed));
  // Each red band spans 18 degrees about a diagonal, the first from 36 to 54. At radius 17 and 10
  // thick it covers 12 to 22, just inside the white ring of 11 to 23.
  for (int i = 0; i < 4; ++i) c.line(arc(centre, 17, 36 + 90 * i, 54 + 90 * i), kRed, 10);
}

void rightWing(Canvas& c) {
  masonry(c, {426, 218, 128, 167}, darker(kMillStone, 0.04));
  const auto arch = [](double half) {
    // The arc runs from right to left over the top, so the left foot has to come next and the
    // right foot last. Swapped, the outline would cross itself.
    return polygon(arc({492, 304}, half, 0, 180) + Points{{492 - half, 220}, {492 + half, 220}});
  };
  c.solid(arch(43), kCream, 3, outlineOf(kMillStone));
  c.solid(arch(34), kTeal, 3);
  for (int x : {475, 492, 509}) c.line({x, 225}, {x, 286}, darker(kTeal, 0.12), 2.5);
  roundWindow(c, {492, 308}, 16, kCream);
  c.solid(circle({515, 266}, 5), kYellow, 2);
}

void upperStorey(Canvas& c) {
  const Box storey{138, 366, 296, 166};
  c.solid(rect(storey, 3), kCream, 4, outlineOf(kBeam));
  // The frame is the whole storey less its inside, which leaves an edge of timber about 13 wide
  // with the plaster showing through.
  Shape beams = rect(storey.grown(1), 3) - rect(storey.grown(-12));
  c.solid(beams, kBeam, 2.5);
  for (int side : {-1, 1}) {
    // On either side two struts meet in a V. On the right they start at x = 418 and 294 and come
    // together at {358, 416}, just under the cross beam.
    for (int x : {0, 1}) c.line({286 + side * (132 - 124 * x), 382}, {286 + side * 72, 416}, kBeam, 9);
  }
  c.line({286, 376}, {286, 522}, kBeam, 12);
  c.line({146, 420}, {426, 420}, kBeam, 11);
  // The opening is 2 smaller all round than the window that goes there, so the window's frame
  // hides its edge.
  for (int number : {1, 2}) c.solid(rect(windowBox(number).grown(-2), 5), kOpening, 3, kBeam);
}

// The first two corners have to be the ends of the eaves, since the white board is drawn between
// them.
void tiled(Canvas& c, const Points& corners) {
  tiledRoof(c, polygon(corners, 5), kTiles, {28, 20});
  c.solid(capsule(corners[0], corners[1], 13), kWhite, 2.5, outlineOf(kTiles));
}

void weathervane(Canvas& c, Point foot) {
  const auto scope = c.at(foot);
  c.line({0, 0}, {0, 30}, kSteel, 4);
  c.solid(ellipse({-3, 36}, 18, 9) + polygon({{10, 36}, {27, 47}, {27, 25}}, 2), kYellow, 2.5);
  c.fill(circle({-12, 38}, 2), kCharcoal);
}

// Chimney and weathervane come first, so that the roof and its ridge hide their feet. The gable
// stands in front of the tiles, and its opening is 3 smaller in radius than the attic window that
// covers it.
void topRoof(Canvas& c) {
  chimney(c, {350, 620, 36, 62});
  weathervane(c, {226, 650});
  tiled(c, {{112, 530}, {462, 530}, {392, 654}, {182, 654}});
  c.solid(capsule({182, 654}, {392, 654}, 12), darker(kTiles, 0.1), 3);
  c.solid(polygon({{238, 530}, {334, 530}, {334, 588}, {286, 632}, {238, 588}}, 3), kCream, 3.5,
          outlineOf(kBeam));
  c.tube({{226, 580}, {286, 636}, {346, 580}}, kBeam, 12, 2.5);
  c.solid(circle(kWindows[2], kAtticRadius - 3), kOpening, 3, kBeam);
}

void addPictures(Pack& pack) {
  constexpr Point kRoofs[] = {{36, 402}, {289, 342}, {510, 396}, {287, 599}};
  for (int n = 1; n <= 4; ++n) {
    // The four walls share one point, so they fit together without any offsets. The roofs are cut
    // each at a point of its own.
    pack.cut(numbered("V8_HWall%d.png", n), {278, 387}, nth(wall, n));
    pack.cut(numbered("V8Roof%d.png", n), kRoofs[n - 1], nth(roof, n));
  }
  for (int n = 1; n <= 3; ++n) pack.cut(numbered("V8_Window%d.png", n), kWindows[n - 1], nth(millWindow, n));
  pack.cut("Garden Stone 1.png", {}, [](Canvas& c) { fieldStone(c, around({}, 54, 32), 1); });
  pack.cut("Roof Brick 1.png", {}, [](Canvas& c) { roofTile(c, around({}, 56, 34)); });
}

const Recipe recipe{"waterpark", addPictures};

}  // namespace

// The numbers follow the drawing order. The middle storey, from 140 to 432, overlaps both wings by
// 6, and the upper one starts at 366, four below the top of the stone, so each later wall covers a
// seam.
void wall(Canvas& c, int number) {
  switch (number) {
    case 1: return masonry(c, {6, 218, 140, 167}, darker(kMillStone, 0.04));
    case 2: return rightWing(c);
    case 3: masonry(c, {140, 218, 292, 152}, kMillStone); return lifebuoy(c, {396, 278});
    default: return upperStorey(c);
  }
}

// The wing roofs are upright on the inner side, at 146 and 426, where they meet the upper storey,
// and slope only outwards.
void roof(Canvas& c, int number) {
  switch (number) {
    case 1: return tiled(c, {{-20, 384}, {146, 384}, {146, 462}, {40, 462}});
    case 2: return tiled(c, {{126, 326}, {448, 326}, {430, 372}, {142, 372}});
    case 3: return tiled(c, {{426, 384}, {580, 384}, {522, 462}, {426, 462}});
    default: return topRoof(c);
  }
}

Point windowPlace(int number) { return kWindows[number - 1]; }

void millWindow(Canvas& c, int number) {
  if (number == 3) return roundWindow(c, kWindows[2], kAtticRadius, kTeal);
  const Box box = windowBox(number);
  // The shutters reach 1 unit in behind the window on both sides. The window is drawn after them
  // and covers the joint.
  for (double x : {box.x - 19, box.right() - 1}) {
    c.solid(rect(x, box.y + 1, 20, box.h - 2, 4), kTeal, 2.5);
    for (int y = 14; y < 60; y += 13) c.line({x + 5, box.y + y}, {x + 15, box.y + y}, darker(kTeal, 0.18), 2);
  }
  window(c, box, kWhite);
  c.fill(rect(box.x - 4, box.y - 4, box.w + 8, 12, 6), kGreen);
  // Five blossoms go from edge to edge at quarters of the width. The wooden box follows, in front
  // of the leaves.
  for (int i = 0; i < 5; ++i) blossom(c, box.at(i / 4.0, 0.08), 7.5, i % 2 ? kPink : kRed);
  c.solid(rect(box.x - 7, box.y - 15, box.w + 14, 15, 4), kWood, 2.5);
}

void fieldStone(Canvas& c, Box box, int number) {
  // The remainder gives three shades in turn: number 1 is lighter by 0.1, 2 by 0.2, and 3 keeps
  // the plain stone colour.
  c.shaded(rect(box.grown(-1), box.h * 0.36), lighter(kMillStone, number % 3 * 0.1), 3);
  c.highlight({box.at(0.22, 0.72), box.at(0.5, 0.72)}, 3.5);
}

void roofTile(Canvas& c, Box box) {
  // Three round lobes side by side fill the width exactly, with centres 1, 3 and 5 radii from the
  // left. On a tile 56 wide the radius is about 9.3. The sheet starts one radius up, so only the
  // lobes form the lower edge.
  const double radius = box.w / 6;
  Shape sheet = rect(box.x, box.y + radius, box.w, box.h - radius, 3);
  for (int i : {1, 3, 5}) sheet += circle({box.x + i * radius, box.y + radius + 1}, radius);
  c.solid(sheet, kTiles, 3);
  for (int i : {1, 3, 5})
    c.line(arc({box.x + i * radius, box.at(0, 0.76).y}, radius, 195, 345), darker(kTiles, 0.2), 2.5);
}

}  // namespace art::waterpark
