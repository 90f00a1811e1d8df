// The school's frame, and the three states of its walls.
#include <algorithm>
#include <array>
#include <cmath>

#include "kit/pack.h"
#include "props/buildings.h"
#include "props/materials.h"
#include "sites/school/building.h"

namespace art::school {
namespace {

// The edges of the five bays: a wing, a classroom, the entrance, a classroom and a wing.
constexpr std::array<double, 6> kBays{kFacade.x, 268, 402, 584, 718, kFacade.right()};
constexpr double kUpperFloor = 384;
constexpr Color kPlaster = 0xf4f2ee, kCoral = 0xff917a, kButter = 0xfff0c2, kMint = 0x8fdfd2;

// Takes 0 to 4, as it also reads the edge after the index. Bay 2, the entrance, runs from 402 to
// 584 and is 182 wide.
Box bay(int index) { return {kBays[index], kFacade.y, kBays[index + 1] - kBays[index], kFacade.h}; }

void rainbow(Canvas& c, Point foot) {
  double radius = 44;
  for (Color color : {kRed, kOrange, kYellow, kGrass, kBlue}) {
    // The stripes are 6.5 wide but only 6 apart, so they overlap slightly and no wall shows
    // between them. Their radii run from 44 down to 20, and the clouds sit at 32, in the middle of
    // that.
    c.line(arc(foot, radius, 0, 180), color, 6.5);
    radius -= 6;
  }
  for (int side : {-1, 1}) {
    const Point end = foot + Point{32 * side, 0};
    c.solid(circle(end + Point{0, 3}, 10) + capsule(end - Point{13, 2}, end + Point{13, -2}, 14), kWhite, 1.5,
            kSky);
  }
}

void smilingSun(Canvas& c, Point centre) {
  c.solid(star(centre, 32, 21, 11, 2), kOrange, 1.5);
  c.solid(circle(centre, 19), kYellow, 1.5);
  for (int side : {-1, 1}) c.fill(circle(centre + Point{7 * side, 4}, 2.4), kBark);
  // From 210 to 330 degrees the arc passes through the bottom of the circle, which makes it a
  // smile.
  c.line(arc(centre, 10, 210, 330), kBark, 2.5);
}

void murals(Canvas& c) {
  rainbow(c, {337, 356});
  smilingSun(c, {649, 376});
  for (int wing : {0, 4}) {
    // These are the middles between the two columns of windows, (154 + 219) / 2 and (765 + 832) /
    // 2, roughly, and not those of the bays.
    const double middle = wing == 0 ? 186 : 800;
    c.fill(rect(bay(wing).x, 346, bay(wing).w, 52), lighter(kCoral, 0.72));
    int place = -1;
    for (Color color : {kBlue, kRed, kLeaf}) {
      // With `place` going from -1 to 1, the left wing gets A, B, C and the right one 1, 2, 3. It
      // is raised only in the text call below, after the sign has been worked out.
      const char sign = (wing == 0 ? 'B' : '2') + place;
      // The length of 1 has to be given, as a lone char has no terminator.
      c.text({&sign, 1}, {middle + 37 * place++, 372}, 40, color, 1.5, outlineOf(color));
    }
  }
}

// What plaster and paint have in common: the plinth, the shade of the eaves and the outline.
void finish(Canvas& c, Color plinth, Color outline) {
  c.fill(rect(kFacade.x, kFacade.y, kFacade.w, 13), plinth);
  c.fill(rect(kFacade.x, kFacade.top() - 22, kFacade.w, 22), alpha(kCharcoal, 0.12));
  c.stroke(rect(kFacade, 2), outline);
  // The holes come last, so neither plinth nor shade nor outline can run across them.
  openingHoles(c);
}

void plasteredWalls(Canvas& c) {
  c.fill(rect(kFacade), kPlaster);
  // Centres stay 30 within the facade and the arcs have a radius of 18, so the strokes cannot
  // cross its edge.
  for (Point p : scatter(kFacade.grown(-30), 40, 5)) c.line(arc(p, 18, 50, 130), darker(kPlaster, 0.05), 3);
  finish(c, kSilver, kSteel);
}

void addPictures(Pack& pack) {
  pack.cut("SV_SSchool.png", kSchoolCentre, timberFrame);
  // The one wall picture without holes, in darker brick; the three below leave gaps at the
  // openings.
  pack.cut("SV_SchoolB.png", kSchoolCentre,
           [](Canvas& c) { brickWall(c, rect(kFacade), darker(kBrick, 0.2)); });
  pack.cut("SV_SchoolU.png", kSchoolCentre, brickWalls);
  pack.cut("SV_SchoolU2.png", kSchoolCentre, plasteredWalls);
  pack.cut("SV_SchoolU3.png", kSchoolCentre, paintedWalls);
  pack.cut("SV_SchoolWood.png", kSchoolCentre, trim);
  pack.cut("SV_TSWood.png", {}, [](Canvas& c) { pencil(c, {-75, 0}, {75, 0}, 20); });
}

const Recipe recipe{"school", addPictures};

}  // namespace

void timberFrame(Canvas& c) {
  const Box inner = kFacade.grown(-10);
  const Color far = darker(kPine, 0.13);
  constexpr double kRidge = 618;
  for (int i = 0; i <= 8; ++i)
    plank(c, inner.at(i / 8.0, 1), {std::lerp(inner.x + 56, inner.right() - 56, i / 8.0), kRidge}, 12, far);
  plank(c, {inner.x + 48, kRidge}, {inner.right() - 48, kRidge}, 14, kPine);
  // The entrance bay, 2, has no braces. `lean` is 1 for bays 0 and 3 and 0 for 1 and 4, which
  // makes the left half mirror the right. In bay 0 the braces go from lower left to the right at
  // the floor, then back to the upper left.
  for (int index : {0, 1, 3, 4}) {
    const Box box = overlap(bay(index), inner);
    // 1 for bays 0 and 3, 0 for 1 and 4, so the left half mirrors the right. In bay 0 the braces
    // run from the lower left to the right at the upper floor, then back to the upper left.
    const int lean = index % 3 == 0;
    plank(c, box.at(1 - lean, 0), {box.at(lean, 0).x, kUpperFloor}, 13, far);
    plank(c, {box.at(lean, 0).x, kUpperFloor}, box.at(1 - lean, 1), 13, far);
  }
  for (double x : kBays) {
    // The outermost edges, 118 and 870, are moved in to 128 and 860; the four between stay as they
    // are.
    const double post = std::clamp(x, inner.x, inner.right());
    plank(c, {post, kFacade.y + 1}, {post, inner.top()}, 18, kPine);
  }
  for (double y : {inner.y, kUpperFloor, inner.top()})
    plank(c, {kFacade.x + 1, y}, {kFacade.right() - 1, y}, 18, kPine);
}

void brickWalls(Canvas& c) {
  brickWall(c, rect(kFacade, 2));
  openingHoles(c);
}

void paintedWalls(Canvas& c) {
  int index = 0;
  // One colour for each bay from left to right; a sixth would read past the end of kBays. Murals
  // go over the paint, and finish() cuts the holes through both.
  for (Color paint : {kCoral, kButter, kMint, kButter, kCoral}) c.fill(rect(bay(index++)), paint);
  murals(c);
  finish(c, 0xc9705a, outlineOf(kCoral));
}

void pencil(Canvas& c, Point end, Point tip, double width) {
  // From here on x runs along the pencil from its end to its tip, and y across it, so the same
  // numbers serve upright and level pencils.
  const auto scope = c.at(end, 1, direction(tip - end));
  // The sharpened part takes one and a half widths. A pillar of 22 is 526 - 235 = 291 long, so its
  // shoulder lies at 258. The barrel starts at one width, so a pencil must be longer than two and
  // a half.
  const double point = length(tip - end), shoulder = point - width * 1.5, half = width / 2;
  const Color outline = outlineOf(kYellow);
  c.solid(rect(0, -half, width * 1.4, width, half * 0.6), kPink, 2.5);
  c.solid(polygon({{shoulder, -half}, {point, 0}, {shoulder, half}}), kCream, 2.5, outline);
  c.solid(polygon({{point - half, -half / 3}, {point, 0}, {point - half, half / 3}}), kCharcoal, 2.5);
  c.solid(rect(width, -half, shoulder - width, width), kYellow, 2.5);
  c.line({width, half * 0.42}, {shoulder - 4, half * 0.42}, lighter(kYellow, 0.45), width * 0.16);
  c.line({width, -half * 0.5}, {shoulder - 4, -half * 0.5}, darker(kYellow, 0.1), width * 0.2);
  // The metal band is drawn last, over the joint where the barrel meets the rubber.
  c.solid(rect(width * 0.75, -half - 0.5, width * 0.55, width + 1, 2), kSilver, 2.5);
}

void trim(Canvas& c) {
  // Only the four inner edges get a pillar, which hides the seam between two colours of paint.
  for (int edge = 1; edge <= 4; ++edge)
    pencil(c, {kBays[edge], kFacade.y - 2}, {kBays[edge], kFacade.top() - 16}, 22);
  pencil(c, {424, 396}, {564, 396}, 20);
}

}  // namespace art::school
