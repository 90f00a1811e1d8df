// The sagging foot of a tyre, which the petrol station lays over a front wheel: flat, then half pumped up.
#include "kit/pack.h"
#include "vehicles/running_gear.h"

namespace art {
namespace {

// The station scales the picture with the wheel, which then stands about here.
constexpr Point kHub{-5, 52};
constexpr double kGround = -44;

void drawSag(Canvas& c, double spread) {
  auto scope = c.at({kHub.x, 0});
  const Points side = curve({{74, 30}, {82, 6}, {spread - 8, -14}, {spread, -32}, {spread - 16, kGround}});
  Points outline = side;
  for (size_t i = side.size(); i-- > 0;) outline.push_back({-side[i].x, side[i].y});
  const Shape sag = polygon(outline + arc({0, kHub.y}, 60, 205, 335));
  c.fill(sag, kCharcoal);
  c.line(outline, kRubber, 8);
  c.line(wave({-spread * 0.7, -26}, {spread * 0.7, -26}, 4, 4), kRubber, 5);
  for (int way : {-1, 1})
    c.line(curve({{way * 52, 4}, {way * 62, -8}, {way * (spread - 24), -16}}), lighter(kCharcoal, 0.25), 4);
}

void drawEscapingAir(Canvas& c) {
  for (int angle : {15, 42, 69}) {
    c.tube({Point{108, -14} + polar(20, angle), Point{108, -14} + polar(46, angle)}, kWhite, 6, 2);
  }
}

void addPictures(Pack& pack) {
  pack.cut("V2_ExTyreA1.png", {}, [](Canvas& c) {
    drawSag(c, 122);
    drawEscapingAir(c);
  });
  pack.cut("V2_ExTyreA2.png", {}, [](Canvas& c) { drawSag(c, 96); });
}

const Recipe recipe{"vehicles", addPictures};

}  // namespace
}  // namespace art
