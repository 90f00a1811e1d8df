// The flower garden in front of the shop, and the dead leaves that lie on it at first.
#include "props/plants.h"
#include "sites/town/plot.h"

namespace art::town {
namespace {

constexpr Point kBeds[]{{126, 170}, {-7, 76}};  // under the places where the patches land
constexpr double kBedHalfWidth = 96, kBedHalfDepth = 24;

void edging(Canvas& c, int fromDegrees, int toDegrees) {
  for (int degrees = fromDegrees; degrees <= toDegrees; degrees += 15) {
    const Point centre{polar(kBedHalfWidth, degrees).x, polar(kBedHalfDepth, degrees).y};
    c.solid(ellipse(centre, 13, 8), degrees % 2 ? kCream : lighter(kSilver, 0.5), 2, kSteel);
  }
}

void leafPile(Canvas& c) {
  constexpr Color kHeart = 0xd98f45;
  c.solid(ellipse({0, -8}, 116, 28) + polygon(arc({0, -8}, 112, 80, 0, 180)), kHeart, 3);
  Random random(6);
  int count = 0;
  for (Point p : scatter({-112, -30, 224, 102}, 64, 4)) {
    if (length({p.x / 116, (p.y + 8) / (p.y > -8 ? 84 : 30)}) > 1) continue;
    const auto turned = c.rotate(random.between(-60, 60), p);
    fallenLeaf(c, p, ++count, 1.9);
  }
}

}  // namespace

void flowerPatch(Canvas& c) {
  c.fill(ellipse({}, kBedHalfWidth, kBedHalfDepth), darker(kEarth, 0.12));
  edging(c, 0, 180);
  flowerBed(c, around({0, 4}, 150, 12), 7, 3, 1.1);
  flowerBed(c, around({0, -12}, 150, 8), 7, 5, 0.95);
  edging(c, 195, 345);
}

void garden(Canvas& c) {
  for (Point stone : Points{{-78, 212}, {-30, 186}, {148, 104}, {204, 88}, {240, 60}})
    c.solid(ellipse(stone, 23, 10), kConcrete, 2);
  for (Point bed : kBeds) c.place(flowerPatch, bed);
}

void fallenLeaf(Canvas& c, Point centre, int number, double scale) {
  const auto scope = c.at(centre, scale, number * 47 % 70 - 35);
  const Color color = kAutumn[number % 3];
  c.fill(Path({-9, 0}).bend({0, 9}, {10, 0}).bend({0, -9}, {-9, 0}).close(), color);
  c.line({-12, 0}, {4, 0}, darker(color, 0.2), 1.4);
}

void deadLeaves(Canvas& c) {
  for (Point bed : kBeds) c.place(leafPile, bed);
}

}  // namespace art::town
