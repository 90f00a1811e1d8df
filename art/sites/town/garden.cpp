// The garden beside the street, and the dead leaves that lie on its place at first.
#include "props/turf.h"
#include "sites/town/plot.h"

namespace art::town {

void leafPile(Canvas& c) {
  constexpr Color kHeart = 0xd98f45;
  c.solid(ellipse({0, -8}, 116, 28) + polygon(arc({0, -8}, 112, 80, 0, 180)), kHeart, 3);
  Random random(6);
  int count = 0;
  for (Point p : scatter({-112, -30, 224, 102}, 64, 4)) {
    // Keeps leaves on the mound: y is measured from -8 and divided by 84 above it or 30 below. A
    // point at (58, 34) gives (0.5, 0.5) and stays; (100, 60) comes to about 1.2 and is skipped.
    if (length({p.x / 116, (p.y + 8) / (p.y > -8 ? 84 : 30)}) > 1) continue;
    const auto turned = c.rotate(random.between(-60, 60), p);
    fallenLeaf(c, p, ++count, 1.9);
  }
}

void gardenBed(Canvas& c, int number) { c.place(sod, kGardenBeds[number - 1]); }

void garden(Canvas& c) {
  for (int number : {1, 2}) gardenBed(c, number);
}

void fallenLeaf(Canvas& c, Point centre, int number, double scale) {
  // The turn comes from the number alone and stays within -35 to 34 degrees: leaf 1 gets 12, leaf
  // 2 gets -11.
  const auto scope = c.at(centre, scale, number * 47 % 70 - 35);
  const Color color = kAutumn[number % 3];
  c.fill(Path({-9, 0}).bend({0, 9}, {10, 0}).bend({0, -9}, {-9, 0}).close(), color);
  c.line({-12, 0}, {4, 0}, darker(color, 0.2), 1.4);
}

void deadLeaves(Canvas& c) {
  for (Point bed : kGardenBeds) c.place(leafPile, bed);
}

}  // namespace art::town
