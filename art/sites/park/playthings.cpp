// The seesaw, the ball and the second ride.
#include "props/buildings.h"
#include "props/materials.h"
#include "sites/park/park.h"

namespace art::park {
namespace {

// Builds the climbing frame from a swing, a slide and a tower, and draws the seesaw and the ball,
// all standing on the origin. Tower and slide share kDeck, so the chute stays level with the deck
// if that height changes. The tower is painted last, over the ends of the beam and the chute.
constexpr double kDeck = 108, kEaves = 188;

void swing(Canvas& c) {
  constexpr double kBeam = 172;
  c.tube({{-176, 4}, {-156, kBeam}, {-140, 12}}, kTeal, 8, 2.5);
  c.tube({{-162, kBeam}, {-30, kBeam}}, kOrange, 10, 2.5);
  for (int x : {-112, -70}) c.tube({{x, kBeam}, {x + 4, 46}}, kSilver, 2.5, 1.4);
  for (int x : {-112, -70}) c.solid(circle({x, kBeam}, 4), kSilver, 1.5);
  c.solid(rect(-118, 36, 62, 12, 6), kRed, 2.5);
}

void tower(Canvas& c) {
  for (int y = 20; y < kDeck; y += 22) c.tube({{-32, y}, {36, y}}, kYellow, 6, 2);
  for (int x : {-34, 38}) c.solid(rect(x - 6, 0, 12, kEaves + 4, 4), kWood, 2.5);
  c.shaded(rect(-34, kDeck, 72, 42, 5), kBlue, 3);
  c.fill(star({2, kDeck + 23}, 15, 7, 5, 1), kCream);
  plank(c, {-46, kDeck - 8, 96, 12});
  c.line({2, 245}, {2, 278}, kBark, 3);
  c.solid(polygon({{3, 279}, {32, 270}, {3, 260}}, 2), kYellow, 2);
  tiledRoof(c, polygon({{-60, kEaves}, {64, kEaves}, {2, 254}}, 7), kRed, {22, 16});
}

void slide(Canvas& c) {
  // Each control point has the height of the end next to it, so the chute leaves the deck and
  // meets the ground level.
  const Points chute = Path({44, kDeck + 4}).bend({100, kDeck + 4}, {104, 14}, {172, 14});
  c.tube({{112, 4}, {112, 44}}, kSteel, 6, 2);
  c.tube(chute, kYellow, 22, 3);
  c.line(Path({46, kDeck - 1}).bend({96, kDeck - 3}, {100, 8}, {172, 9}), kOrange, 7);
  c.highlight(Path({66, kDeck + 5}).bend({88, kDeck - 6}, {102, 76}), 4);
}

// A duck to sit on at the end of the seesaw, looking to the right.
void duckSeat(Canvas& c, Color color) {
  c.solid(ellipse({38, 43}, 12, 5.5), kOrange, 2);
  // The parts are united into one shape so that the outline runs round the whole duck and not
  // across its joins.
  c.solid(ellipse({-2, 17}, 30, 16) + polygon({{-22, 12}, {-38, 38}, {-10, 28}}, 4) + circle({18, 46}, 16) +
              rect(9, 20, 18, 20),
          color, 3);
  c.line(arc({-4, 22}, 14, 11, 190, 340), darker(color, 0.2), 3);
  c.fill(circle({23, 50}, 3), kCharcoal);
  c.fill(ellipse({17, 41}, 4.5, 3), alpha(kRed, 0.4));
}

}  // namespace

void climbingFrame(Canvas& c) {
  swing(c);
  slide(c);
  tower(c);
}

void seesaw(Canvas& c) {
  constexpr Point kPivot{0, 50};
  c.shaded(polygon({{-42, 0}, {42, 0}, {0, 72}}, 10), kBlue, 3.5);
  const auto tipped = c.at(kPivot, 1, 13);
  c.shaded(rect(-148, -8, 296, 17, 8), kRed, 3.5);
  c.highlight({{-60, 3}, {-24, 3}}, 3.5);
  c.solid(circle({}, 10), kYellow, 3);
  c.place([](Canvas& c) { duckSeat(c, kYellow); }, {-112, 8});
  // The mirror acts within the tipped frame, so the same place, -112, now falls on the other end
  // of the plank, and both ducks face the middle.
  const auto otherEnd = c.mirror();
  c.place([](Canvas& c) { duckSeat(c, kCream); }, {-112, 8});
}

void beachBall(Canvas& c) {
  constexpr Point kCentre{0, 31}, kPole{-8, 40};
  constexpr Color kPanels[] = {kRed, kWhite, kBlue, kWhite, kYellow, kWhite};
  const Shape ball = circle(kCentre, 30);
  {
    const auto inside = c.clip(ball);
    // The rim is at most about 42 from the pole, so a radius of 50 reaches it everywhere. Each
    // panel spans 61 degrees in steps of 60, and the overlap leaves no gap between neighbours.
    for (int n = 0; n < 6; ++n) c.fill(pie(kPole, 50, 60 * n + 20, 60 * n + 81), kPanels[n]);
    c.fill(ball - circle(kCentre + Point{-5, 6}, 30), alpha(kCharcoal, 0.14));
  }
  c.solid(circle(kPole, 6), kWhite, 1.5, kSteel);
  c.stroke(ball, darker(kSteel, 0.2), 3);
}

}  // namespace art::park
