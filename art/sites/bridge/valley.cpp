// The ground on either side of the river, and what grows and stands on it.
#include "sites/bridge/valley.h"

#include "props/animals.h"
#include "props/landscape.h"
#include "props/plants.h"

namespace art::bridge {
namespace {

constexpr Color kSoil = 0xe6bd80, kBlossom = 0xffb3c9, kIron = 0x2f6f8f;
constexpr Color kTiles[] = {0xf6c9a0, 0xfbe3c0, 0xefab82};
constexpr double kPathEnd = 345;

// A point of the footpath, from its outer edge (0) to the one by the river (1).
Point onPath(double across, double y) {
  const double riverside = 74 + 0.385 * y, width = 190 - 0.13 * y;
  return {riverside - width * (1 - across), y};
}

Shape pathPiece(double from, double to, double bottom, double top, double radius = 0) {
  return polygon({onPath(from, bottom), onPath(to, bottom), onPath(to, top), onPath(from, top)}, radius);
}

void pebbles(Canvas& c, Point at) {
  c.solid(ellipse(at, 10, 6), 0xd9c3a5, 1.5, darker(kSoil, 0.22));
  c.solid(ellipse(at + Point{15, -4}, 5.5, 3.5), 0xeadbc2, 1.5, darker(kSoil, 0.22));
}

void daisies(Canvas& c, Point at, Color color) {
  for (Point offset : Points{{0, 0}, {17, 7}, {11, -10}}) blossom(c, at + offset, 6, color);
}

// These keep to the edges: while the grass is laid in two halves, the river's course hides them whole.
void meadowLife(Canvas& c) {
  sheep(c, {-70, 484}, 0.95);
  rabbit(c, {56, 10}, 0.8);
  flowerBed(c, {-116, 14, 100, 50}, 6, 3, 0.9);
  floweringBush(c, {970, 10}, 0.8, kWhite);
  flowerBed(c, {1050, 12, 90, 56}, 6, 5, 0.9);
  const auto facingLeft = c.mirror(1085);
  sheep(c, {1085, 452}, 0.9);
  sheep(c, {1104, 392}, 0.55);
}

}  // namespace

void onBothBanks(Canvas& c, const Drawing& left) {
  left(c);
  const auto right = c.mirror(kMiddle);
  left(c);
}

void bareEarth(Canvas& c) {
  speckled(c, rect(kScreen), kSoil, 4);
  for (Point p : scatter(kScreen, 16, 2))
    c.fill(ellipse(p, 90, 15) + ellipse(p + Point{50, -14}, 60, 11), alpha(kCream, 0.22));
  for (Point p : scatter(kScreen, 22, 6)) pebbles(c, p);
  for (Point p : scatter(kScreen, 30, 9)) tuft(c, p, 1.1, 0xb3a548);
}

void meadow(Canvas& c) {
  constexpr Color kPetals[] = {kWhite, kYellow, kWhite, kBlossom};
  lawn(c, rect(kScreen), 3);
  int i = 0;
  for (Point p : scatter({10, 96, 990, 650}, 34, 8)) daisies(c, p, kPetals[i++ % 4]);
  meadowLife(c);
}

void footpath(Canvas& c) {
  constexpr int kAcross = 3;
  const auto inside = c.clip(rect(kScreen));
  c.solid(pathPiece(-0.07, 1.07, kPathEnd, 780), kCream, 2.5, darker(kGrass, 0.25));
  c.fill(pathPiece(0, 1, kPathEnd, 780), darker(kTiles[2], 0.14));
  int row = 0;
  for (double y = kPathEnd, depth = 34; y < kScreen.top(); y += depth, depth -= 0.9, ++row) {
    for (int i = 0; i < kAcross; ++i)
      c.fill(pathPiece((i + 0.04) / kAcross, (i + 0.96) / kAcross, y + 1.3, y + depth - 1.3, 3),
             kTiles[(row + i) % 3]);
  }
}

// Lamps and trees are low, as the farthest of them stand close under the screen's top edge.
// The lamp leans away from the river, where the next one stands. Its head overhangs the post, which stands
// right of the middle so that the picture holds the lamp and little else.
void lamp(Canvas& c) {
  {
    const auto scope = c.at({13, -47});
    c.shadow({0, 0}, 17, 4);
  }
  shadowlessLamp(c);
}

void shadowlessLamp(Canvas& c) {
  const auto scope = c.at({13, -47});
  c.tube(Path({0, 10}).to({0, 61}).bend({0, 84}, {-19, 84}, {-19, 71}), kIron, 4, 1.5);
  c.solid(rect(-5, 2, 10, 18, 4) + rect(-9, -1, 18, 6, 3), kIron, 1.8);
  c.glow({-19, 53}, 17, 0xfff6b0);
  c.solid(circle({-19, 54}, 11), 0xffe66b, 1.8, darker(kYellow, 0.25));
  c.fill(circle({-22, 52}, 3.5), kWhite);
  c.solid(pie({-19, 59}, 14, 0, 180), kIron, 1.8);
}

// The picture holds the tree and little else, so that a tree thrown by its middle lands close to where the
// planted one stands by its foot.
void cherryTree(Canvas& c) {
  {
    const auto scope = c.at({0, -53}, 0.7);
    c.shadow({0, 0}, 58, 10);
  }
  shadowlessCherryTree(c);
}

void shadowlessCherryTree(Canvas& c) {
  const auto scope = c.at({0, -53}, 0.7);
  lowTree(c, {}, 1, kBlossom);
  for (Point p : Points{{14, 124}, {-20, 106}, {-56, 70}, {-12, 64}, {54, 72}, {24, 90}})
    blossom(c, p, 9, kWhite);
}

void tile(Canvas& c, int number) {
  const Box box = around({}, kTileSize.w - 6, kTileSize.h - 6);
  c.shaded(rect(box, 5), kTiles[number % 3], 3);
  c.highlight({box.at(0.18, 0.72), box.at(0.55, 0.72)}, 4);
}

namespace {

void addPictures(Pack& pack) {
  pack.screen("BV_BG.png", bareEarth);
  pack.screen("BV_BGGrass.png", meadow);
  pack.cut("BV_FootPath1.png", {166, 559}, footpath);
  pack.cut("BV_FootPath2.png", {871, 559}, [](Canvas& c) {
    const auto right = c.mirror(kMiddle);
    footpath(c);
  });
  pack.centred("BV_Light.png", kLampSize, lamp);
  pack.centred("BV_Tree.png", kTreeSize, cherryTree);
  pack.centred("BV_Tiles.png", kTileSize, nth(tile, 0));
}

const Recipe recipe{"bridge", addPictures};

}  // namespace
}  // namespace art::bridge
