// The setting, the earth and the path.
#include "props/landscape.h"
#include "props/materials.h"
#include "props/plants.h"
#include "props/sky.h"
#include "sites/park/park.h"

namespace art::park {
namespace {

// Paints the setting and the path as layers in one coordinate system, with y growing upward and
// the ground ending near kHorizon. Bed and paving both take their outline from pathArea(), so a
// change there moves them together, while the sand piles stand on fixed points that must be moved
// by hand. Later calls paint over earlier ones, and a clip lasts as long as the variable that
// holds it.
constexpr double kHorizon = 500;
constexpr Color kDryEarth = 0xc9a06a, kPathSand = 0xeec068, kKerb = 0xfff6e3;
constexpr Color kStones[] = {0xf3dcb8, 0xf0bfa0, 0xf7e8cc, 0xe9cfa6, 0xf3dcb8};

void mownLawn(Canvas& c) {
  const Shape area = rect(kScreen.x, 0, kScreen.w, kHorizon);
  c.gradient(area, darker(kGrass, 0.02), lighter(kGrass, 0.14));
  const auto inside = c.clip(area);
  for (int x = -1500; x < 1500; x += 300) {
    // The stripes run towards one vanishing point at (512, 1100): a stripe 150 wide at y 0 is
    // about 82 wide at the horizon, where the factor is 1 - 500 / 1100.
    const auto edge = [](double across, double y) { return Point{512 + across * (1 - y / 1100), y}; };
    c.fill(polygon({edge(x, 0), edge(x + 150, 0), edge(x + 150, kHorizon), edge(x, kHorizon)}),
           alpha(kWhite, 0.07));
  }
  for (Point p : scatter({kScreen.x, 5, kScreen.w, 450}, 34, 4)) tuft(c, p, 1.1 - p.y / 1000);
  int n = 0;
  for (Point p : scatter({kScreen.x, 5, kScreen.w, 450}, 30, 9))
    blossom(c, p, 8.5 - p.y / 130, ++n % 4 ? kWhite : kYellow);
}

// From the right edge of the screen, round the sandpit, to the bottom edge.
Shape pathArea() {
  return polygon(curve({{1170, 338}, {880, 330}, {620, 306}, {440, 238}, {348, 120}, {312, -20}}) +
                 curve({{600, -20}, {606, 80}, {650, 168}, {760, 214}, {920, 228}, {1170, 232}}));
}

// The part of the path that has been dug after each stretch, with a ragged end.
Shape dugArea(int stretches) {
  if (stretches == 3) return rect(kScreen.grown(40));
  const Point end = stretches == 1 ? Point{900, 280} : Point{540, 215};
  Shape area = polygon({end + Point{-40, 130}, end + Point{75, -130}, {1200, 60}, {1200, 420}});
  // The circles follow the slanted left edge. A negative i leaves a negative remainder, so from -3
  // to 3 the radii are 21, 26, 21, 26, 31, 26 and 31.
  for (int i = -3; i <= 3; ++i) area += circle(end + Point{16 - 15 * i, 33 * i}, 26 + i % 2 * 5);
  return area;
}

}  // namespace

void meadow(Canvas& c) {
  sky(c, kHorizon);
  weather(c, {.sun = {{775, 706}, 0.8},
              .clouds = {{{235, 700}, 0.6}, {{630, 690}, 0.65}, {{1060, 680}, 0.7}},
              .birds = {{{900, 720}, 0.8}, {{110, 720}, 0.7}}});
  balloon(c, {372, 728}, 0.7);
  distantTown(c, {kScreen.x - 10, kHorizon, kScreen.w + 80, 150}, 5);
  distantTrees(c, {kScreen.x - 30, kHorizon - 4, kScreen.w + 60, 84}, 3);
  mownLawn(c);
}

void bareEarth(Canvas& c) {
  const auto onScreen = c.clip(rect(kScreen));
  const Shape area = groundBelow(kHorizon + 3, 3);
  speckled(c, area, kDryEarth, 2);
  c.line(wave({-148, kHorizon + 2}, {1172, kHorizon + 2}, 2, 3), darker(kDryEarth, 0.08), 5);
  for (Point p : scatter({kScreen.x, 10, kScreen.w, 460}, 9, 6))
    c.line({p, p + Point{20, 7}, p + Point{34, 0}, p + Point{58, 8}}, darker(kDryEarth, 0.16), 2.5);
  for (Point p : scatter({kScreen.x, 10, kScreen.w, 475}, 22, 3)) tuft(c, p, 1.4 - p.y / 900, 0x9aa046);
  unsigned seed = 0;
  for (Point p : scatter({kScreen.x, 10, kScreen.w, 440}, 8, 11)) rock(c, p, 26, 15, ++seed, 0xbdb5a8);
  c.solid(blob({{420, 60}, {480, 82}, {570, 76}, {600, 52}, {520, 36}}), lighter(kWater, 0.4), 5,
          darker(kDryEarth, 0.12));
  c.highlight({{470, 64}, {520, 66}}, 4);
}

void pathBed(Canvas& c, int stretches) {
  const auto onScreen = c.clip(rect(kScreen));
  const auto dug = c.clip(dugArea(stretches));
  const Shape bed = pathArea();
  c.solid(bed, darker(kEarth, 0.3), 7, darker(kEarth, 0.12));
  const auto inside = c.clip(bed);
  // The lighter floor is the same shape moved 15 down and clipped to the bed, which leaves a dark
  // strip along the upper edge as the far side of the trench.
  speckled(c, bed.moved({5, -15}), darker(kEarth, 0.08), 5);
  unsigned seed = 0;
  for (Point p : scatter(bed.bounds(), 46, 8)) rock(c, p, 20, 11, ++seed, kEarth);
}

void sandHeap(Canvas& c, Point foot, double w, double h, Color color) {
  // Cutting an ellipse out of the clip leaves the heap without a base line, so sand of the same
  // colour must already lie there. At h = 150 the cut reaches 16.5 above the foot.
  const auto aboveItsBase = c.clip(rect(kScreen) - ellipse(foot - Point{0, h * 0.02}, w * 0.7, h * 0.13));
  heap(c, foot, w, h, color);
}

// The paving is drawn over the sand, so each pile spills past the kerbs, where the roller finds it.
void pathSand(Canvas& c, int pile) {
  constexpr Point kFeet[]{{990, 272}, {650, 232}, {420, 92}};
  const Point foot = kFeet[pile - 1];
  Points edge;
  for (int n = 0; n < 14; ++n)
    edge.push_back(foot + Point{14 * pile, -12} + polar(n % 2 ? 180 : 200, n * 360.0 / 14));
  const Shape spill = blob(edge).scaled(1, 0.45, foot);
  const auto onScreen = c.clip(rect(kScreen));
  speckled(c, spill, kPathSand, pile);
  c.stroke(spill, darker(kPathSand, 0.15), 3);
  sandHeap(c, foot, 290, 150, kPathSand);
}

// The joints are open: sand shows in them at first, and later the dark bed.
void pavedPath(Canvas& c) {
  const auto onScreen = c.clip(rect(kScreen));
  const Shape path = pathArea();
  c.fill(path, alpha(0xd3b386, 0.4));
  {
    // The block ends this clip before the kerbs are stroked, as they straddle the edge and would
    // lose their outer half.
    const auto inside = c.clip(path);
    Random random(4);
    double y = -6;
    for (int row = 0; y < 345; ++row) {
      // Rows get lower with distance: 34.2 high at y -6, but 24 at y 300. Odd rows start half a
      // stone further left, so the joints don't line up.
      const double h = 34 - y / 30, w = h * 2.1;
      for (double x = 290 - row % 2 * w / 2; x < 1160; x += w)
        c.fill(rect(Box{x, y, w, h}.grown(-1.8), 7), kStones[random.below(5)]);
      y += h;
    }
  }
  c.stroke(path, 0xb99a6c, 15);
  c.stroke(path, kKerb, 9);
}

void pavingStone(Canvas& c, int n) {
  c.solid(rect(around({}, 62, 26), 7), kStones[n % 5], 3, 0xa8875a);
  c.highlight({{-19, 5}, {2, 5}}, 3.5);
}

}  // namespace art::park
