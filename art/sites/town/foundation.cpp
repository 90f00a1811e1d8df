// From the pit to the slab. The drilled holes and the piles are the house's.
#include "kit/pack.h"
#include "props/groundwork.h"
#include "props/landscape.h"
#include "props/materials.h"
#include "props/street.h"
#include "sites/town/plot.h"

namespace art::town {
namespace {

constexpr Perspective kView{0.2};
constexpr Point kPitCentre{512, 315}, kSlabCentre{510, 318};
constexpr Box kPlot{52, 240, 918, 160};
// The mixer stands right behind, so the slab reaches no farther than it must to cover the piles.
constexpr Box kSlabTop{70, 278, 882, 105};
constexpr double kSlabDepth = 22;
constexpr Color kFill = 0xf3cf7e, kSoil = 0xdfb777;

void trench(Canvas& c, Box box, double depth) {
  const Shape mouth = kView.footprint(box, 22);
  c.fill(mouth, darker(kEarth, 0.26));
  {
    const auto inside = c.clip(mouth);
    c.line(wave(box.at(0, 1) - Point{0, depth / 2}, box.at(1, 1) - Point{0, depth / 2}, 9, 3),
           darker(kEarth, 0.36), 3);
    earthGround(c, kView.footprint(box.grown(-6).moved({0, 6 - depth}), 26), 3);
    for (Point foot : scatter({box.x + 60, box.y + 12, box.w - 120, box.h - depth - 30}, int(box.w / 170), 2))
      rock(c, foot, 28, 18, unsigned(foot.x));
  }
  c.stroke(mouth, outlineOf(kEarth), 4);
}

void boardRun(Canvas& c, Point from, Point to, double width, Color color) {
  for (int i = 0; i < 4; ++i) plank(c, lerp(from, to, i / 4.0), lerp(from, to, (i + 1) / 4.0), width, color);
}

// Its floor of gravel keeps the mixer's tyres from showing under the boards.
void backBoards(Canvas& c) {
  speckled(c, kView.footprint({kSlabTop.x, kSlabTop.y - 8, kSlabTop.w, kSlabTop.h}, 2), 0xd8c9a8, 6);
  boardRun(c, kView.at(kSlabTop, 0, 0.93), kView.at(kSlabTop, 1, 0.93), 14, darker(kWood, 0.07));
}

void frontBoards(Canvas& c) {
  for (int side : {0, 1})
    plank(c, kView.at(kSlabTop, side, -0.1), kView.at(kSlabTop, side, 1.02), 15, lighter(kWood, 0.12));
  const Point left{kSlabTop.x - 9, 265}, right{kSlabTop.right() + 9, 265};
  boardRun(c, left, right, 26, kWood);
  for (int i = 0; i <= 4; ++i) plank(c, around(lerp(left, right, i / 4.0), 12, 40), darker(kWood, 0.12));
}

void rodGrid(Canvas& c) {
  for (int i = 1; i < 16; ++i)
    rod(c, kView.at(kSlabTop, i / 16.0, 0), kView.at(kSlabTop, i / 16.0, 0.86), 5, kRust);
  for (double back : {0.14, 0.4, 0.66})
    rod(c, kView.at(kSlabTop, 0.005, back), kView.at(kSlabTop, 0.995, back), 6, kRust);
}

// The game stretches these pictures upwards by a quarter.
void addSquashed(Pack& pack, const char* name, Point centre, const Drawing& drawing) {
  pack.cut(name, centre, stretched(drawing, 1, 0.8, centre));
}

// Stages 1 to 3; the first is also the levelled ground. The excavator works from right to left.
void pit(Canvas& c, int stage) {
  const Shape stripped = kView.footprint(kPlot, 30);
  speckled(c, stripped, kSoil, 4);
  c.stroke(stripped, outlineOf(kSoil), 4);
  if (stage == 2) trench(c, {410, kPlot.y + 12, 544, kPlot.h - 24}, 34);
  if (stage == 3) trench(c, kPlot.grown(-12), 54);
}

void cones(Canvas& c) {
  for (Point foot : Points{{48, 392}, {974, 392}, {14, 228}, {1008, 228}}) {
    c.shadow(foot, 30);
    cone(c, foot, foot.y > 300 ? 0.6 : 0.72);
  }
}

// The nearest heap lies under the tipper's tail.
void sandHeaps(Canvas& c) {
  for (int x : {250, 520, 790}) heap(c, {x, 296}, 290, 104 + x % 3 * 12, kFill);
  for (int x : {200, 410, 640, 830}) heap(c, {x, 258}, 240, 84 + x % 3 * 10, kFill);
  c.shadow({745, 128}, 160, 13);
  heap(c, {745, 128}, 290, 150, kFill);
}

void addPictures(Pack& pack) {
  for (int stage = 1; stage <= 3; ++stage)
    pack.cut(numbered("V9_Hall%d.png", stage), kPitCentre, nth(pit, stage));
  pack.cut("V9_Hall4.png", kPitCentre, cones);
  pack.cut("V9_Sand.png", {500, 328}, sandHeaps);
  addSquashed(pack, "V9_Wood1.png", kSlabCentre, backBoards);
  addSquashed(pack, "V9_Wood2.png", kSlabCentre, frontBoards);
  addSquashed(pack, "V9_Road.png", {512, 319}, rodGrid);
  addSquashed(pack, "V9_Rcc2.png", kSlabCentre, slab);
}

const Recipe recipe{"town", addPictures};

}  // namespace

void slab(Canvas& c) {
  const Shape top = kView.footprint(kSlabTop, 5);
  c.solid(rect(kSlabTop.x, kSlabTop.y - kSlabDepth, kSlabTop.w, kSlabDepth + 6, 5), darker(kConcrete, 0.13),
          3.5, outlineOf(kConcrete));
  speckled(c, top, kConcrete, 6);
  for (int i = 1; i < 6; ++i)
    c.line(kView.at(kSlabTop, i / 6.0, -0.17), kView.at(kSlabTop, i / 6.0, 1), alpha(kSteel, 0.3), 2.5);
  c.stroke(top, outlineOf(kConcrete), 3.5);
}

}  // namespace art::town
