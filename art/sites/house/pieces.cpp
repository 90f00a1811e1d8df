/*
 * Draws the loose building pieces and cuts a picture of each kind. The drawing functions fill
 * whatever box they are given, so the walls, gate and pool furniture elsewhere can share them with
 * the pictures here. Families of numbered pictures go through one helper, which centres a box on
 * the origin and passes the picture's number on; that number picks the shade.
 */
#include "sites/house/pieces.h"

#include "kit/pack.h"
#include "props/materials.h"
#include "props/tools.h"
#include "props/turf.h"

namespace art::house {
namespace {

using Piece = void (*)(Canvas&, Box, int);

// Multiplying by 3 before taking the remainder keeps neighbours apart: numbers 1 to 5 mix at 0.75,
// 0.25, 1, 0.5 and 0, then the cycle repeats. The divisor is 4.0 because whole-number division
// would lose the fractions.
Color shade(Color color, int number) {
  return mix(darker(color, 0.06), lighter(color, 0.18), number * 3 % 5 / 4.0);
}

void block(Canvas& c, Box box, Color color, double radius) {
  c.shaded(rect(box, radius), color, 3);
  c.highlight({box.at(0.2, 0.72), box.at(0.48, 0.72)}, 3);
}

// Numbers start at 1, in the file name and for the piece alike. The lambda copies what it needs,
// since `n` changes with each turn.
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
  // A slat has no shade, so the lambda drops the number to fit Piece.
  addFamily(pack, "HV_GatePart%d.png", 12, {17, 100}, [](Canvas& c, Box box, int) { gateSlat(c, box); });

  pack.cut("HV_HouseStone.png", {}, [](Canvas& c) { stone(c, around({}, 48, 28), 1); });
  pack.cut("HV_Brick.png", {}, [](Canvas& c) { brick(c, around({}, 48, 24)); });
  pack.cut("HV_Strip.png", {}, [](Canvas& c) { trimBoard(c, around({}, 15, 130)); });
  pack.cut("HV_THouseWoodBase.png", {}, [](Canvas& c) { plank(c, around({}, 170, 20)); });
  pack.cut("HV_GrassP.png", {}, sod);
  pack.cut("HV_PaintBrush.png", {}, brushPicture);
}

const Recipe recipe{"house", addPictures};

}  // namespace

// Upright and the same on both sides: the scene builds it mirrored and turns it about at each stroke, and it
// goes back to the truck the other way round from how it left, so it looks alike either way.
void brushPicture(Canvas& c) { c.place(evenBrush, {0, 30}); }

// The corners grow with the height, so a stone keeps its rounded look at other sizes: a height of
// 28 gives a radius of about 9.5.
void stone(Canvas& c, Box box, int number) { block(c, box, shade(0xb4bbc5, number), box.h * 0.34); }

void beam(Canvas& c, Box box, int number) { plank(c, box, shade(kPine, number)); }

void paver(Canvas& c, Box box, int number) { brick(c, box, shade(kBrick, number)); }

void wallBlock(Canvas& c, Box box, int number) { block(c, box, shade(kSandstone, number), 5); }

void poolTile(Canvas& c, Box box, int number) { block(c, box, shade(kPoolTile, number), 4); }

void trimBoard(Canvas& c, Box box) { c.solid(rect(box, 3), kTrim, 2.5, 0xb3a892); }

void gateSlat(Canvas& c, Box box) {
  c.solid(picket(box, box.w * 0.6, 3), kTeal, 2.5);
  c.highlight({box.at(0.36, 0.55), box.at(0.36, 0.8)}, 2.5);
}

}  // namespace art::house
