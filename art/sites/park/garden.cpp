// The back of the park: the wall and what stands before it.
#include "props/animals.h"
#include "props/buildings.h"
#include "props/materials.h"
#include "props/plants.h"
#include "props/street.h"
#include "sites/park/park.h"

namespace art::park {
namespace {

constexpr double kWallFoot = 458, kWallHeight = 70;
constexpr Color kBlossom = 0xffb7cd, kWallBrick = 0xe9a184;  // pale, so that the rides stand out

// A pier begins 4 lower than the wall and rises 14 above its bricks, so it seems to stand forward;
// the cap overlaps it by 2.
void pier(Canvas& c, double x) {
  brickWall(c, rect(x - 20, kWallFoot - 4, 40, kWallHeight + 18), darker(kWallBrick, 0.04), {20, 14});
  c.solid(rect(x - 26, kWallFoot + kWallHeight + 12, 52, 11, 4), kCream, 2.5, darker(kCream, 0.3));
}

// A cloud of blossom: balls of it, lit from the top left, and single flowers.
void crown(Canvas& c, const Points& balls, double radius) {
  // Outlining the union gives the cloud a single edge, with no lines between the balls.
  Shape whole;
  for (Point p : balls) whole += circle(p, radius);
  c.solid(whole, darker(kBlossom, 0.07), 3, 0xd9789b);
  // A lighter ball is moved up and to the left but stays within its own circle, at most 0.94 of
  // the radius from the centre, so a darker rim remains at the lower right.
  for (Point p : balls) c.fill(circle(p + Point{-0.08, 0.14} * radius, radius * 0.78), kBlossom);
  int n = 0;
  for (Point p : balls) {
    c.line(arc(p, radius * 0.62, 105, 145), lighter(kBlossom, 0.5), 3.5);
    blossom(c, p + polar(radius * 0.4, 250 + 70 * ++n), 5 + radius * 0.11, kWhite);
  }
}

}  // namespace

void backWall(Canvas& c) {
  // The wall runs 10 past the screen on both sides, and the clip cuts off its ends.
  const auto onScreen = c.clip(rect(kScreen));
  const Box wall{kScreen.x - 10, kWallFoot, kScreen.w + 20, kWallHeight};
  c.fill(rect(wall.moved({0, -10})), alpha(kGreen, 0.3));
  brickWall(c, rect(wall), kWallBrick, {36, 17});
  c.solid(rect(wall.x, wall.top() - 2, wall.w, 11), kCream, 2.5, darker(kCream, 0.3));
  for (int x : {-112, 168, 372, 568, 768, 948, 1136}) pier(c, x);
  // The cat sits on the coping, which ends 9 above the wall. The bird is near the pier at 568,
  // whose cap ends at 23, hence its 24.
  cat(c, {484, wall.top() + 9});
  songbird(c, {566, wall.top() + 24});
  flowerBed(c, {wall.x, kWallFoot - 8, wall.w, 6}, 46, 2, 0.62);
}

void wallBrick(Canvas& c) { brick(c, around({}, 46, 23), kWallBrick); }

void parkBench(Canvas& c) { bench(c, {}, 1.12, kTeal); }

void parkLamp(Canvas& c) { streetLamp(c, {}, 0.82); }

// Tall enough for a lamp to stand under it.
void cherryTree(Canvas& c) {
  // Trunk and boughs are one shape, so no outline crosses the forks. The crown is drawn later and
  // hides the boughs' ends at 215.
  c.solid(Path({-24, 0}).bend({-9, 16}, {-10, 150}).to({10, 150}).bend({11, 16}, {24, 0}).close() +
              capsule({0, 140}, {-40, 215}, 19, 11) + capsule({0, 140}, {38, 215}, 19, 11),
          kBark, 3);
  c.line({4, 20}, {3, 78}, darker(kBark), 2.5);
  c.line({-3, 96}, {-3, 132}, darker(kBark), 2.5);
  crown(c, {{-34, 282}, {30, 284}, {0, 262}, {-74, 240}, {74, 242}, {-24, 230}, {26, 232}}, 44);
  // Loose petals, in the air and on the ground. Using a petal's own x as its angle turns them
  // differently without a second list.
  for (Point p : Points{{-44, 150}, {62, 120}, {-30, 96}, {-46, -4}, {38, -8}, {10, -14}})
    c.fill(ellipse(p, 6, 3.5).turned(p.x, p), kBlossom);
}

}  // namespace art::park
