// The garden's trees, pots and window boxes.
#include "kit/pack.h"
#include "props/plants.h"
#include "props/street.h"
#include "sites/house/garden.h"

namespace art::house {
namespace {

// A picture that the game centres on one point, of a plant that stands at another.
struct Planted {
  Point centre, foot;
};

// The saplings and the pots are thrown from the truck's bed, whose floor lies this far below the points from
// which they fly: each picture is cut so that the plant stands on that floor as it leaves. A pot lands on its
// spot as it flew, so each pot in its place stands as far below the point.
constexpr Point kSaplingFoot{0, -66}, kPotFoot{0, -35};

// The saplings come down high above the ground behind the wall, where they stand: each stands below the point
// at which it lands, as large as it flew, the first a little to the left of it, clear of the drainpipe and
// the house, which would cover it. They land 427 and 434 above where they leave, with their feet 88 and 81
// below the top of the screen: a sapling is low and wide, so that it comes down with all but the top of its
// crown in sight.
constexpr Planted kTrees[]{{{454, 746}, {404, 436}}, {{1115, 753}, {1115, 436}}};
constexpr double kSapling = 0.66;
constexpr Planted kSunflowers[]{{{1140, 371}, Point{1140, 371} + kPotFoot},
                                {{-81, 462}, Point{-81, 462} + kPotFoot}};
constexpr Planted kTopiary{{1072, 272}, Point{1072, 272} + kPotFoot};
constexpr Point kHousePots[]{{967, 207}, {947, 284}, {952, 443}, {707, 472}};

// A young apple tree, low and wide.
void sapling(Canvas& c, Point foot) {
  lowTree(c, foot, kSapling, kLeaf);
  const auto scope = c.at(foot, kSapling);
  for (Point p : Points{{18, 122}, {-24, 106}, {-58, 70}, {4, 64}, {56, 80}}) {
    c.fill(circle(p, 8.5), kRed);
    c.fill(circle(p + Point{-2.5, 2.5}, 2.4), lighter(kRed, 0.6));
  }
}

Drawing standingTree(int number) {
  return [=](Canvas& c) {
    const Point foot = kTrees[number - 1].foot;
    c.shadow(foot + Point{0, 2}, 32, 6);
    sapling(c, foot);
  };
}

// Without a shadow, so that a pot in its place is the pot that flew there.
Drawing standing(void (*plant)(Canvas&, Point), Point foot) {
  return [=](Canvas& c) { plant(c, foot); };
}

void windowBox(Canvas& c, Point centre, double width, Color bloom) {
  const Box box = around(centre, width, 22);
  hedge(c, {box.x + 2, box.top() - 8, box.w - 4, 24});
  int count = 0;
  for (double x = box.x + 13; x < box.right() - 6; x += 18) {
    const bool high = ++count % 2;
    blossom(c, {x, box.top() + (high ? 16 : 8)}, 9.5, high ? bloom : kWhite);
  }
  c.shaded(polygon({box.at(0.04, 0), box.at(0.96, 0), box.at(1, 1), box.at(0, 1)}, 4), kBrick, 3);
  c.highlight({box.at(0.1, 0.68), box.at(0.35, 0.68)}, 3);
}

void addPictures(Pack& pack) {
  for (int i = 0; i < 2; ++i) {
    pack.cut(numbered("HV_BckTree%d.png", i + 1), kTrees[i].centre, standingTree(i + 1));
    pack.cut(numbered("HV_FPot%d.png", i + 1), kSunflowers[i].centre,
             standing(sunflowerPot, kSunflowers[i].foot));
  }
  pack.cut("HV_HousePot.png", kTopiary.centre, standing(topiary, kTopiary.foot));
  pack.cut("UBckTree.png", {}, thrownPlant(1));
  pack.cut("HV_UFPot.png", {}, thrownPlant(2));
  pack.cut("HV_Pot.png", {}, thrownPlant(3));
  for (int n = 1; n <= 4; ++n) {
    pack.cut(numbered("HV_HousePot%d.png", n), {}, nth(housePot, n));
    pack.cut(numbered("HV_THousePot%d.png", n), {}, nth(thrownHousePot, n));
  }
}

const Recipe recipe{"house", addPictures};

}  // namespace

void gardenTree(Canvas& c, int number, Point foot, double scale) {
  if (number == 2) return appleTree(c, foot, scale);
  roundTree(c, foot, scale);
  const auto scope = c.at(foot, scale);
  for (Point p :
       Points{{14, 172}, {-20, 158}, {24, 142}, {-8, 126}, {-52, 116}, {-30, 92}, {12, 96}, {52, 112}})
    blossom(c, p, 8, lighter(kPink, 0.3));
}

void sunflowerPot(Canvas& c, Point foot) {
  const auto scope = c.at(foot);
  c.line({0, 36}, {0, 96}, kGreen, 5);
  for (int side : {-1, 1})
    c.solid(ellipse({14 * side, 60}, 15, 7).turned(25 * side, {14 * side, 60}), kLeaf, 2);
  c.solid(star({0, 98}, 29, 17, 12, 3), kYellow, 2);
  c.solid(circle({0, 98}, 13), kBark, 2);
  for (int side : {-1, 1}) c.fill(circle({4.5 * side, 101}, 2), kCream);
  c.line(arc({0, 98}, 7, 215, 325), kCream, 1.8);
  pot(c, {}, 1, kBlue);
}

void topiary(Canvas& c, Point foot) {
  const auto scope = c.at(foot);
  c.tube({{0, 36}, {0, 80}}, kBark, 5, 2);
  c.shaded(circle({0, 96}, 31), kLeaf, 2.5);
  for (Point p : Points{{-14, 104}, {10, 112}, {15, 90}, {-6, 84}}) c.solid(circle(p, 5), kOrange, 1.5);
  pot(c, {}, 1.05, kPurple);
}

void housePot(Canvas& c, int number) {
  switch (number) {
    case 1: return flowerPot(c, {24, -52}, 1.1, kPurple);
    case 2: return windowBox(c, {-12, -7}, 122, kRed);
    case 3: return windowBox(c, {-17, 2}, 122, kPurple);
    default: return windowBox(c, {-1, -4}, 102, kYellow);
  }
}

Drawing thrownPlant(int number) {
  switch (number) {
    case 1: return [](Canvas& c) { sapling(c, kSaplingFoot); };
    case 2: return [](Canvas& c) { sunflowerPot(c, kPotFoot); };
    default: return [](Canvas& c) { topiary(c, kPotFoot); };
  }
}

void thrownHousePot(Canvas& c, int number) { c.place(nth(housePot, number), {}, 1, 90); }

void backTrees(Canvas& c) {
  for (int number : {1, 2}) standingTree(number)(c);
}

void plants(Canvas& c) {
  for (const Planted& sunflower : kSunflowers) standing(sunflowerPot, sunflower.foot)(c);
  standing(topiary, kTopiary.foot)(c);
}

void housePots(Canvas& c) {
  for (int n = 1; n <= 4; ++n) c.place(nth(housePot, n), kHousePots[n - 1]);
}

}  // namespace art::house
