// The house's setting: a spring meadow below a village, and the turf that is rolled over it.
#include "kit/pack.h"
#include "props/animals.h"
#include "props/buildings.h"
#include "props/landscape.h"
#include "props/materials.h"
#include "props/plants.h"
#include "props/plot_trees.h"
#include "props/sky.h"
#include "props/street.h"
#include "sites/house/plot.h"

namespace art::house {
namespace {

constexpr double kHorizon = 520;
constexpr Color kMeadow = 0x7cc955, kTurf = 0xb4e36e;
constexpr Point kTurfCentre{522, 240};
// The strip runs from -130 to 1180 and from 44 to 434, which takes in the outline points of
// barePatch. kTurfLaid lies beyond its right end, so at that edge the whole strip shows and turf
// draws no lip.
constexpr Box kTurfStrip{-130, 44, 1310, 390};
constexpr double kTurfLaid = 1300;
constexpr int kTurfFrames = 18;

void village(Canvas& c) {
  hills(c, kHorizon, 120, 4);
  c.faded(0.85, [](Canvas& c) {
    cottage(c, {205, 540}, 0.24, kCream, kOrange);
    cottage(c, {270, 534}, 0.3, kWhite, kRed);
    cottage(c, {960, 538}, 0.27, kCream, kBlue);
    for (Point foot : Points{{160, 536}, {322, 532}, {905, 534}, {1012, 532}}) poplarTree(c, foot, 0.3);
  });
  for (Point foot : Points{{560, 545}, {610, 532}, {668, 542}}) sheep(c, foot, 0.34);
  // The trees' feet are 4 below the top of the grass, which is painted later and covers them.
  distantTrees(c, {-150, kHorizon - 12, 270, 62}, 2);
  distantTrees(c, {1040, kHorizon - 12, 150, 62}, 5);
}

void daisy(Canvas& c, Point foot, Color color) {
  tuft(c, foot, 0.8);
  blossom(c, foot + Point{0, 15}, 6.5, color);
}

// The gradient is tied to fixed coordinates and not to the area being repainted, so regrownGrass
// can call this again under a clip and the colours still meet at its border.
void grassland(Canvas& c) {
  c.gradient(rect(kScreen.x, 0, kScreen.w, kHorizon - 8), darker(kMeadow, 0.04), lighter(kMeadow, 0.12));
  const Box field{-128, 6, 1280, 425};
  for (Point p : scatter(field, 14, 8)) c.fill(ellipse(p, 70, 9), alpha(kWhite, 0.08));
  for (Point p : scatter(field, 46, 2)) tuft(c, p, 1, 0x55ab3f);
  int flowers = 0;
  for (Point p : scatter(field, 30, 5)) daisy(c, p, ++flowers % 3 ? kWhite : kYellow);
}

// Under all that is cleared away, here and on the school's plot.
void barePatch(Canvas& c) {
  // The front runs left to right and the back right to left, so that joined they go once round the
  // patch. Keep that order when adding points, or the outline crosses itself.
  const Points front{{10, 320},  {70, 250},  {210, 228}, {340, 196}, {470, 190},
                     {560, 156}, {700, 134}, {820, 146}, {940, 134}},
      back{{1050, 170}, {1032, 250}, {1040, 340}, {990, 410}, {790, 426},
           {640, 406},  {450, 416},  {260, 402},  {90, 404}};
  const Shape patch = blob(front + back);
  // The speckled fill covers the inner half of this stroke, which leaves a rim 7 wide between sand
  // and grass.
  c.stroke(patch, mix(kMeadow, kSand, 0.5), 14);
  speckled(c, patch, mix(kSand, kEarth, 0.22), 3);
  for (Point foot : Points{{190, 270}, {560, 250}, {760, 170}, {850, 380}, {990, 190}})
    rock(c, foot, 22, 14, unsigned(foot.x));
  for (Point foot : Points{{60, 350}, {330, 232}, {530, 200}, {650, 372}, {880, 176}, {1005, 320}})
    tuft(c, foot, 1.2);
}

// Where the roller's roll is while a frame shows. In the second frame the roll peeks in at the screen's left
// edge, in the third the first turf is laid behind it: so the turf rolls in rather than showing at once.
double turfEdge(int frame) {
  if (frame == kTurfFrames) return kTurfLaid;
  if (frame == 2) return kScreen.x - 14;
  // Both slopes meet at frame 9, at 426. Frame 3 gives -54, frame 8 gives 346, frame 10 gives 503
  // and frame 17 gives 1042; the last frame is caught above, since it has to pass the strip's end.
  return 426 + (frame - 9) * (frame < 9 ? 80 : 77);
}

void turfLip(Canvas& c, double x) {
  const Box lip{x - 16, kTurfStrip.y - 2, 32, kTurfStrip.h + 8};
  c.fill(rect(lip.moved({9, -3}), 16), alpha(kCharcoal, 0.14));
  c.solid(rect(lip, 16), kGrass, 3, kGreen);
  c.line(lip.at(0.32, 0.12), lip.at(0.32, 0.95), kTurf, 6);
  const Point end{x, lip.y + 15};
  c.solid(circle(end, 16), kGrass, 3, kGreen);
  c.line(spiral(end, 1, 12, 600), kBark, 3.5);
}

// Laid from the left as far as `edge`.
void turf(Canvas& c, double edge) {
  // The lip's shadow reaches 25 to the right of `edge`, so with a margin of 40 nothing visible is
  // skipped.
  if (edge + 40 < kScreen.x) return;
  if (edge > kTurfStrip.x) {
    // The turf is drawn at full length and cut at `edge`, with the same arguments in each frame,
    // so that it is uncovered rather than shifted. The clip ends with this block, because the lip
    // has to stick out past the edge.
    const auto laid = c.clip(rect(kTurfStrip.x, 0, edge - kTurfStrip.x, kScreen.h));
    // The earth reaches from 34 to 48 and the turf covers it from 42 up, which leaves a strip of
    // soil 8 high along the front.
    c.fill(rect(kTurfStrip.x, kTurfStrip.y - 10, kTurfStrip.w, 14), kEarth);
    c.fill(rect(kTurfStrip.grown(2)), 0x6dbb45);
    c.fill(rect(kTurfStrip), kTurf);
    for (int lane = 0; lane < 6; lane += 2) {
      c.fill(rect(kTurfStrip.x, kTurfStrip.y + lane * kTurfStrip.h / 6, kTurfStrip.w, kTurfStrip.h / 6),
             mix(kTurf, kGrass, 0.3));
    }
    for (Point p : scatter(kTurfStrip.grown(-20), 34, 6)) tuft(c, p, 0.7, 0x7cc64c);
    for (double x = kTurfStrip.x; x < kTurfStrip.right(); x += 18)
      c.fill(ellipse({x, kTurfStrip.y + 1}, 10, 6), mix(kTurf, kGrass, 0.3));
    for (double x = kTurfStrip.x; x < kTurfStrip.right(); x += 47)
      tuft(c, {x, kTurfStrip.top()}, 0.55, 0x6dbb45);
  }
  if (edge < kTurfStrip.right()) turfLip(c, edge);
}

void brokenBoulder(Canvas& c) {
  c.shadow({0, -54}, 128, 13);
  rubble(c, {0, -56}, 220, 84, 2);
  // Adding 80 keeps the number positive before it becomes unsigned: the feet give 18, 10, 8 and
  // 20. The shadow and the base at -56 match those of boulder, so both stand on the same ground.
  for (Point foot : Points{{-122, -62}, {-50, -70}, {64, -72}, {126, -60}})
    rock(c, foot, 24, 17, unsigned(foot.y + 80));
}

void addPictures(Pack& pack) {
  pack.screen("V4_BG.png", meadow);
  const auto addTurf = [&](const std::string& name, double edge) {
    pack.cut(name, kTurfCentre, {1300, 412}, [=](Canvas& c) { turf(c, edge); });
  };
  for (int frame = 1; frame <= kTurfFrames; ++frame)
    addTurf(numbered("GrassRollA%d.png", frame), turfEdge(frame));
  // Frame 18 has the same edge and centre, so the two pictures are drawn alike.
  addTurf("V4BG2.png", kTurfLaid);

  // The foot is worked out from the picture's centre, so moving a tree takes one change. The
  // file's number is not the tree's: HBV_Tree3 shows wildTree 2 and HBV_Tree2 shows wildTree 3.
  const auto addTree = [&](const char* name, int number, Point centre) {
    pack.cut(name, centre, [=](Canvas& c) {
      const Point foot = centre + kWildTreeFoot;
      c.shadow(foot + Point{0, 3}, 78, 12);
      wildTree(c, number, foot, kWildTreeScale);
    });
  };
  addTree("HBV_Tree1.png", 1, {923, 394});
  addTree("HBV_Tree3.png", 2, {791, 522});
  addTree("HBV_Tree2.png", 3, {580, 450});
  pack.cut("HBV_stone.png", {}, boulder);
  pack.cut("HBV_stone2.png", {}, brokenBoulder);
}

const Recipe recipe{"house", addPictures};

}  // namespace

// Painted from far to near. The village comes before the grass, which hides the foot of the
// distant trees, and the fence after it, since its foot at 484 stands on the grass.
void meadow(Canvas& c) {
  sky(c, kHorizon);
  weather(c, {.sun = {{110, 708}, 0.75},
              .clouds = {{{470, 672}, 0.85}, {{720, 690}, 0.6}, {{1030, 665}, 0.9}},
              .birds = {{{850, 715}, 0.8}, {{888, 695}, 0.6}}});
  balloon(c, {252, 718}, 0.68);
  village(c);

  grassland(c);
  picketFence(c, {-140, 484, 1310, 42});
  barePatch(c);
}

void regrownGrass(Canvas& c) {
  // The clip spans x from -6 to 554 and y from 130 to 430, the part of the patch to the left of
  // the paving.
  const auto besideTheHouse = c.clip(rect(-6, 130, 560, 300));
  grassland(c);
}

void boulder(Canvas& c) {
  c.shadow({0, -54}, 112, 13);
  rock(c, {0, -56}, 190, 122, 3);
  rock(c, {82, -60}, 50, 34, 5);
}

}  // namespace art::house
