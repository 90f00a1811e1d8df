// The shop's frame, its three coats and its roof. Each hides all of the one before it.
#include "kit/pack.h"
#include "props/animals.h"
#include "props/buildings.h"
#include "props/materials.h"
#include "props/tools.h"
#include "sites/town/shop.h"

namespace art::town {
namespace {

constexpr Box kLeftWing{86, kFloor, 150, 214}, kMiddle{236, kFloor, 550, 250},
    kRightWing{786, kFloor, 150, 214};
constexpr Box kBays[]{kLeftWing, kRightWing, kMiddle};
constexpr Box kMansard{226, 540, 570, 92};
constexpr Color kPlaster = 0xf7f3ea, kIndoors = 0x6b5a66;

// With the steps up to the door, which every coat of the walls keeps.
void windowHoles(Canvas& c) {
  for (int number = 1; number <= 4; ++number) c.fill(windowHole(number), kIndoors);
  entranceSteps(c);
}

void framedBay(Canvas& c, Box bay, int panels) {
  const Box box = bay.grown(-9);
  for (int i = 0; i < panels; ++i) {
    const double from = i + i % 2, to = i + 1 - i % 2;
    plank(c, box.at(from / panels, 0.02), box.at(to / panels, 0.98), 11, darker(kPine, 0.08));
  }
  for (double i = 0; i <= panels; ++i) plank(c, box.at(i / panels, 0), box.at(i / panels, 1), 16, kPine);
  for (int up : {0, 1})
    plank(c, box.at(0, up) - Point{8, 0}, box.at(1, up) + Point{8, 0}, 16, lighter(kPine, 0.12));
}

void paintedBay(Canvas& c, Box bay, Color paint) {
  c.solid(rect(bay), paint, 4);
  for (double y = bay.y + 58; y < bay.top() - 10; y += 26)
    c.line({bay.x + 4, y}, {bay.right() - 4, y}, darker(paint, 0.05), 2.5);
  c.solid(rect(bay.x, bay.y, bay.w, 30), darker(paint, 0.13), 4, outlineOf(paint));
}

void cornerStones(Canvas& c, double x, double inwards) {
  for (int row = 0; row < 10; ++row) {
    const double width = row % 2 ? 18 : 28;
    c.solid(rect(around({x + inwards * (width / 2 - 2), kFloor + 12 + 24 * row}, width, 24), 3), kTrim, 2,
            kTrimLine);
  }
}

void cornice(Canvas& c, Box bay) {
  for (double x = bay.x + 9; x < bay.right() - 10; x += 24)
    c.solid(rect(x, bay.top() - 17, 12, 12, 2), kTrim, 2, kTrimLine);
  c.solid(rect(bay.x - 12, bay.top() - 8, bay.w + 24, 16, 5), kTrim, 3, kTrimLine);
}

// The title board will hang on it, below the clock.
void gable(Canvas& c) {
  const Shape face = polygon(Points{{376, 544}, {646, 544}} + arc({610, 616}, 36, 0, 90) +
                             arc({511, 662}, 56, -8, 188) + arc({412, 616}, 36, 90, 180));
  c.stroke(face, kTrimLine, 17);
  c.solid(face, 0xffd9c4, 11, kTrim);
  clockFace(c, {511, 678}, 0.78, kYellow);
}

void addPictures(Pack& pack) {
  pack.cut("V9_SHouse.png", kShopCentre, timberFrame);
  pack.cut("V9_HouseWall.png", kShopCentre, brickWalls);
  pack.cut("V9_HouseWall2.png", kShopCentre, plasteredWalls);
  pack.cut("V9_HouseWall3.png", kShopCentre, paintedWalls);
  pack.cut("V9_HouseWallU.png", kShopCentre, roof);
  pack.cut("V9_WB1.png", kWallBlockAt, wallBlock);
  for (int n = 1; n <= 7; ++n) pack.cut(numbered("V9_PB%d.png", n), roofPieceAt(n), nth(carriedRoofPiece, n));
  pack.cut("V9_PaintBrush.png", {}, brush);
}

const Recipe recipe{"town", addPictures};

}  // namespace

void timberFrame(Canvas& c) {
  const Box loft{kMansard.x + 22, kMansard.y - 2, kMansard.w - 44, kMansard.h - 10};
  for (int i = 0; i <= 8; ++i) plank(c, loft.at(i / 8.0, 0), loft.at(0.075 + 0.85 * i / 8, 1), 13, kPine);
  plank(c, loft.at(0.07, 1), loft.at(0.93, 1), 14, lighter(kPine, 0.12));
  for (Box bay : kBays) framedBay(c, bay, bay.w > 200 ? 4 : 1);
}

void brickWalls(Canvas& c) {
  for (Box bay : kBays) brickWall(c, rect(bay));
  windowHoles(c);
}

void plasteredWalls(Canvas& c) {
  for (Box bay : kBays) {
    c.solid(rect(bay), kPlaster, 4, kTrimLine);
    for (Point p : scatter(bay.grown(-24), int(bay.w / 22), 3))
      c.line(arc(p, 13, 30, 130), darker(kPlaster, 0.06), 2.5);
  }
  windowHoles(c);
}

void paintedWalls(Canvas& c) {
  paintedBay(c, kLeftWing, kWetPaint);
  paintedBay(c, kRightWing, 0xf78f7d);
  paintedBay(c, kMiddle, 0xffdc78);
  cornerStones(c, kMiddle.x, 1);
  cornerStones(c, kMiddle.right(), -1);
  for (int x : {544, 712}) wallLantern(c, {x, 410});
  windowHoles(c);
}

void roof(Canvas& c) {
  for (int x : {300, 694}) chimney(c, {x, 620, 30, 46});
  tiledRoof(c, hippedRoof(kMansard, 46), kSlate, {28, 19});
  c.solid(rect(kMansard.x + 38, kMansard.top() - 5, kMansard.w - 76, 11, 5), lighter(kSlate, 0.3), 3,
          outlineOf(kSlate));
  for (int x : {310, 712}) roundWindow(c, {x, 587}, 22, kTrim);
  gable(c);
  for (Box bay : kBays) cornice(c, bay);
  cat(c, {826, kRightWing.top() + 9});
}

void wallBlock(Canvas& c) {
  c.shaded(rect(around({}, 42, 24), 6), kSlate, 2.5);
  c.highlight({{-13, 5}, {0, 5}}, 3);
}

// The first three are lengths of cornice, the others the stones of the gable.
void roofPiece(Canvas& c, int number) {
  const Box box = number <= 3 ? around({}, 112, 16) : around({}, 132 - 12 * number, 18);
  c.solid(rect(box, 5), number <= 3 ? kTrim : Color{0xffd9c4}, 2.5, kTrimLine);
}

// Each flies turning to 30 degrees, and so lands lying flat on the top of the wall.
void carriedRoofPiece(Canvas& c, int number) { c.place(nth(roofPiece, number), {}, 1, 30); }

// Upright and the same on both sides, so that it looks alike whichever way the scene turns it about as it
// strokes the wall.
void brush(Canvas& c) { c.place(evenBrush, {}, 1.1); }

}  // namespace art::town
