// The town's setting: an autumn afternoon on a green, with terraces and a railway viaduct behind it.
#include "kit/pack.h"
#include "props/landscape.h"
#include "props/plants.h"
#include "props/sky.h"
#include "props/street.h"
#include "sites/town/plot.h"

namespace art::town {
namespace {

constexpr double kHorizon = 452;
constexpr Color kGreenSward = 0x93c956, kLitWindow = 0xfffaea;

// The two gradients overlap by one unit, at 591 to 592, and meet in the same haze colour, so no
// seam shows between them.
void afternoonSky(Canvas& c) {
  constexpr Color kHaze = 0xd9f0fb;
  c.gradient(rect(kScreen.x, kHorizon - 10, kScreen.w, 150), 0xffe2b8, kHaze);
  c.gradient(rect(kScreen.x, kHorizon + 139, kScreen.w, 180), kHaze, 0x79c8f6);
  weather(c, {.sun = {{150, 672}, 0.85},
              .clouds = {{{290, 690}, 0.75}, {{690, 712}, 0.5}, {{1085, 690}, 0.7}},
              .birds = {{{28, 730}, 0.7}, {{62, 712}, 0.7}}});
}

// Fins and cabin are drawn first, and the hull then hides where they join it. The windows lie low
// enough, at y = -28, to stay clear of the hull's lower edge.
void airship(Canvas& c, Point centre) {
  const auto scope = c.at(centre);
  c.fill(polygon({{-38, 0}, {-70, 25}, {-62, 0}, {-70, -25}}, 4) + rect(-16, -34, 36, 16, 6), 0xf58f7c);
  for (int x : {-8, 2, 12}) c.fill(circle({x, -28}, 2.6), kWhite);
  const Shape hull = ellipse({}, 60, 24);
  c.fill(hull, kWhite);
  const auto inside = c.clip(hull);
  c.fill(ellipse({}, 62, 9), 0xffd66b);
  // This circle runs from x = 48 to 88 but the hull ends at 60, so the clip leaves just a coloured
  // nose.
  c.fill(circle({68, 0}, 20), 0xf58f7c);
}

// A narrow house in a row: its number picks its colour, its height and its gable.
void terraceHouse(Canvas& c, double left, int number) {
  constexpr Color kWalls[]{0xf8c6b4, 0xfde7a8, 0xbfe3d6, 0xd9cbf0, 0xf9d5de};
  const Color wall = kWalls[number % 5], tiles = mix(darker(wall, 0.2), kBrick, 0.3);
  // The remainder is taken before the multiplication by 15, so heights go round 92, 107, 122 for
  // numbers 0, 1, 2.
  const Box box{left, kHorizon - 8, 66, 92 + number * 7 % 3 * 15};
  c.fill(rect(box.x + 44, box.top(), 9, 27), tiles);
  c.fill(rect(box), wall);
  // An odd number gives a pointed gable, its two upper corners 2 units apart at the middle; an
  // even one gives a lower roof with a flat top.
  const double inset = number % 2 ? 0.5 : 0.18, rise = number % 2 ? 34 : 21;
  c.fill(polygon({box.at(-0.05, 1), box.at(inset, 1) + Point{-1, rise}, box.at(1 - inset, 1) + Point{1, rise},
                  box.at(1.05, 1)},
                 2),
         tiles);
  // Rows are laid from the eaves downwards until one would come too near the ground. A house 92
  // high gets two rows, the taller ones three.
  for (double y = box.top() - 27; y > box.y + 16; y -= 28) {
    for (int x : {9, 27, 45}) c.fill(rect(left + x, y, 12, 17, 3), kLitWindow);
  }
}

// The nose is the left end: the first carriage has its upper left corner cut back by 18, and its
// windows start 18 further in to stay on the body. Carriages are 86 long at a spacing of 90, which
// leaves a gap of 4.
void train(Canvas& c, Point nose) {
  const auto scope = c.at(nose);
  for (int carriage = 0; carriage < 3; ++carriage) {
    const double left = 90 * carriage, slope = carriage == 0 ? 18 : 0;
    for (int x : {16, 28, 58, 70}) c.fill(circle({left + x, 5}, 5), kSteel);
    c.fill(polygon({{left, 5}, {left + 86, 5}, {left + 86, 37}, {left + slope, 37}}, 7), 0xf37d6b);
    c.fill(rect(left + 4, 10, 80, 4, 2), kCream);
    for (int x = 14 + int(slope); x < 76; x += 17) c.fill(rect(left + x - 3, 19, 13, 12, 3), kLitWindow);
  }
}

void viaduct(Canvas& c, Box box) {
  constexpr Color kStone = 0xecc9a6;
  Shape arches = rect(box);
  // Each opening starts 40 below the wall, so its rounded lower corners fall outside the stone and
  // the legs stay straight. The corner radius is half the width, which makes the top a half
  // circle, 20 below the wall's top.
  for (double x = box.x + 40; x < box.right(); x += 76)
    arches = arches - rect(x - 27, box.y - 40, 54, box.h + 20, 27);
  c.fill(arches, kStone);
  c.fill(rect(box.x, box.top() - 7, box.w, 9), darker(kStone, 0.09));
}

// Drawn from far to near. The train's wheels rest at y = 550, the top edge of the viaduct's
// coping, and the last terrace house covers the viaduct's left end.
void town(Canvas& c) {
  c.faded(0.7, [](Canvas& c) { distantTown(c, {-150, kHorizon, 1340, 215}, 6); });
  viaduct(c, {560, kHorizon - 8, 620, 104});
  train(c, {868, kHorizon + 98});
  for (int number = 0; number < 11; ++number) terraceHouse(c, -140 + 67 * number, number);

  // The trees take their numbers from one fixed sequence, two for each tree, so an extra draw in
  // the loop would shift and resize the trees after it.
  Random random(4);
  for (int i = 0; i < 15; ++i) {
    const Point foot{-110 + 90 * i + random.between(-22, 22), kHorizon};
    const double radius = random.between(17, 25);
    c.line(foot, foot + Point{0, 24}, lighter(kBark, 0.25), 5);
    c.fill(circle(foot + Point{0, 20 + radius}, radius), kAutumn[i % 4]);
    c.fill(circle(foot + Point{-4, 24 + radius}, radius * 0.62), lighter(kAutumn[i % 4], 0.2));
  }
  railing(c, {-140, kHorizon - 12, 1310, 36}, 0x8fb3b5);
}

// Where the factory stood and the slab will lie.
void barePatch(Canvas& c) {
  const Points edge{{112, 312}, {170, 272}, {330, 276}, {480, 264}, {660, 274}, {840, 266},
                    {912, 306}, {880, 366}, {730, 388}, {560, 376}, {380, 390}, {180, 372}};
  const Shape patch = blob(edge);
  c.fill(patch.scaled(1.03, 1.12, patch.bounds().centre()), mix(kGreenSward, kSand, 0.55));
  speckled(c, patch, mix(kSand, kEarth, 0.25), 5);
}

// The grass reaches up to 446 and so covers the houses' feet, which start at 444. The bare patch
// follows the scattered tufts and leaves to cover those on its place, and the garden comes last so
// that nothing lies on it.
void green(Canvas& c) {
  c.gradient(rect(kScreen.x, 0, kScreen.w, kHorizon - 6), darker(kGreenSward, 0.05),
             lighter(kGreenSward, 0.16));
  const Box field{kScreen.x, 6, kScreen.w, kHorizon - 36};
  for (Point p : scatter(field, 12, 3)) c.fill(ellipse(p, 74, 9), alpha(kCream, 0.14));
  for (Point p : scatter(field, 40, 7)) tuft(c, p, 1, 0x6aab3e);
  int leaves = 0;
  for (Point p : scatter(field, 44, 9)) fallenLeaf(c, p, ++leaves);
  barePatch(c);
  for (Point bed : Points{{-40, 372}, {1062, 372}}) {
    c.fill(ellipse(bed, 74, 17), darker(kGreenSward, 0.12));
    flowerBed(c, around(bed, 116, 18), 7, unsigned(bed.y), 0.72);
  }
  garden(c);
}

const Recipe recipe{"town", [](Pack& pack) { pack.screen("V9_BG.png", backdrop); }};

}  // namespace

// Back to front, and the order matters: the sky starts at 442, below the top of the grass, so the
// later layers hide its lower edge.
void backdrop(Canvas& c) {
  afternoonSky(c);
  airship(c, {905, 706});
  town(c);
  green(c);
}

}  // namespace art::town
