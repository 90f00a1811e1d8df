// The water slide, which winds from a tower by the house down into a ring of floats on the river.
#include "props/animals.h"
#include "props/river.h"
#include "props/street.h"
#include "sites/waterpark/mill.h"
#include "sites/waterpark/riverside.h"

namespace art::waterpark {
namespace {

constexpr Point kWaterOrigin{178, 169}, kPool{34, 90}, kSplash{47, 90};
// Where the pictures of the parts are cut.
constexpr Point kParts[] = {{-101, 226}, {8, 213}, {109, 208}, {-4, 72}, {-44, 224}, {64, 225}, {64, 359}};
// The tower is measured from this height: the ladder stops at 306, inside the floor, which spans
// 300 to 317.
constexpr double kDeck = 312;

// The middle of the chute, from the top down.
Points course() {
  // Chute, stream, froth and rider all follow these points, so a change here moves them together.
  // The last one must stay within the pool's ellipse.
  const Points bends{{76, 326},  {26, 316}, {-32, 290}, {-82, 262}, {-94, 230},
                     {-58, 204}, {-8, 184}, {18, 154},  {28, 128},  {44, 110}};
  return curve(bends);
}

// The shares count points of the curve, not length, and must satisfy 0 <= from <= to <= 1. A `to`
// of 1 gives the end iterator and so includes the last point.
Points stretch(double from, double to) {
  const Points all = course();
  const auto at = [&](double share) { return all.begin() + std::ptrdiff_t(share * double(all.size())); };
  return {at(from), at(to)};
}

void chute(Canvas& c, const Points& along, Color color) {
  Points underside;
  for (Point p : along) underside.push_back(p - Point{0, 7});
  // The same band 7 lower, joined to the first, gives the chute its thickness under a single
  // outline.
  c.solid(band(along, 42) + band(underside, 42), darker(color, 0.12), 3.5, outlineOf(color));
  c.line(along, color, 40);
  c.line(along, lighter(color, 0.55), 26);
}

// A length of chute as it is delivered, with a collar at each end.
void chuteLength(Canvas& c, Color color) {
  const Points along = curve({{-70, -14}, {-24, -10}, {24, 10}, {70, 14}});
  {
    // The curve runs on to 70 either way; the clip cuts it straight at 60, and the collars, which
    // span about 51 to 65, hide the cuts.
    const auto cutOff = c.clip(rect(-60, -60, 120, 120));
    chute(c, along, color);
    c.line(along, lighter(kWater, 0.3), 16);
  }
  for (int side : {-1, 1})
    c.solid(rect(around({58 * side, 13 * side - 4}, 13, 58), 5), darker(color, 0.06), 3);
}

void post(Canvas& c, Point foot, double height) {
  const Shape pole = rect(foot.x - 8, foot.y, 16, height, 6);
  stripes(c, pole, kWhite, kBlue, 12);
  c.stroke(pole, outlineOf(kBlue), 3);
  c.shaded(rect(foot.x - 15, foot.y - 4, 30, 13, 5), kBlue, 3);
}

void ladder(Canvas& c, Point foot, double height) {
  // The rungs go before the rails, which cover their ends. A height of 186 gives seven rungs, from
  // 20 to 164.
  for (double y = 20; y < height - 8; y += 24)
    c.tube({foot + Point{-19, y}, foot + Point{19, y}}, kYellow, 7, 2.5);
  for (int side : {-19, 19}) c.tube({foot + Point{side, 0}, foot + Point{side, height}}, kBlue, 9, 3);
}

void pool(Canvas& c) {
  constexpr int kFloats = 20;
  c.fill(ellipse(kPool, 86, 25), lighter(kWater, 0.5));
  // Starts at the back, at 90 degrees, and comes round both sides to the front in steps of 18, so
  // that each nearer float overlaps the one behind. At the first and last step both sides meet on
  // one spot.
  for (int i = 0; i <= kFloats / 2; ++i) {
    for (int side : {-1, 1}) {
      const Point round = polar(1, 90 + side * 360.0 * i / kFloats);
      c.shaded(ellipse(kPool + Point{round.x * 86, round.y * 25}, 13, 9), i % 2 ? kWhite : kRed, 2.2);
    }
  }
}

void top(Canvas& c) {
  c.line({118, kDeck + 44}, {118, kDeck + 122}, kSteel, 4);
  c.solid(polygon({{118, kDeck + 122}, {78, kDeck + 107}, {118, kDeck + 92}}, 2), kYellow, 2.5);
  railing(c, {92, kDeck, 52, 48}, kBlue);
  c.tube(arc({66, kDeck + 6}, 32, 58, 0, 180), kPurple, 7, 2);
  c.tube(arc({66, kDeck + 6}, 24, 50, 0, 180), kPink, 7, 2);
  // The floor goes last, to cover the feet of the railing and the rings.
  c.shaded(rect(30, kDeck - 12, 120, 17, 7), kPurple, 3);
}

void shade(Canvas& c) {
  c.fill(ellipse({-30, 112}, 92, 13) + ellipse({112, 118}, 36, 7), alpha(0x14507a, 0.22));
}

void stream(Canvas& c) { c.tube(course(), kWater, 20, 1.5); }

void splash(Canvas& c, int frame) {
  foam(c, kSplash - Point{26, 0}, 5, 13, 13, 9, frame);
  for (int side : {-1, 1})
    c.fill(circle(kSplash + Point{side * (26 + 9 * frame), 12 + 7 * frame}, 6 - frame), kWhite);
}

// A duckling in a swimming ring.
void rider(Canvas& c) {
  duck(c, {}, 0.62, kYellow, Facing::Left);
  c.shaded(rect(-26, -7, 54, 16, 8), kPink, 2.5);
  for (int x : {-11, 12}) c.line({x, -3}, {x, 5}, kWhite, 6);
}

void rigWater(Rig& rig) {
  const auto onRig = [](const Drawing& drawing) {
    // Copies the drawing, because those passed in are often temporaries that are gone before the
    // rig draws.
    return [=](Canvas& c) { c.place(drawing, -kWaterOrigin); };
  };
  Points way;
  for (Point p : course()) way.push_back(p - kWaterOrigin);

  Animation& idle = rig.animation("Idle", 3);
  rig.slot("Stream", "root", onRig(stream));
  for (int i = 0; i < 16; ++i) {
    const Drawing froth = [i](Canvas& c) {
      c.fill(circle({-3, i % 3 * 3 - 3}, 3.6) + circle({4, 3 - i % 2 * 6}, 2.4), alpha(kWhite, 0.9));
    };
    // Sixteen froths with phases 0 to 15 fill every step of the way at each key, so the stream
    // never has a bare stretch that wanders down.
    addDrifting(rig, idle, numbered("Froth_%d", i + 1), froth, way, i);
  }
  addDrifting(rig, idle, "Rider", rider, way, 0);
  rig.slot("Splash", "root", {{"Splash_1", onRig(nth(splash, 1))}, {"Splash_2", onRig(nth(splash, 2))}});
  idle.cycle("Splash", {"Splash_1", "Splash_2"}, 6);
}

void addPictures(Pack& pack) {
  for (int n = 1; n <= 7; ++n)
    pack.cut(numbered("V8_WaterSlideImg%d.png", n), kParts[n - 1], nth(slidePart, n));
  for (int n = 1; n <= 9; ++n) pack.cut(numbered("Water Slide %d.png", n), {}, nth(slidePiece, n));
  pack.cut("V8_WaterSlideImgShade.png", {-57, 148}, shade);
  addSkeleton(pack, "River Water", rigWater);
}

const Recipe recipe{"waterpark", addPictures};

}  // namespace

// The numbers also give the order from back to front, in which runningSlide draws them: the lower
// chute comes after the pool it ends in, and the upper chute after the lower.
void slidePart(Canvas& c, int number) {
  switch (number) {
    case 1: return post(c, {-88, 112}, 120);
    case 2: return post(c, {-22, 118}, 170);
    case 3: return ladder(c, {116, 120}, kDeck - 126);
    case 4: return pool(c);
    case 5: return chute(c, stretch(0.42, 1), kOrange);
    // Ends at 0.46, while the lower stretch starts at 0.42; the overlap hides the joint.
    case 6: return chute(c, stretch(0, 0.46), kYellow);
    default: return top(c);
  }
}

void slidePiece(Canvas& c, int number) {
  // The posts and the ladder are the parts that they land as: the posts lie flat and turn upright as they
  // fly.
  const auto asPart = [&](int part) { return placed(nth(slidePart, part), -kParts[part - 1]); };
  switch (number) {
    case 1:
    case 2: return c.place(asPart(number), {}, 1, 90);
    case 3: return asPart(3)(c);
    case 5: return c.place(top, {-88, -360});
    // Pieces 4, 6, 7, 8 and 9 are lengths of chute.
    default: return chuteLength(c, number == 6 || number == 8 ? kYellow : kOrange);
  }
}

void runningSlide(Canvas& c) {
  for (int number = 1; number <= 7; ++number) slidePart(c, number);
  stream(c);
  c.place(rider, {-26, 294});
  splash(c, 1);
}

}  // namespace art::waterpark
