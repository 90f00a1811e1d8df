// What makes the house a cake shop.
#include "kit/pack.h"
#include "props/buildings.h"
#include "sites/town/shop.h"
#include "sites/town/sweets.h"

namespace art::town {
namespace {

void airConditioner(Canvas& c) {
  // The brackets come before the case, which overlaps their upper 2 units.
  for (int x : {-24, 14}) c.solid(rect(x, -26, 10, 8, 2), kSteel, 2);
  c.shaded(rect(-35, -20, 70, 48, 7), 0xeef2f6, 3);
  const Point hub{-10, 4};
  c.solid(circle(hub, 18), kSteel, 2.5);
  // One blade, set 8 to the right of the hub, is turned about the hub in steps of 120 degrees.
  for (int degrees : {20, 140, 260}) c.fill(ellipse(hub + Point{8, 0}, 8, 5).turned(degrees, hub), kGlass);
  c.fill(circle(hub, 3.5), kCharcoal);
  for (int y : {-8, 0, 8}) c.line({15, y}, {27, y}, kSteel, 3);
  c.fill(circle({24, 18}, 3), kLeaf);
}

void pavementBoard(Canvas& c) {
  for (int side : {-1, 1}) c.tube({{29 * side, -28}, {20 * side, 46}}, kWood, 5, 2);
  c.solid(polygon({{-27, -16}, {27, -16}, {21, 50}, {-21, 50}}, 4), kCharcoal, 5, kWood);
  iceCream(c, {0, -10}, 0.53);
}

// They stand on the sill of the shop window, below the awning.
void cakes(Canvas& c) {
  constexpr double kShelf = -51;
  layerCake(c, {0, kShelf}, 0.72);
  cupcake(c, {-66, kShelf}, 0.5, kCream);
  cupcake(c, {66, kShelf}, 0.5, lighter(kPurple, 0.3));
}

// The title board is drawn in layer coordinates and so is cut about the shop's centre; the
// fittings are drawn about their own. The cakes, number 5, get no carried picture.
void addPictures(Pack& pack) {
  pack.cut("V9_TitleBoard.png", kShopCentre, titleBoard);
  for (int n = 1; n <= 5; ++n) {
    const Drawing drawing = nth(fitting, n);
    pack.cut(numbered("V9_Obj%d.png", n), {}, drawing);
    if (n < 5) pack.cut(numbered("V9_TObj%d.png", n), {}, nth(carriedFitting, n));
  }
}

const Recipe recipe{"town", addPictures};

}  // namespace

void titleBoard(Canvas& c) {
  const Box board = around({511, 590}, 304, 104);
  c.solid(rect(board, 30), kRed, 4);
  c.solid(rect(board.grown(-13), 19), kTrim, 2, outlineOf(kRed));
  // Ten bulbs along each long edge run from x = 394 to 628, which leaves 35 at either end of the
  // board. At 6.5 from the edge they sit in the middle of the red rim, 13 wide.
  for (int i = 0; i <= 9; ++i) {
    for (double y : {board.y + 6.5, board.top() - 6.5})
      c.fill(circle({board.x + 35 + 26 * i, y}, 3.6), 0xffeb99);
  }
  iceCream(c, {424, 555}, 0.7);
  cupcake(c, {511, 555}, 0.72);
  doughnut(c, {600, 556}, 0.7);
}

// Numbers 2 and 3 both fall to the default and share one drawing. So would a number outside 1 to
// 5, without any error, so a new fitting needs its own case here and a larger count in the loop
// that cuts the pictures.
void fitting(Canvas& c, int number) {
  switch (number) {
    case 1: return awning(c, around({}, 236, 58), kRed, 9);
    case 4: return pavementBoard(c);
    case 5: return cakes(c);
    default: return airConditioner(c);
  }
}

// Each flies turning by -30 degrees and is set upright where it lands.
void carriedFitting(Canvas& c, int number) { c.place(nth(fitting, number), {}, 1, -30); }

}  // namespace art::town
