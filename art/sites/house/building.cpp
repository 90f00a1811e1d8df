/*
 * Paints the house in layers that share one coordinate space, where y grows upwards. Walls, trim,
 * timber and roof take their main edges from `kWalls` and `kBay`, while many smaller parts have
 * fixed numbers that must be moved by hand with them. `addPictures` cuts the layers as separate
 * pictures, and `wholeHouse` paints most of them over one another on a single canvas. Later
 * strokes hide the ends of earlier ones, so the order of calls matters throughout.
 */
#include "sites/house/building.h"

#include "kit/pack.h"
#include "props/animals.h"
#include "props/buildings.h"
#include "props/landscape.h"
#include "props/materials.h"
#include "props/tools.h"
#include "sites/house/pieces.h"

namespace art::house {
namespace {

constexpr Box kWalls{562, 234, 560, 372};
constexpr Box kBay{692, kWalls.y, 158, kWalls.h};  // the part with the door, under the gable
constexpr double kUpperFloor = 412, kMiddle = kBay.centre().x;
constexpr Color kTrimLine = 0xb3a892;

// Each hole is a little smaller than its opening's box, which leaves a rim of wall inside the box.
Shape pierced(Shape wall) {
  for (int i = 0; i < kOpenings; ++i) wall = wall - rect(boxOf(Opening(i)).grown(-4), 4);
  return wall;
}

void rooms(Canvas& c) { brickWall(c, rect(kWalls.grown(-4)), darker(kBrick, 0.4)); }

void doorsteps(Canvas& c) {
  // The top step comes first, so that each lower, wider one overlaps it: centres 21 apart and
  // heights of 22 leave one unit shared.
  for (int step = 2; step >= 0; --step) {
    const Box box = around({kMiddle, 180 + 21 * step}, 150 - 20 * step, 22);
    c.shaded(rect(box, 5), lighter(kSilver, 0.4), 3);
  }
}

// Two boards that meet above `kMiddle`.
void bargeboards(Canvas& c, double halfWidth, double eaves, double apex, Color color, double width) {
  c.tube({{kMiddle - halfWidth, eaves}, {kMiddle, apex}, {kMiddle + halfWidth, eaves}}, color, width, 3);
}

// The door and the windows, in the order in which they are fitted..
void trim(Canvas& c) {
  // The outer boards are set 5 inwards but are 14 wide, so they still overhang the wall by 2: the
  // left one runs from 560, the wall from 562.
  for (double x : {kWalls.x + 5, kBay.x, kBay.right(), kWalls.right() - 5})
    trimBoard(c, {x - 7, kWalls.y, 14, kWalls.h});
  trimBoard(c, {kWalls.x - 4, kUpperFloor - 7, kWalls.w + 8, 14});
  c.solid(polygon({{kMiddle - 60, 388}, {kMiddle + 60, 388}, {kMiddle, 428}}), kTrim, 2.5, kTrimLine);
  bargeboards(c, 66, 387, 431, kRed, 9);
  wallLantern(c, {878, 340});
}

void addPictures(Pack& pack) {
  // The five wall layers share this centre, which keeps the holes, the rooms and the trim in line.
  constexpr Point kCentre{842, 464};
  pack.cut("HV_StoneLayer.png", {845, 290}, plinth);
  pack.cut("HV_SHouse.png", {843, 498}, timberFrame);
  pack.cut("HV_Pipe.png", {543, 393}, drainpipe);
  pack.cut("HV_HouseRoof.png", {845, 674}, roof);
  pack.cut("HV_HouseBaseBck.png", kCentre, rooms);
  pack.cut("HV_HouseBase.png", kCentre, brickWalls);
  pack.cut("HV_HouseWoodBase.png", kCentre, woodenWalls);
  pack.cut("HV_HouseWoodBase2.png", kCentre, paintedWalls);
  pack.cut("HV_HouseStrip.png", kCentre, trim);
}

const Recipe recipe{"house", addPictures};

}  // namespace

void plinth(Canvas& c) {
  const Shape floor = polygon({{554, 230}, {1130, 230}, {1108, 392}, {576, 392}}, 6);
  c.shadow({842, 176}, 305, 12);
  paving(c, floor, lighter(kSilver, 0.25), {72, 27});
  c.stroke(floor, outlineOf(kSilver), 4);
  stoneWall(c, rect(554, 174, 576, 58, 6), 0xb4bbc5, {56, 29});
  doorsteps(c);
}

void timberFrame(Canvas& c) {
  const Color far = darker(kPine, 0.2);
  const double top = kWalls.top() - 10, bottom = kWalls.y + 9, left = kWalls.x + 10,
               right = kWalls.right() - 10;
  for (double x : {602, 771, 930, 1082}) plank(c, {x, 376}, {x, top}, 14, far);
  plank(c, {595, 510}, {1089, 510}, 13, far);

  // The storeys run from 243 to 412 and from 412 to 596. No brace crosses the bay, and the posts
  // and beams come later to cover the braces' ends.
  for (auto [low, high] : {std::pair{bottom, kUpperFloor}, {kUpperFloor, top}}) {
    plank(c, {left, low}, {kBay.x, high}, 14, kPine);
    plank(c, {right, low}, {984, high}, 14, kPine);
    plank(c, {kBay.right(), low}, {984, high}, 14, kPine);
  }
  // `984.0` needs its decimal point, as the list must hold a single type.
  for (double x : {left, kBay.x, kBay.right(), 984.0, right})
    plank(c, {x, kWalls.y}, {x, kWalls.top()}, 19, kPine);
  for (double y : {bottom, kUpperFloor, top})
    plank(c, {kWalls.x, y}, {kWalls.right(), y}, 19, lighter(kPine, 0.12));
}

void drainpipe(Canvas& c) {
  constexpr Color kZinc = 0x8fb3d1;
  constexpr double kX = 548;
  for (int y : {290, 420, 540}) c.solid(rect(kX, y - 3, 18, 6), kSteel, 2);
  c.tube(Path({kX, 590}).to({kX, 216}).bend({kX, 194}, {kX - 20, 190}), kZinc, 12, 2.5);
  c.highlight({{kX - 2, 225}, {kX - 2, 570}}, 2.5);
  // These collars sit over the pipe at the heights of the brackets behind it, so the two lists
  // must change together.
  for (int y : {290, 420, 540}) c.solid(rect(around({kX, y}, 20, 9), 3), darker(kZinc, 0.1), 2.5);
  c.solid(polygon({{kX - 8, 576}, {kX + 8, 576}, {kX + 15, 600}, {kX - 15, 600}}, 3), kZinc, 2.5);
}

void roof(Canvas& c) {
  const double eaves = kWalls.top();
  // The chimney starts at 700, below the roof's top at 606 + 118 = 724, so the tiles must come
  // after it to hide its foot.
  chimney(c, {1000, 700, 44, 58});
  tiledRoof(c, hippedRoof({540, eaves, 604, 118}, 84));
  c.solid(rect(616, 718, 452, 12, 6), darker(kRed, 0.08), 3, outlineOf(kRed));
  c.solid(rect(534, eaves - 6, 616, 15, 7), kTrim, 3, kTrimLine);
  boardedWall(c, polygon({{kBay.x - 14, eaves + 9}, {kBay.right() + 14, eaves + 9}, {kMiddle, 706}}), kTrim,
              18);
  roundWindow(c, {kMiddle, 650}, 21, kBlue);
  bargeboards(c, 100, eaves + 8, 710, darker(kRed, 0.08), 13);
  songbird(c, {900, 730}, Facing::Left);
}

void brickWalls(Canvas& c) { brickWall(c, pierced(rect(kWalls))); }

void woodenWalls(Canvas& c) {
  boardedWall(c, rect(kWalls), kWood);
  const auto inside = c.clip(rect(kWalls.grown(-3)));
  Random random(4);
  // Sixteen rows of 24 overshoot the wall's height of 372, and the clip trims the last.
  for (double y = kWalls.y; y < kWalls.top(); y += 24) {
    // A random start staggers the joints. The shift stays below a plank's length of 190, so no gap
    // opens at the left.
    for (double x = kWalls.x - random.below(150); x < kWalls.right(); x += 190)
      plank(c, {x, y, 190, 24}, lighter(kWood, random.between(0, 0.22)));
  }
}

void paintedWalls(Canvas& c) {
  boardedWall(c, rect(kWalls), kWallPaint);
  boardedWall(c, rect(kBay), kWetPaint);
  c.fill(rect(kWalls.x, kWalls.top() - 22, kWalls.w, 22), alpha(kBark, 0.14));
}

// `walls` may be unpierced, so the openings must follow it.
void wholeHouse(Canvas& c, const Drawing& walls) {
  plinth(c);
  walls(c);
  trim(c);
  for (int i = 0; i < kOpenings; ++i) opening(c, Opening(i));
  drainpipe(c);
  roof(c);
}

}  // namespace art::house
