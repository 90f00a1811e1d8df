#include "sites/house/pieces.h"

#include "kit/pack.h"
#include "props/materials.h"
#include "props/plants.h"

namespace art::house {
namespace {

using Piece = void (*)(Canvas&, Box, int);

Color shade(Color color, int number) {
  return mix(darker(color, 0.06), lighter(color, 0.18), number * 3 % 5 / 4.0);
}

void block(Canvas& c, Box box, Color color, double radius) {
  c.shaded(rect(box, radius), color, 3);
  c.highlight({box.at(0.2, 0.72), box.at(0.48, 0.72)}, 3);
}

void addFamily(Pack& pack, const char* pattern, int count, Size size, Piece piece) {
  for (int n = 1; n <= count; ++n)
    pack.cut(numbered(pattern, n), {}, [=](Canvas& c) { piece(c, around({}, size.w, size.h), n); });
}

void addPictures(Pack& pack) {
  addFamily(pack, "HV_HouseWood%d.png", 12, {130, 21}, beam);
  addFamily(pack, "BaseWallPart%d.png", 20, {44, 22}, paver);
  addFamily(pack, "BackWallPart%d.png", 19, {46, 27}, wallBlock);
  addFamily(pack, "HV_FrntWallPart%d.png", 22, {46, 27}, wallBlock);
  addFamily(pack, "HV_SwimPoolPart%d.png", 16, {34, 30}, poolTile);
  addFamily(pack, "HV_GatePart%d.png", 12, {17, 100}, [](Canvas& c, Box box, int) { gateSlat(c, box); });

  pack.cut("HV_HouseStone.png", {}, [](Canvas& c) { stone(c, around({}, 48, 28), 1); });
  pack.cut("HV_Brick.png", {}, [](Canvas& c) { brick(c, around({}, 48, 24)); });
  pack.cut("HV_Strip.png", {}, [](Canvas& c) { trimBoard(c, around({}, 15, 130)); });
  pack.cut("HV_THouseWoodBase.png", {}, [](Canvas& c) { plank(c, around({}, 170, 20)); });
  pack.cut("HV_GrassP.png", {}, sod);
  // Mirrored, it leans the way that it is pulled to the right.
  pack.cut("HV_PaintBrush.png", {}, [](Canvas& c) { c.place(paintBrush, {0, 30}, 1, -20); });
}

const Recipe recipe{"house", addPictures};

}  // namespace

void stone(Canvas& c, Box box, int number) { block(c, box, shade(0xb4bbc5, number), box.h * 0.34); }

void beam(Canvas& c, Box box, int number) { plank(c, box, shade(0xe6b070, number)); }

void paver(Canvas& c, Box box, int number) { brick(c, box, shade(kBrick, number)); }

void wallBlock(Canvas& c, Box box, int number) { block(c, box, shade(kSandstone, number), 5); }

void poolTile(Canvas& c, Box box, int number) { block(c, box, shade(kPoolTile, number), 4); }

void trimBoard(Canvas& c, Box box) { c.solid(rect(box, 3), kTrim, 2.5, 0xb3a892); }

void gateSlat(Canvas& c, Box box) {
  const Point shoulder{0, box.w * 0.6};
  c.solid(
      polygon({box.at(0, 0), box.at(1, 0), box.at(1, 1) - shoulder, box.at(0.5, 1), box.at(0, 1) - shoulder},
              3),
      kTeal, 2.5);
  c.highlight({box.at(0.36, 0.55), box.at(0.36, 0.8)}, 2.5);
}

void sod(Canvas& c) {
  c.shaded(rect(-38, -28, 76, 26, 8), kEarth, 3);
  flower(c, {16, 0}, 0.75, kWhite);
  Shape grass = rect(-41, -10, 82, 18, 8);
  for (int x = -33; x <= 33; x += 11) grass += capsule({x, 0}, {x * 1.15, x % 2 ? 20 : 14}, 10, 3);
  c.solid(grass, kGrass, 2.5, kGreen);
}

void paintBrush(Canvas& c) {
  c.solid(capsule({0, -10}, {0, -72}, 14, 21) + rect(-30, -16, 60, 22, 10), kRed, 2.5);
  c.fill(circle({0, -70}, 4), outlineOf(kRed));
  const Shape bristles = polygon({{-30, 16}, {30, 16}, {38, 76}, {-38, 76}}, 9);
  c.over([&](Canvas& c) { c.fill(bristles, kSand); },
         [](Canvas& c) {
           c.fill(polygon(wave({-42, 46}, {42, 46}, 3, 6) + Points{{42, 80}, {-42, 80}}), kPaint);
         });
  for (int x : {-16, 0, 16}) c.line({x, 24}, {x * 1.12, 38}, darker(kSand, 0.2), 2);
  c.stroke(bristles, outlineOf(kPaint), 3);
  c.solid(rect(-32, 0, 64, 20, 4), kSilver, 3);
  c.highlight({{-22, 12}, {0, 12}}, 3);
}

void paintTin(Canvas& c, Point foot, Color paint) {
  const auto scope = c.at(foot);
  c.line(arc({0, 88}, 44, 46, 0, 180), kSteel, 5);
  c.shaded(rect(-46, 0, 92, 98, 8), kSilver, 3.5);
  c.solid(rect(-46, 24, 92, 42), paint, 3.5, outlineOf(kSilver));
  c.solid(ellipse({0, 98}, 45, 10) + capsule({-20, 94}, {-20, 76}, 12) + capsule({16, 94}, {16, 84}, 12),
          paint, 2.5);
  c.highlight({{-32, 34}, {-32, 56}});
}

}  // namespace art::house
