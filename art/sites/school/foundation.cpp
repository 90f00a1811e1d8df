// From the pit to the slab.
#include "kit/pack.h"
#include "props/groundwork.h"
#include "props/landscape.h"
#include "props/materials.h"
#include "sites/school/plot.h"

namespace art::school {
namespace {

// In this view `across` runs from left to right and `back` from the near edge at 0 to the far edge
// at 1. Pit, sand, mesh and slab share it, so their edges line up.
constexpr Perspective kView{0.28};
// The large layers are cut about this one point, so they fit over each other when they are shown
// at the same place.
constexpr Point kCentre{490, 337};
constexpr Box kGround{76, 268, 836, 126};  // what the slab covers
constexpr double kSlabHeight = 16, kBoardHeight = 24;
// The mixer stands right behind, so nothing rises above the far edge to hide more of its wheels.
constexpr Box kSlabTop{kGround.x, kGround.y + kSlabHeight, kGround.w, kGround.h - kSlabHeight};
constexpr Color kFill = 0xf5d488, kWet = 0x9fa5aa, kSmooth = 0xeee6d8;
constexpr int kPiles = 10;

// Spots keep to 296 to 384 in height, within the slab's top at 284 to 394, which leaves room for
// the puddles drawn about them.
Points spots(int count, unsigned seed) { return scatter({130, 296, 730, 88}, count, seed); }

// Their flags fly away from the site.
void pegs(Canvas& c) {
  for (int across : {0, 1}) {
    for (int back : {0, 1}) peg(c, kView.at(kGround.grown(14), across, back * 0.96), across ? 1 : -1);
  }
}

// A block on the ground, as the concrete fills it. `surface` is drawn within its top.
void concrete(Canvas& c, Color color, const Drawing& surface) {
  // The front face reaches up to 264 + 26 = 290 and the top begins at 284. The overlap leaves no
  // gap where the rounded corners of the two meet.
  const Shape top = kView.footprint(kSlabTop, 5);
  const Color outline = darker(color, 0.4);
  c.solid(rect(kGround.x, kGround.y - 4, kGround.w, kSlabHeight + 10, 5), darker(color, 0.15), 3, outline);
  c.fill(top, color);
  {
    // The braces end the clip before the outline is stroked; otherwise the outer half of that line
    // would be cut off. The outline comes last because the surface may run right up to the edge.
    const auto inside = c.clip(top);
    surface(c);
  }
  c.stroke(top, outline, 3);
}

void stakes(Canvas& c, Point left, Point right, double height) {
  // Seven stakes, the first at `left` and the last at `right`. Dividing by 6.0 rather than 6 keeps
  // the fractions between them.
  for (int i = 0; i <= 6; ++i) plank(c, around(lerp(left, right, i / 6.0), 12, height), darker(kWood, 0.12));
}

void spoil(Canvas& c) {
  for (int side : {-1, 1}) heap(c, {20 * side, -3}, 52, 17, lighter(kEarth, 0.15));
  for (Point p : Points{{-52, 8}, {53, 10}, {-4, -9}}) c.solid(circle(p, 3.5), kEarth, 1.5);
}

// The height is copied into the drawing, which runs only after this call has ended.
Drawing squeezedPile(double heldAt, double height) {
  return unsqueezed([=](Canvas& c) { pile(c, height); }, heldAt);
}

void pit(Canvas& c) {
  const Shape mouth = kView.footprint(kGround, 18);
  c.fill(mouth, darker(kEarth, 0.26));
  // From here to the end of the function nothing is drawn outside the mouth. That cuts the near
  // part of the floor, which lies 40 lower than the ground.
  const auto inside = c.clip(mouth);
  // The floor's far edge lies at 386 - 40 = 346 and the pit's at 394, so a strip of earth wall
  // shows between them. These two layers, at 378 and 362, run along it.
  for (int down : {16, 32})
    c.line(wave({kGround.x, kGround.top() - down}, {kGround.right(), kGround.top() - down}, 9, 3),
           darker(kEarth, 0.37), 3);
  earthGround(c, kView.footprint(kGround.grown(-8).moved({0, -40}), 22), 4);
  unsigned seed = 0;
  // The seed is raised before each rock, so the four get 1 to 4.
  for (Point foot : Points{{190, 312}, {372, 284}, {560, 322}, {770, 292}}) rock(c, foot, 28, 18, ++seed);
  c.tube(wave({640, 296}, {680, 300}, 2, 4), kPink, 6, 1.5);
  c.fill(circle({679, 302}, 1.4), kCharcoal);
}

void pitEdge(Canvas& c) {
  // Taking the mouth out of a larger footprint leaves a ring. The mouth must have the same box and
  // corner radius as in pit(), or the ring would not meet it. As the middle stays open, the ring
  // can go over the pit and over sand lying in it.
  c.solid(kView.footprint(kGround.grown(9), 24) - kView.footprint(kGround, 18), lighter(kEarth, 0.22), 3,
          outlineOf(kEarth));
  for (double across : {0.08, 0.27, 0.41, 0.66, 0.9})
    heap(c, kView.at(kGround, across, 0) - Point{0, 11}, 46, 13, lighter(kEarth, 0.1));
  pegs(c);
}

void looseSand(Canvas& c) {
  c.solid(ellipse({525, 308}, 230, 30), kFill, 3);
  heap(c, {632, 300}, 240, 92, kFill);
  heap(c, {420, 300}, 230, 62, kFill);
  // The middle heap comes last and stands lowest, so it lies in front of the other two.
  heap(c, {530, 288}, 250, 90, kFill);
  for (Point p : Points{{288, 322}, {276, 298}, {326, 282}, {742, 284}}) c.solid(circle(p, 4), kFill, 2);
}

// These three are drawn about the middle of a hole..
void levelSand(Canvas& c) {
  // Grown by 11, the bed reaches past the pit's ring, which is grown by 9, and so covers it.
  const Shape bed = kView.footprint(kGround.grown(11), 24);
  speckled(c, bed, kFill, 2);
  for (double back : {0.12, 0.56})
    c.dashed({kView.at(kGround, 0.03, back), kView.at(kGround, 0.97, back)}, darker(kFill, 0.06), 4, 14, 14);
  // The edge is stroked after the sand and the rake lines so that neither covers it.
  c.stroke(bed, darker(kFill, 0.25), 3);
  pegs(c);
}

void drilledHole(Canvas& c) { hole(c, {}, 27, 11, darker(kFill, 0.22)); }

void backFormwork(Canvas& c) {
  constexpr Point kRise{0, 14};
  // The foot of the far boards lies 14 below the slab's far edge, so the boards' upper edge is
  // level with it: 394 - 14 = 380, and 380 + 14 = 394.
  const auto farFoot = [=](int across) { return kView.at(kSlabTop, across, 1) - kRise; };
  const Point left = farFoot(0), right = farFoot(1);
  speckled(c, polygon({kGround.at(0, 0), kGround.at(1, 0), right, left}), 0xd8c9a8, 6);
  stakes(c, left + kRise, right + kRise, 14);
  for (int i = 0; i < 2; ++i)
    plank(c, {lerp(left, right, i / 2.0).x, left.y, (right.x - left.x) / 2, kRise.y});
  for (int across : {0, 1}) {
    const Point near = kGround.at(across, 0), far = farFoot(across), inward{across ? -8 : 8, 0};
    // Each side board is 24 high at its near end and 14 at the far one, so it shrinks with
    // distance. `inward` changes sign with the side, which puts the visible thickness within the
    // form on both.
    c.solid(polygon({near + inward, far + inward, far + kRise, near + Point{0, kBoardHeight}, near}, 2),
            darker(kWood, 0.08), 3);
  }
}

void mesh(Canvas& c) {
  // The mesh lies 4 below the slab's top. Its bars stop short of the footprint's edges, so they
  // stay clear of the boards.
  const Box level = kSlabTop.moved({0, -4});
  for (int i = 1; i < 14; ++i)
    rod(c, kView.at(level, i / 14.0, 0.06), kView.at(level, i / 14.0, 0.94), 4.5, kRust);
  for (double back : {0.2, 0.5, 0.74})
    rod(c, kView.at(level, 0.015, back), kView.at(level, 0.985, back), 5, kRust);
}

void frontFormwork(Canvas& c) {
  for (int i = 0; i < 2; ++i)
    plank(c, {kGround.at(i / 2.0, 0).x, kGround.y - 6, kGround.w / 2, kBoardHeight + 4});
  stakes(c, kGround.at(0, 0) + Point{0, 9}, kGround.at(1, 0) + Point{0, 9}, kBoardHeight + 12);
}

void wetConcrete(Canvas& c) {
  concrete(c, kWet, [](Canvas& c) {
    for (Point p : spots(26, 3)) {
      // A darker, slightly larger ellipse 3 lower shows as a rim beneath the lighter one, which
      // makes the lump look raised.
      c.fill(ellipse(p - Point{0, 3}, 27, 8), darker(kWet, 0.14));
      c.fill(ellipse(p, 24, 7), lighter(kWet, 0.14));
      c.highlight({p + Point{-12, 2}, p + Point{-2, 4}}, 3);
    }
    for (Point p : spots(40, 8)) c.fill(circle(p, 2.5), kSteel);
  });
}

void addPictures(Pack& pack) {
  // The bars that uncover these keep in step only if they are equally wide.
  constexpr Size kBar{930, 210};
  // These pictures share centre and size, so the ring of the second falls exactly round the mouth
  // of the first.
  pack.cut("SV_Hall1.png", kCentre, kBar, pit);
  pack.cut("SV_Hall2.png", kCentre, kBar, pitEdge);
  // A bar as wide as the pit would run far ahead of the tipper's stream.
  pack.cut("SV_Sand.png", kCentre, {540, 130}, looseSand);
  pack.cut("SV_Hall3.png", kCentre, levelSand);
  pack.cut("SV_SandHall.png", {}, drilledHole);
  pack.cut("SV_HallEXtra1.png", {}, spoil);
  for (int n = 1; n <= kPiles; ++n) {
    // A driven pile stands in its hole, and the ring about it is the hole's own.
    pack.cut(numbered("SV_PillerH%d.png", n), {}, drilledHole);
    pack.cut(numbered("SV_Piller%d.png", n), {}, squeezedPile(57, 112));
    // This is the short pile, at 30 against 112. It is below the limit of 40 in pile(), so it has
    // no highlight.
    pack.cut(numbered("SV_Piller%dA1.png", n), {}, squeezedPile(2, 30));
  }
  pack.cut("SV_Wood1.png", kCentre, backFormwork);
  pack.cut("SV_Road.png", kCentre, mesh);
  pack.cut("SV_Wood2.png", kCentre, frontFormwork);
  pack.cut("SV_RCC.png", kCentre, wetConcrete);
  pack.cut("SV_RCCColor.png", kCentre, slab);
}

const Recipe recipe{"school", addPictures};

}  // namespace

void pile(Canvas& c, double height) {
  constexpr double kRadius = 20, kDepth = 7;
  // The lower half of the ellipse rounds the foot, which therefore reaches 7 below the origin; the
  // last two points are the upper corners.
  const Shape shaft =
      polygon(arc({}, kRadius, kDepth, 180, 360) + Points{{kRadius, height}, {-kRadius, height}});
  c.over([&](Canvas& c) { c.fill(shaft, kSilver); },
         [=](Canvas& c) {
           c.line(arc({0, height - 12}, kRadius + 2, kDepth, 180, 360), kOrange, 9);
           c.fill(rect(8, -10, 14, height + 10), alpha(kCharcoal, 0.14));
           // The highlight runs from 8 to height - 34. For the pile of 112 that ends at 78, but
           // for one of 30 it would end at -4, below its own start, so short piles go without.
           if (height > 40) c.highlight({{-11, 8}, {-11, height - 34}});
         });
  c.stroke(shaft, outlineOf(kSilver), 3);
  // The lighter top comes last and covers the straight upper edge of the shaft.
  c.solid(ellipse({0, height}, kRadius, kDepth), lighter(kSilver, 0.45), 3, outlineOf(kSilver));
}

void slab(Canvas& c) {
  concrete(c, kSmooth, [](Canvas& c) {
    // These joints run from front to back and need the view to place both ends; the ones across
    // are level and can use the plain box. concrete() clips them to the rounded top.
    for (int i = 1; i < 10; ++i)
      c.line(kView.at(kSlabTop, i / 10.0, 0), kView.at(kSlabTop, i / 10.0, 1), darker(kSmooth, 0.09), 2);
    for (double back : {0.36, 0.7})
      c.line(kSlabTop.at(0, back), kSlabTop.at(1, back), darker(kSmooth, 0.09), 2);
    c.line(kSlabTop.at(0.01, 0.05), kSlabTop.at(0.99, 0.05), kWhite, 3);
  });
}

}  // namespace art::school
