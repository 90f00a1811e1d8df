/*
 * Draws stages of groundwork on a block of earth with a flat top seen at a slant. block makes the
 * earth and shows a scene on its top; the steps begin with such a block and then paint the work
 * over it in the block's own coordinates. Places in the worked area are given as fractions of
 * kWorks, across and then back from the front edge, which kView turns into points. Later paint
 * covers earlier paint, so far things are drawn before near ones.
 */
#include "menus/ground.h"

#include "kit/drawings.h"
#include "props/groundwork.h"
#include "props/landscape.h"
#include "props/materials.h"
#include "props/plants.h"
#include "props/tools.h"

namespace art::ground {
namespace {

constexpr Perspective kView{0.17};
// kWorks leaves a margin of 16 at the left and right and 12 at the front and back: 16 + 172 + 16 =
// 204 and 12 + 92 + 12 = 116.
constexpr Box kTop{0, 0, 204, 116}, kWorks{16, 12, 172, 92};
constexpr double kDepth = 20;
constexpr Color kFill = 0xfadc8c;

void grass(Canvas& c) { c.gradient(rect(kTop), kGrass, lighter(kGrass, 0.15)); }

void lawnBlock(Canvas& c) { block(grass, kTop)(c); }

void sandBed(Canvas& c) {
  lawnBlock(c);
  c.solid(kView.footprint(kWorks, 10), kFill, 2.5);
}

// The far row first.
Points holes() {
  Points places;
  for (double across : {0.15, 0.5, 0.85}) places.push_back(kView.at(kWorks, across, 0.7));
  for (double across : {0.33, 0.67}) places.push_back(kView.at(kWorks, across, 0.24));
  return places;
}

// Lying from front to back, with its cut end towards us.
void roll(Canvas& c, Point near, Point far) {
  // The near width of 62 is twice the radius of the cut end drawn below, so the disc closes the
  // roll exactly.
  c.solid(capsule(far, near, 46, 62), kLeaf, 3);
  c.highlight({lerp(near, far, 0.5) - Point{12, 0}, far - Point{9, 0}});
  c.solid(circle(near, 31), kGrass, 3);
  c.fill(circle(near, 25), darker(kEarth, 0.1));
  c.line(spiral(near, 2, 27, 750), kGrass, 5.5);
}

}  // namespace

Drawing block(const Drawing& scene, Box view) {
  return [=](Canvas& c) {
    const Shape top = kView.footprint(kTop, 12);
    // The side reaches from 20 below the top's front edge to 20 above it. The upper half is hidden
    // by the top and fills in behind its rounded corners.
    const Box side{kTop.x + 1, kTop.y - kDepth, kTop.w - 2, kDepth + 20};
    c.shaded(rect(side, 10), kEarth, 3);
    // Pebbles alternate between y = -8 and y = -13.
    for (int i = 0; i < 7; ++i) c.fill(ellipse({22 + 27 * i, -8 - i % 2 * 5}, 4, 2.2), lighter(kEarth, 0.35));
    c.show(scene, view, top);
    c.stroke(top, outlineOf(kEarth), 3);
  };
}

void turfed(Canvas& c) {
  const Drawing halfLaid = [](Canvas& c) {
    speckled(c, rect(kTop), lighter(kEarth, 0.2));
    // Grass covers the left 122 of 204 and bare earth shows beyond it. The roll drawn at the end
    // lies along that border, from x = 126 in front to 120 at the back.
    cropped(grass, {0, 0, 122, kTop.h})(c);
    for (Point foot : Points{{30, 22}, {66, 44}, {40, 74}}) tuft(c, foot, 0.9, kGreen);
    for (Point head : Points{{64, 18}, {26, 54}, {72, 88}}) blossom(c, head, 7, kWhite);
  };
  block(halfLaid, kTop)(c);
  roll(c, {126, 32}, {120, 122});
}

void dug(Canvas& c) {
  lawnBlock(c);
  // The heap goes first so that the mouth of the hole cuts across its foot.
  heap(c, {128, 104}, 110, 52);
  const Shape mouth = kView.footprint({20, 12, 164, 84}, 22);
  c.solid(mouth, darker(kEarth, 0.2), 8, lighter(kEarth, 0.25));
  {
    // The clip lasts as long as this object, so the braces matter: without them the rim drawn
    // afterwards would be cut off along its outer half.
    const auto inside = c.clip(mouth);
    for (int x = 44; x < 170; x += 23) c.line({x, 88}, {x, 72}, darker(kEarth, 0.35), 3);
    // The floor is the mouth moved down by 32. What the clip leaves uncovered is a strip at the
    // back, seen as the far wall, and the short lines above lie in it.
    c.fill(mouth.moved({0, -32}), darker(kEarth, 0.5));
  }
  c.stroke(mouth, outlineOf(kEarth), 3);
  rock(c, {180, 4}, 32, 22, 3);
}

void filled(Canvas& c) {
  lawnBlock(c);
  c.solid(kView.footprint(kWorks, 18), darker(kEarth, 0.3), 3);
  heap(c, {126, 56}, 116, 104, kFill);
  heap(c, {92, 24}, 140, 96, kFill);
}

void levelled(Canvas& c) {
  sandBed(c);
  for (double back : {0.16, 0.38, 0.6, 0.82})
    c.dashed({kView.at(kWorks, 0.08, back), kView.at(kWorks, 0.94, back)}, darker(kFill, 0.14), 4, 7, 9);
  // The back pegs come before the front ones. 1 - 2 * across gives 1 on the left and -1 on the
  // right, so the pegs of a row mirror each other.
  for (int back : {1, 0}) {
    for (int across : {0, 1})
      c.place([=](Canvas& c) { peg(c, {}, 1 - 2 * across); }, kView.at(kWorks, across, back), 1.2);
  }
}

void drilled(Canvas& c) {
  sandBed(c);
  for (Point centre : holes()) hole(c, centre, 17, 12);
}

Drawing piled(void (*pile)(Canvas&, double)) {
  // The pile is drawn 84 high and then scaled by 0.74, so it stands about 62 high on the block.
  const Drawing driven = [=](Canvas& c) { pile(c, 84); };
  return layered({sandBed, copies(driven, holes(), 0.74)});
}

void shuttered(Canvas& c) {
  sandBed(c);
  // The boards and rods are set 8 above the ground. The back board is drawn first, the rods over
  // it, and the side and front boards last to cover the rod ends.
  const Box inside = kWorks.moved({0, 8});
  plank(c, kView.at(inside, 0, 1), kView.at(inside, 1, 1), 22, darker(kWood, 0.08));
  for (double across : {0.2, 0.4, 0.6, 0.8})
    rod(c, kView.at(inside, across, 0), kView.at(inside, across, 0.9), 5, kRust);
  for (double back : {0.26, 0.5, 0.74})
    rod(c, kView.at(inside, 0, back), kView.at(inside, 1, back), 5, kRust);
  for (int side : {0, 1}) plank(c, kView.at(inside, side, 0), kView.at(inside, side, 1.12), 12);
  plank(c, {kWorks.x - 7, kWorks.y - 4, kWorks.w + 14, 25});
}

void concreted(Canvas& c) {
  lawnBlock(c);
  // Raising the top by 20 gives the slab its thickness. The front face reaches up to y = 40, past
  // the top's lower edge at 32, so no gap opens between them.
  const Box top = kWorks.moved({0, 20});
  c.solid(rect(kWorks.x, kWorks.y - 2, kWorks.w, 30, 5), darker(kConcrete, 0.18), 3, outlineOf(kConcrete));
  c.solid(kView.footprint(top, 5), kConcrete, 3);
  // Shrinking the box by 22 keeps the specks away from the slanting edges.
  for (Point p : scatter(top.grown(-22), 12, 3)) c.fill(ellipse(p, 4, 2), darker(kConcrete, 0.14));
  c.place(trowel, {112, 104}, 0.72);
}

}  // namespace art::ground
