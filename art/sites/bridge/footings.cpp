/*
 * Draws the concrete footing of the left bank at each step of its building: the hole, rods,
 * formwork, cast block, polished block and apron. Apart from the hole, which has a box of its own,
 * the parts are placed through at(), which turns fractions of the block into layer coordinates, so
 * they fit over one another when shown in turn. Within a picture the far parts are drawn before
 * the near ones. addPictures cuts each step out about its own centre.
 */
#include "sites/bridge/footings.h"

#include "kit/pack.h"
#include "props/landscape.h"
#include "props/materials.h"

namespace art::bridge {
namespace {

constexpr double kHeight = 97;

// A point of the block: towards the river, away from the viewer and upwards, each from 0 to 1.
Point at(double across, double back, double up) {
  // Depth shifts a point by (32, 88) wherever it is, so opposite edges stay parallel. The near
  // left foot is (4, 108) and at(1, 1, 1) is (292, 293). Values a little outside 0 to 1 are used
  // for what sticks out, such as the posts, from -0.04 to 1.1.
  return {4 + 256 * across + 32 * back, 108 + 88 * back + kHeight * up};
}

Shape front(double back, double from = 0, double to = 1) {
  return polygon({at(0, back, from), at(1, back, from), at(1, back, to), at(0, back, to)}, 2);
}

Shape flank(double across, double from = 0, double to = 1) {
  return polygon({at(across, 0, from), at(across, 1, from), at(across, 1, to), at(across, 0, to)}, 2);
}

Shape top() { return polygon({at(0, 0, 1), at(1, 0, 1), at(1, 1, 1), at(0, 1, 1)}, 2); }

void concreteFaces(Canvas& c, Color color) {
  const Color edge = darker(kSteel, 0.1);
  c.solid(flank(1), darker(color, 0.17), 3, edge);
  c.solid(top(), lighter(color, 0.35), 3, edge);
  c.solid(front(0), color, 3, edge);
  for (double across : {0.06, 0.37, 0.68})
    c.solid(polygon({at(across, 0, 0.2), at(across + 0.26, 0, 0.2), at(across + 0.26, 0, 0.72),
                     at(across, 0, 0.72)},
                    6),
            darker(color, 0.06), 2, darker(color, 0.18));
}

void polishedBlock(Canvas& c) {
  concreteFaces(c, 0xeeebe4);
  for (double across : {0.2, 0.27, 0.7}) c.line(at(across, 0.2, 1), at(across + 0.08, 0.8, 1), kWhite, 7);
  for (Point p : {at(0.52, 0.5, 1), at(0.9, 0.1, 0.9)}) c.solid(star(p, 14, 4, 4), kWhite, 1.5, kSky);
}

void post(Canvas& c, double across, double back) {
  plank(c, at(across, back, -0.04), at(across, back, 1.1), 15, darker(kWood, 0.12));
}

}  // namespace

// It grows towards the river, as the excavator does.
void footingHole(Canvas& c, int stage) {
  const double grown = double(stage) / kHoleStages;
  // The left edge stays at -46 while the width grows from 147.5 at stage 1 to 350 at stage 4. That
  // reaches x 304, just past the block's river edge at 292.
  const Box box{-46, 138 - 60 * grown, 80 + 270 * grown, 48 + 116 * grown};
  const Shape mouth =
      blob({box.at(0.08, 0.1), box.at(0.3, 0.02), box.at(0.55, 0.06), box.at(0.88, 0.04), box.at(0.98, 0.45),
            box.at(0.96, 0.9), box.at(0.68, 0.95), box.at(0.45, 1), box.at(0.16, 0.9), box.at(0.03, 0.5)});
  heap(c, {-30, box.top() + 2}, 60 + 80 * grown, 20 + 42 * grown);
  c.solid(mouth, darker(kEarth, 0.16), 14, mix(kEarth, kSand, 0.35));
  {
    // The clip ends with this inner block, so the rim stroked after it keeps its full width.
    const auto inside = c.clip(mouth);
    for (double across = 0.2; across < 1; across += 0.12)
      c.line(box.at(across, 0.94), box.at(across, 0.8), darker(kEarth, 0.28), 3);
    speckled(c, mouth.moved({0, -box.h * 0.28}), darker(kEarth, 0.4), stage);
  }
  c.stroke(mouth, darker(kEarth, 0.5), 3.5);
  for (double across : {0.02, 0.2, 0.46}) c.solid(ellipse(box.at(across, 0) - Point{0, 10}, 9, 6), kEarth, 2);
}

void rodMat(Canvas& c) {
  for (double across = 0.08; across < 1; across += 0.21)
    rod(c, at(across, 0.04, 0.06), at(across, 0.96, 0.06), 6, kRodColor);
  for (double back : {0.85, 0.5, 0.15}) rod(c, at(0.03, back, 0.06), at(0.97, back, 0.06), 6, kRodColor);
}

// The uprights repeat rodMat's steps across and its outer rows, 0.85 and 0.15, so they rise from
// crossings of the mat. The back row comes first, for the front one to cover.
void rodCage(Canvas& c) {
  for (double back : {0.85, 0.15}) {
    for (double across = 0.08; across < 1; across += 0.21) {
      rod(c, at(across, back, 0.06), at(across, back, 1.02), 7, kRodColor);
      c.solid(circle(at(across, back, 1.02), 6), kYellow, 2);
    }
    rod(c, at(0.04, back, 0.7), at(0.96, back, 0.7), 5, kRodColor);
  }
}

void formworkSide(Canvas& c, int side) {
  constexpr int kBoards = 4;
  const Color shades[] = {darker(kWood, 0.2), darker(kWood, 0.1), darker(kWood, 0.12), kWood};
  // Enlarging about the block's middle sets the boards just outside the concrete faces.
  const auto larger = c.scale(1.05, 1.06, at(0.5, 0.5, 0.5));
  for (int i = 0; i < kBoards; ++i) {
    const double from = double(i) / kBoards, to = (i + 1.0) / kBoards;
    // Odd sides are the flanks, 1 away from the river and 3 towards it; even ones are the back, 2,
    // and the front, 4. The side also indexes shades, so it must be 1 to 4.
    if (side % 2) {
      c.solid(flank(side == 1 ? 0 : 1, from, to), shades[side - 1], 2.5);
    } else {
      const double back = side == 2 ? 1 : 0, up = (from + to) / 2;
      plank(c, at(0, back, up), at(1, back, up), kHeight / kBoards, shades[side - 1]);
    }
  }
  if (side == 3) post(c, 1, 1);
  if (side == 4)
    for (double across : {0.0, 0.5, 1.0}) post(c, across, 0);
}

void block(Canvas& c) {
  constexpr Color kCast = 0xd3cec4;
  concreteFaces(c, kCast);
  // The specks are scattered over the rectangle round the slanting top, so some can miss it and
  // need clipping.
  const auto inside = c.clip(top());
  for (Point p : scatter(top().bounds(), 26, 3)) c.fill(ellipse(p, 4.5, 2), kCast);
}

void apron(Canvas& c) {
  const Color edge = darker(kSteel, 0.1);
  const Point corner = at(1, 0, 0), toe = corner + Point{26, -30};
  c.solid(polygon({corner, at(1, 1, 0), at(1, 1, 0) + Point{30, -18}, toe}, 2), darker(kConcrete, 0.14), 3,
          edge);
  c.solid(polygon({at(0, 0, 0), corner, toe, at(0, 0, 0) + Point{-22, -30}}, 2), lighter(kConcrete, 0.2), 3,
          edge);
  // The joints fan out with the slab: their lower ends shift by -11, 0 and 11.
  for (double across : {0.25, 0.5, 0.75})
    c.line(at(across, 0, -0.04), at(across, 0, -0.28) + Point{44 * (across - 0.5), 0},
           darker(kConcrete, 0.15), 2);
}

Shape blockOutline() {
  // These six corners are the silhouette; at(1, 0, 1) and at(0, 1, 0) fall inside it and are left
  // out.
  return polygon({at(0, 0, 0), at(1, 0, 0), at(1, 1, 0), at(1, 1, 1), at(0, 1, 1), at(0, 0, 1)});
}

Shape onRightBank(const Shape& shape) { return shape.mirrored(513.5).moved({0, -5}); }

namespace {

void addPictures(Pack& pack) {
  // Centres of the four formwork pictures, in the order of formworkSide's numbers.
  constexpr Point kBoardPlaces[] = {{108, 184}, {106, 185}, {102, 189}, {106, 186}};
  for (int n = 1; n <= 4; ++n) {
    pack.cut(numbered("BV_Hole%d.png", n), {42, 188}, nth(footingHole, n));
    pack.cut(numbered("BV_Wood%d.png", n), kBoardPlaces[n - 1], nth(formworkSide, n));
  }
  pack.cut("BV_SRoadD.png", {113, 194}, rodMat);
  pack.cut("BV_SRoadU.png", {107, 186}, rodCage);
  pack.cut("BV_RCC.png", {104, 187}, block);
  pack.cut("BV_HardRCC.png", {104, 187}, polishedBlock);
  pack.cut("BV_RCCSlide.png", {106, 196}, apron);
}

const Recipe recipe{"bridge", addPictures};

}  // namespace
}  // namespace art::bridge
