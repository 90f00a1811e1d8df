// What lies about on the banks at first, and the dustbin that it goes into.
#include "sites/bridge/litter.h"

#include "kit/pack.h"
#include "props/animals.h"
#include "props/materials.h"

namespace art::bridge {
namespace {

constexpr Color kBinGreen = 0x3fb56b;

void sodaCan(Canvas& c) {
  const auto scope = c.rotate(22);
  c.solid(rect(-36, -15, 72, 30, 4), kSilver, 3);
  c.shaded(polygon({{-30, -19}, {-2, -15}, {30, -19}, {30, 19}, {4, 13}, {-30, 19}}, 4), kRed, 3);
  c.line(wave({-22, 0}, {22, 0}, 1, 5), kWhite, 6);
}

void tyre(Canvas& c) {
  c.solid(ellipse({0, -7}, 42, 25) + ellipse({0, 7}, 42, 25), kCharcoal, 3);
  // Seven treads, from 205 to 337 degrees, follow the near side of the tyre. Taking x from radius
  // 40 and y from radius 25 flattens the circle into an ellipse: 271 degrees gives about (0.7,
  // -25).
  for (int angle = 205; angle < 340; angle += 22) {
    const Point p{polar(40, angle).x, polar(25, angle).y};
    c.line(p + Point{0, 1}, p - Point{0, 4}, kSteel, 3);
  }
  c.solid(ellipse({0, 7}, 41, 24), kAsphalt, 2.5);
  c.solid(ellipse({0, 8}, 22, 11), darker(kCharcoal, 0.3), 3, kSteel);
}

void boot(Canvas& c) {
  c.shaded(Path({-34, 28}).to({0, 28}).to({2, 2}).bend({40, 2}, {38, -24}).to({-36, -24}).close(), kPurple,
           3);
  c.solid(rect(-38, 22, 42, 10, 4), lighter(kPurple), 3, outlineOf(kPurple));
  c.solid(rect(-38, -31, 79, 10, 4), kCharcoal, 2.5);
  c.solid(rect(-26, -10, 17, 16, 3).turned(12, {-18, -2}), kYellow, 2);
}

void bottle(Canvas& c) {
  const auto scope = c.rotate(28);
  c.shaded(rect(-40, -16, 54, 32, 10) + capsule({10, 0}, {32, 0}, 26, 12), kTeal, 3);
  c.solid(rect(32, -8, 11, 16, 3), kOrange, 2.5);
  c.solid(rect(-26, -16, 26, 32), kCream, 2, outlineOf(kTeal));
  c.fill(circle({-13, 0}, 7), kOrange);
}

void bananaSkin(Canvas& c) {
  for (int side : {-1, 1})
    c.solid(Path({0, 18})
                .bend({14 * side, -2}, {28 * side, -16}, {42 * side, -10})
                .bend({30 * side, -34}, {-2 * side, -22}, {-6 * side, 4})
                .close(),
            kYellow, 3);
  // The middle strip lies over the roots of both side flaps, and the stalk then covers its top.
  c.solid(Path({-6, 24}).bend({-18, -6}, {2, -32}).bend({16, -6}, {7, 24}).close(), lighter(kYellow, 0.3), 3,
          outlineOf(kYellow));
  c.solid(rect(-5, 22, 11, 10, 2), kBark, 2.5);
}

void carton(Canvas& c) {
  const auto scope = c.rotate(-6);
  c.solid(polygon({{-28, 12}, {-20, 28}, {22, 28}, {28, 12}}), darker(kBlue, 0.3), 2.5);
  // The front overlaps the dark opening by 1, so no gap shows between them.
  c.shaded(rect(-29, -29, 58, 42, 3), kBlue, 3);
  for (int side : {-1, 1})
    c.solid(polygon({{28 * side, 13}, {41 * side, 24}, {30 * side, 30}, {19 * side, 20}}, 2), lighter(kBlue),
            2.5);
  c.solid(star({0, -8}, 13, 6, 5, 1), kWhite, 1.5, outlineOf(kBlue));
}

void appleCore(Canvas& c) {
  const auto scope = c.rotate(-20);
  c.line({0, 20}, {3, 30}, kBark, 4);
  c.solid(Path({-20, 14}).bend({-2, 0}, {-20, -14}).to({20, -14}).bend({2, 0}, {20, 14}).close(), kCream, 3,
          kWood);
  // The upper half of a disc is flattened to 15 high, and a side of -1 turns it over. The skin
  // thus covers y 11 to 26 at the top and -26 to -11 at the bottom.
  for (int side : {-1, 1}) c.solid(pie({}, 25, 0, 180).scaled(1, 0.6 * side).moved({0, 11 * side}), kRed, 3);
  for (int x : {-4, 4}) c.fill(ellipse({x, 0}, 2, 4), kBark);
}

void brokenRock(Canvas& c) {
  c.shadow({0, -56}, 104, 10);
  // The rear rock stands highest and comes first, and the small silver one lies in front of the
  // rest.
  rock(c, {-8, -30}, 96, 78, 3);
  rock(c, {-58, -56}, 92, 62, 5);
  rock(c, {54, -56}, 100, 68, 8);
  rock(c, {-4, -62}, 54, 36, 2, kSilver);
}

void addPictures(Pack& pack) {
  constexpr Size kBin{160, 200};
  // The lambda copies n, since a reference to the loop variable would not outlast its turn of the
  // loop.
  for (int n = 1; n <= 7; ++n)
    pack.centred(numbered("BV_Dst%d.png", n), {98, 76},
                 [n](Canvas& c) { c.haloed(kWhite, 3, nth(debris, n)); });
  // Both halves of the bin share one size and origin, so they line up when the litter is shown
  // between them.
  pack.picture("BV_DustBin.png", kBin, binBack);
  pack.picture("BV_DustBinUp.png", kBin, binFront);
  pack.centred("BV_Stone2.png", {226, 136}, brokenRock);
}

const Recipe recipe{"bridge", addPictures};

}  // namespace

void debris(Canvas& c, int number) {
  constexpr void (*kPieces[])(Canvas&) = {sodaCan, tyre, boot, bottle, bananaSkin, carton, appleCore};
  // Numbers count from 1 and must stay within 1 to 7. The order of kPieces decides which piece
  // goes into which BV_Dst picture, and a new piece also needs a higher limit in addPictures.
  kPieces[number - 1](c);
}

void binBack(Canvas& c) {
  c.shadow({80, 9}, 72, 8);
  c.solid(rect(16, 144, 128, 52, 20), darker(kBinGreen, 0.1), 4);
  c.fill(rect(28, 150, 104, 35, 12), darker(kBinGreen, 0.24));
  c.solid(ellipse({80, 140}, 72, 17), darker(kBinGreen, 0.6), 4, outlineOf(kBinGreen));
}

void binFront(Canvas& c) {
  // The near half of the opening that binBack draws, 1 smaller each way, so the rim lies over that
  // ellipse's edge.
  const Points lip = arc({80, 140}, 71, 16, 180, 360);
  // The lip runs from left to right, through (80, 124), so the base points are listed from right
  // to left; the other way round, the outline would cross itself.
  c.shaded(polygon(lip + Points{{138, 14}, {130, 8}, {30, 8}, {22, 14}}), kBinGreen, 4);
  // The rim comes after the body to cover its upper edge.
  c.tube(lip, lighter(kBinGreen, 0.25), 10, 3);
  c.highlight({{24, 108}, {29, 60}}, 6);
  for (int x : {28, 132}) {
    c.solid(circle({x, 17}, 14), kCharcoal, 2.5);
    c.fill(circle({x, 17}, 5), kSilver);
  }
  smilingFace(c, {80, 86}, 1.15);
}

}  // namespace art::bridge
