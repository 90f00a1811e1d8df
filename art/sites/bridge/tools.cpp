// The three hand tools.
#include "props/tools.h"
#include "kit/pack.h"
#include "props/animals.h"

namespace art::bridge {
namespace {

// Arrows in all four directions on a big button: take me and move me.
void dragBadge(Canvas& c, Point centre) {
  const auto scope = c.at(centre);
  c.glow({}, 70, alpha(0xfffbe0, 0.9));
  c.solid(circle({}, 45), kBlue, 4);
  for (int angle = 0; angle < 360; angle += 90)
    c.fill((rect(0, -5, 22, 10) + polygon({{18, -13}, {37, 0}, {18, 13}}, 2)).turned(angle), kWhite);
}

// From the picture's bottom left corner. A rock is held at (84, 51).
void grabber(Canvas& c) {
  constexpr Point kHead{84, 150}, kGrip{186, 306};
  c.tube({kHead, kGrip}, kSilver, 18, 3.5);
  c.tube({lerp(kHead, kGrip, 0.5), kGrip}, kRed, 30, 4);
  for (double t : {0.54, 0.62})
    c.fill(capsule({-12, 0}, {12, 0}, 5).turned(-33).moved(lerp(kHead, kGrip, t)), darker(kRed, 0.25));
  dragBadge(c, kGrip);
  for (int side : {-1, 1}) {
    const auto scope = c.scale(side, 1, {kHead.x, 0});
    c.shaded(Path({62, 128}).bend({-10, 112}, {-14, 30}, {52, 6}).bend({18, 44}, {26, 88}, {78, 98}).close(),
             kSteel, 4);
    c.solid(circle({52, 108}, 8), kSilver, 2.5);
  }
  c.shaded(circle(kHead, 50), kYellow, 4.5);
  c.highlight(arc(kHead, 40, 110, 150));
  smilingFace(c, kHead + Point{0, 10}, 1);
}

// About the middle of its picture. Its tip follows the road's centre line.
void brush(Canvas& c) {
  const auto scope = c.at({42, -92}, 1, -24);
  c.shaded(capsule({0, 84}, {0, 168}, 20, 27), kRed, 3.5);
  c.fill(circle({0, 167}, 4.5), outlineOf(kRed));
  c.solid(polygon({{-30, 60}, {30, 60}, {28, 4}, {-40, 0}}, 7), kWood, 3);
  c.solid(polygon(wave({-35, 28}, {30, 30}, 3, 4) + Points{{29, 2}, {-43, -3}}, 2), kWhite, 3, kSteel);
  c.solid(rect(-33, 56, 66, 30, 7), kSilver, 3.5);
  c.highlight({{-22, 76}, {6, 76}}, 4);
}

void addPictures(Pack& pack) {
  pack.picture("BV_Tool1.png", {260, 380}, grabber);
  pack.centred("BV_PlastTool.png", {200, 130},
               [](Canvas& c) { c.haloed(kWhite, 4, placed(trowel, {}, 1.05, -14)); });
  pack.cut("BV_PaintBrush.png", {}, brush);
}

const Recipe recipe{"bridge", addPictures};

}  // namespace
}  // namespace art::bridge
