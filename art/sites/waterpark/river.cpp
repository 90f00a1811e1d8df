// The river runs in from the left, past the quay, and turns towards us under the bridge.
#include <cmath>

#include "props/animals.h"
#include "props/materials.h"
#include "props/plants.h"
#include "props/river.h"
#include "sites/waterpark/riverside.h"

namespace art::waterpark {
namespace {

// The bed, the near bank and the stones share the first point, which keeps these layers in
// register. The second is the skeleton's origin in layer coordinates; whatever goes on the rig has
// it subtracted.
constexpr Point kRiverCentre{379, 95}, kCurrentOrigin{219, -41};
// Both shores run past this box, to -140 on the left and -12 below, so that their ends and
// outlines are cut off out of sight.
constexpr Box kInSight{-129, -1, 1000, 200};

// Runs from left to right and ends at the bottom. Adding the corner {-140, -12} then closes it
// into the water's surface, which relies on this order; nearShore is closed in the same way.
Points farShore() {
  const Points bends{{-140, 142}, {60, 138}, {300, 140}, {470, 136}, {530, 108},
                     {585, 76},   {690, 68}, {752, 46},  {790, -12}};
  return curve(bends);
}

Points nearShore() {
  return curve({{-140, 22}, {90, 26}, {220, 18}, {400, 26}, {520, 22}, {598, 30}, {626, 14}, {634, -12}});
}

void riverBed(Canvas& c) {
  const auto inSight = c.clip(rect(kInSight));
  c.line(farShore(), darker(kEarth, 0.05), 15);
  const Shape surface = polygon(farShore() + Points{{-140, -12}});
  c.gradient(surface, darker(kWater, 0.1), lighter(kWater, 0.2));
  // From here on only the water takes paint, so the shading and the pale edge along the shore keep
  // just their inner halves. The earth line had to come before this clip, as it lies partly on
  // land.
  const auto inside = c.clip(surface);
  c.line(farShore(), alpha(darker(kWater, 0.25), 0.45), 22);
  c.line(farShore(), lighter(kWater, 0.75), 6);
  for (Point p : scatter({-100, 40, 620, 70}, 9, 3)) c.fill(ellipse(p, 46, 5), alpha(kWhite, 0.14));
}

void nearBank(Canvas& c) {
  const auto inSight = c.clip(rect(kInSight));
  c.line(nearShore(), lighter(kWater, 0.75), 13);
  c.solid(polygon(nearShore() + Points{{-140, -12}}), kGrass, 4, darker(kGrass, 0.2));
  // The remainder varies the heights without chance: the first three tufts stand at 10, 5 and 7.
  for (int x = 110; x < 580; x += 58) tuft(c, {x, 5 + x % 7}, 0.9);
  flowerBed(c, {150, 2, 330, 8}, 6, 4, 0.5);
  reeds(c, {548, 12}, 0.62);
}

void riverStones(Canvas& c) {
  rock(c, {506, 108}, 40, 24, 2);
  rock(c, {534, 96}, 28, 17, 5);
  rock(c, {772, 4}, 34, 20, 3);
  rock(c, {372, 16}, 36, 21, 7);
  rock(c, {396, 13}, 22, 14, 4);
  waterLily(c, {146, 40}, 24);
  lilyPad(c, {184, 34}, 16);
}

void ripple(Canvas& c) { c.line(wave({-20, 0}, {20, 0}, 2, 3.5), alpha(kWhite, 0.85), 3); }

// Where each ripple starts.
Points ripples() {
  // The seed is fixed, so the still river and the rig get the same starts.
  return scatter({-110, 42, 560, 74}, 20, 5) + Points{{520, 52}, {590, 50}, {650, 30}, {668, 12}};
}

// Draws in layer coordinates. The number picks one of three places and must be 0, 1 or 2.
void swimmer(Canvas& c, int number) {
  const Point foot = Points{{428, 70}, {474, 64}, {508, 58}}[number];
  const bool mother = number == 0;
  swimmingDuck(c, foot, mother ? 0.72 : 0.42, mother ? kWhite : kYellow, Facing::Left);
}

void rigCurrent(Rig& rig) {
  Animation& idle = rig.animation("Idle", 3.2);
  int number = 0;
  for (Point start : ripples()) {
    const Point from = start - kCurrentOrigin;
    ++number;
    // As 7 and 16 have no common factor, sixteen ripples in a row all get different phases: 7, 14,
    // 5, 12 and so on. Neighbours therefore do not fade together.
    addDrifting(rig, idle, numbered("Ripple_%d", number), ripple, {from, from + Point{64, 0}}, number * 7);
  }
  for (int i = 0; i < 3; ++i) {
    const std::string name = numbered("Duck_%d", i + 1);
    rig.bone(name, {});
    // The drawing outlives this pass of the loop, so it holds its own copy of i. The shift brings
    // the duck from layer to skeleton coordinates.
    rig.slot(name, name, [i](Canvas& c) { c.place(nth(swimmer, i), -kCurrentOrigin); });
    idle.bob(name, {-3 - 2 * i, 3}, i + 1);
  }
}

void addPictures(Pack& pack) {
  pack.cut("V8_River.png", kRiverCentre, riverBed);
  addSkeleton(pack, "River", rigCurrent);
  pack.cut("V8_RiverU.png", kRiverCentre, nearBank);
  pack.cut("V8_RiverStone1.png", kRiverCentre, riverStones);
  pack.cut("V8_StoneGrass.png", {-31, 69}, stonyBank);
  pack.cut("River Stone 1.png", {}, riverStone);
  pack.cut("River Plant 1.png", {}, riverPlant);
}

const Recipe recipe{"waterpark", addPictures};

}  // namespace

// They stand a little above their pictures' centres, so that on the truck they rise from its bed.
void riverStone(Canvas& c) { rock(c, {0, -4}, 84, 56, 2); }
void riverPlant(Canvas& c) { reeds(c, {0, 4}); }

// Keeps the order of the layers: ripples and ducks lie on the bed, and the near bank covers
// whatever reaches under it.
void river(Canvas& c) {
  riverBed(c);
  for (Point start : ripples()) c.place(ripple, start);
  for (int i = 0; i < 3; ++i) swimmer(c, i);
  nearBank(c);
  riverStones(c);
}

void reeds(Canvas& c, Point foot, double scale) {
  const auto scope = c.at(foot, scale);
  for (Point tip : Points{{-17, 76}, {2, 88}, {19, 70}}) {
    c.line({tip.x * 0.2, 0}, tip, kGreen, 3.5);
    // The head runs from 0.7 to 0.93 of the stalk, so the bare tip shows above it; on the tallest,
    // from about 62 to 82 of 88.
    c.solid(capsule(tip * 0.7, tip * 0.93, 10), kBark, 2);
  }
  for (Point tip : Points{{-36, 44}, {36, 40}, {-12, 50}, {14, 46}})
    c.solid(Path({-6, 0})
                .bend({tip.x * 0.2 - 6, tip.y * 0.8}, tip)
                .bend({tip.x * 0.2 + 6, tip.y * 0.5}, {6, 0})
                .close(),
            kLeaf, 2);
}

void stonyBank(Canvas& c) {
  const auto inSight = c.clip(rect(kInSight));
  const Shape mound = blob({{-170, 96}, {-104, 88}, {-58, 58}, {10, 42}, {84, 26}, {110, -14}, {-170, -30}});
  // The grass drawn next covers the inner half of this line, which leaves a pale rim of 6 at the
  // water's edge.
  c.stroke(mound, lighter(kWater, 0.75), 12);
  c.solid(mound, kGrass, 4, darker(kGrass, 0.2));
  reeds(c, {-108, 62}, 0.85);
  rock(c, {-72, 24}, 80, 50, 2);
  rock(c, {-112, 8}, 54, 38, 6, kSilver);
  reeds(c, {70, 8}, 0.6);
  rock(c, {-14, 8}, 56, 32, 4, kSilver);
  rock(c, {28, 6}, 32, 20, 9);
  frog(c, {-68, 68}, 0.7);
  flower(c, {-52, 2}, 0.6);
  flower(c, {-74, 0}, 0.5, kYellow);
}

// Both the place and the opacity follow from `share`, which runs from 0 to 1 over sixteen keys and
// then drops back to 0. At both of these values the slot is invisible, so the jump back to the
// start is not seen. `way` needs at least one point and `phase` must not be negative, since a
// negative remainder would give a bad index.
void addDrifting(Rig& rig, Animation& animation, const std::string& name, Drawing drawing, const Points& way,
                 int phase) {
  constexpr int kKeys = 16;
  rig.bone(name, {});
  rig.slot(name, name, std::move(drawing));
  Animation::Keys<Point> places;
  Animation::Keys<double> opacities;
  // There are seventeen keys, and the last repeats the first, so the animation loops without a
  // break. With phase 8, key 7 has share 1 and key 8 has share 0.
  for (int key = 0; key <= kKeys; ++key) {
    const double time = animation.seconds() * key / kKeys, share = (key + phase) % kKeys / (kKeys - 1.0);
    // A position counted in points of `way`, whose whole part picks a point and whose fraction
    // blends it with the next. At share 1 the floor and the ceiling are both the last point, so
    // nothing past the end is read.
    const double along = share * double(way.size() - 1);
    places.push_back(
        {time, lerp(way[size_t(along)], way[size_t(std::ceil(along))], along - std::floor(along))});
    // Full from share 0.2 to 0.8; one key from either end, at 1/15, it is a third.
    opacities.push_back({time, std::min(1.0, 5 * std::min(share, 1 - share))});
  }
  animation.move(name, places, Ease::Linear).fade(name, opacities);
}

}  // namespace art::waterpark
