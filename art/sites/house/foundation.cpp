// From the pit to the slab. The holes, piles, boards and rods serve other sites too.
#include "kit/pack.h"
#include "props/groundwork.h"
#include "props/landscape.h"
#include "props/materials.h"
#include "sites/house/pieces.h"
#include "sites/house/plot.h"

namespace art::house {
namespace {

constexpr Perspective kView{0.07};
constexpr Point kPitCentre{861, 290}, kSandCentre{845, 303};
constexpr Box kPit{590, 218, 512, 192};

constexpr Color kFill = 0xf3cf7e;  // the sand
constexpr int kPiles = 10;

void spoil(Canvas& c) {
  heap(c, {0, -2}, 78, 15, darker(kFill, 0.12));
  for (Point p : Points{{-44, 5}, {45, 7}, {30, -8}}) c.solid(circle(p, 3.5), darker(kFill, 0.12), 1.5);
}

void addPiles(Pack& pack, const char* pattern, double height) {
  const Drawing drawing = unsqueezed([=](Canvas& c) { pile(c, height); }, 82);
  for (int number = 1; number <= kPiles; ++number)
    pack.centred(numbered(pattern, number), {72, 360}, drawing);
}

// Stages 1 to 3: the pit is dug deeper within the same mouth.
void pit(Canvas& c, int stage) {
  const Box box = kPit;
  const Shape mouth = kView.footprint(box, 22);
  const double depth = 8 + 20 * stage;
  c.stroke(mouth, lighter(kEarth, 0.25), 16);
  c.fill(mouth, darker(kEarth, 0.24));
  {
    const auto inside = c.clip(mouth);
    for (double down = 18; down < depth - 8; down += 20)
      c.line(wave({box.x, box.top() - down}, {box.right(), box.top() - down}, 5, 3), darker(kEarth, 0.34), 3);
    const Shape floor = kView.footprint(Box{box.x + 8, box.y - depth, box.w - 16, box.h}, 30);
    earthGround(c, floor, stage);
    for (int i = 0; i < stage; ++i) rock(c, box.at(0.25 + 0.28 * i, i % 2 ? 0.36 : 0.14), 26, 17, i + 1);
  }
  c.stroke(mouth, outlineOf(kEarth), 4);
}

void pegs(Canvas& c) {
  const Points feet{{596, 424}, {1096, 424}, {1122, 200}, {570, 200}};
  const Point knot{0, 13};
  for (size_t i = 0; i < feet.size(); ++i) {
    const Points tape{feet[i] + knot, feet[(i + 1) % feet.size()] + knot};
    c.line(tape, kWhite, 4);
    c.dashed(tape, kRed, 4, 12, 20);
  }
  for (Point foot : feet) {
    c.shadow(foot, 11);
    peg(c, foot, 1);
  }
}

// The nearest heap lies under the tipper's tail.
void sandHeaps(Canvas& c) {
  heap(c, {720, 292}, 240, 112, kFill);
  heap(c, {960, 280}, 270, 140, kFill);
  heap(c, {850, 226}, 440, 150, kFill);
  c.shadow({765, 108}, 165, 13);
  heap(c, {765, 108}, 300, 160, kFill);
}

void flatSand(Canvas& c) {
  const Shape fill = kView.footprint(kPit, 22);
  sandGround(c, fill, 4);
  for (double up : {0.12, 0.38, 0.62, 0.88})
    c.dashed({kPit.at(0.08, up), kPit.at(0.92, up)}, darker(kSand, 0.06), 3, 60, 26);
  c.stroke(fill, outlineOf(kSand), 4);
}

// About its centre.
void drilledHole(Canvas& c) { hole(c, {}, 29, 13, mix(kEarth, kSand, 0.2)); }

void slab(Canvas& c) {
  const Box top{592, 196, 508, 172};
  c.solid(rect(top.x, 178, top.w, 26, 6), darker(kConcrete, 0.14), 4, outlineOf(kConcrete));
  speckled(c, kView.footprint(top, 6), kConcrete, 2);
  c.highlight({top.at(0.05, 0.93), top.at(0.3, 0.93)});
  c.stroke(kView.footprint(top, 6), outlineOf(kConcrete), 4);
}

void addPictures(Pack& pack) {
  // One sprite shows the three stages in turn, so they are cut alike and the pit deepens where it is.
  for (int stage = 1; stage <= 3; ++stage)
    pack.cut(numbered("HV_Hall%d.png", stage), kPitCentre, {558, 258}, nth(pit, stage));
  pack.cut("HV_Hall4.png", kPitCentre, pegs);
  pack.cut("HV_HallSand.png", kSandCentre, sandHeaps);
  pack.cut("HV_SandPush.png", kSandCentre, flatSand);
  pack.cut("HV_SandHall.png", {}, drilledHole);
  pack.cut("HV_HallEXtra1.png", {}, spoil);
  // The first two heights are those at which the pile driver's weight strikes. The first blow sinks a pile
  // by a fifth of what stands, so that it is plainly the same pile, a little lower; the second drives it
  // home.
  addPiles(pack, "HV_Piller%d.png", 157);
  addPiles(pack, "HV_Piller%dA1.png", 122);
  addPiles(pack, "HV_Piller%dA2.png", 26);
  for (int n = 1; n <= 4; ++n) pack.cut(numbered("HV_Wood%d.png", n), {}, nth(formworkBoard, n));
  for (int n = 1; n <= 6; ++n) pack.cut(numbered("HV_Road%d.png", n), {}, nth(formworkRod, n));
  pack.cut("HV_Rcc2.png", {845, 295}, slab);
}

const Recipe recipe{"house", addPictures};

}  // namespace

void formworkBoard(Canvas& c, int number) {
  if (number == 1) return plank(c, {-250, -19, 500, 34}, darker(kWood, 0.06));
  if (number == 4) return plank(c, {-268, -20, 536, 38});
  const double lean = number == 2 ? -1 : 1;
  plank(c, {0, -112}, {14 * lean, 118}, 20, lighter(kWood, 0.12));
}

void formworkRod(Canvas& c, int number) {
  if (number >= 3 && number <= 5) return rod(c, {0, -102}, {(number - 4) * 4, 66}, 8, kRust);
  const double y = number == 1 ? -24 : number == 2 ? -8 : -4;
  rod(c, {-238, y}, {238, y}, 8, kRust);
}

void pile(Canvas& c, double height) {
  constexpr Color kCast = 0xbfc4c9;
  constexpr double kLeft = -21, kRight = 11, kFoot = -7;
  constexpr Point kDepth{10, 11};
  const Point left{kLeft, height - 5}, right{kRight, height - 5};
  c.solid(polygon({{kRight, kFoot}, Point{kRight, kFoot} + kDepth, right + kDepth, right}, 1), darker(kCast),
          3, outlineOf(kCast));
  c.solid(polygon({{kLeft, kFoot}, {kRight, kFoot}, right, left}, 2), kCast, 3);
  c.solid(polygon({left, right, right + kDepth, left + kDepth}, 2), lighter(kCast, 0.55), 3,
          outlineOf(kCast));
  int specks = 0;
  for (double y = height - 15; y > 0; y -= 13)
    c.fill(circle({++specks % 2 ? -11 : 1, y}, 2), darker(kCast, 0.2));
}

}  // namespace art::house
