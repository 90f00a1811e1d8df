// The river's course, which widens from the top of the screen to the bottom.
#include <cmath>

#include "props/animals.h"
#include "props/buildings.h"
#include "props/landscape.h"
#include "props/materials.h"
#include "props/plants.h"
#include "props/river.h"
#include "props/street.h"
#include "sites/bridge/footings.h"
#include "sites/bridge/valley.h"

namespace art::bridge {
namespace {

constexpr Color kMud = 0xcf9f66, kCement = 0xc2c9d0, kDampCement = 0x93a7b5;
constexpr double kBottom = -12, kTop = 780;

// A point of the left slope, from its rim (0) down to the bed (1).
Point onSlope(double down, double y) { return {134 + 0.34 * y + down * (105 - 0.075 * y), y}; }

Points slopeLine(double down, double wobble = 0) {
  Points line;
  for (double y = kBottom; y <= kTop; y += 12)
    line.push_back(onSlope(down, y) +
                   Point{wobble * (std::sin(y / 37 + down * 5) + std::sin(y / 17) / 3), 0});
  return line;
}

// All that lies between the two slopes at that depth.
Shape below(double down, double wobble = 0) {
  Points outline = slopeLine(down, wobble);
  for (int i = int(outline.size()) - 1; i >= 0; --i)
    outline.push_back({2 * kMiddle - outline[i].x, outline[i].y});
  return polygon(outline);
}

void crack(Canvas& c, Point at, double size) {
  const auto scope = c.at(at, size);
  c.line({{-30, 2}, {-14, -3}, {0, 3}, {15, -2}, {31, 4}}, darker(kMud, 0.2), 2.5);
  c.line({{-7, 14}, {0, 3}, {-3, -5}, {6, -13}}, darker(kMud, 0.2), 2.5);
}

// What is left of the river, and the frog who is waiting for the rest.
void trickle(Canvas& c) {
  const Points course =
      curve({{516, 790}, {498, 700}, {528, 600}, {490, 480}, {540, 350}, {478, 210}, {520, 100}, {560, -20}});
  Shape stream = ellipse({516, 88}, 86, 24) + ellipse({524, 604}, 32, 11);
  for (size_t i = 0; i + 1 < course.size(); ++i)
    stream += capsule(course[i], course[i + 1], 26 - course[i].y / 46);
  c.solid(stream, lighter(kWater, 0.3), 2.5, darker(kWater, 0.15));
  c.highlight(wave({500, 90}, {560, 90}, 2, 3), 3);
  frog(c, {440, 84}, 0.95);
}

void siteHut(Canvas& c, Point foot) {
  const auto scope = c.at(foot);
  c.shadow({}, 105, 10);
  boardedWall(c, rect(-84, 0, 168, 96), kYellow, 19);
  c.solid(rect(-94, 92, 188, 16, 7), kRed, 3);
  door(c, {-64, 1, 44, 74});
  window(c, {4, 32, 58, 44});
}

// The builders' camp, clear of where the vehicles drive. The ends show only while the view is panned.
void camp(Canvas& c) {
  const auto standing = [&c](auto draw, Point foot, double scale) {
    c.shadow(foot, 46 * scale, 9 * scale);
    draw(c, foot, scale);
  };
  for (Point foot : Points{{-420, 640}, {-330, 600}, {150, 660}, {880, 670}, {1350, 610}, {1440, 650}})
    standing(pineTree, foot, 0.72);
  for (Point foot : Points{{-200, 690}, {265, 700}, {755, 690}, {1230, 690}}) standing(bush, foot, 0.7);
  for (Point foot : Points{{-400, 16}, {-220, 10}, {1240, 12}, {1420, 18}, {262, 570}, {770, 570}})
    standing(cone, foot, 0.7);
  siteHut(c, {1040, 600});
  barrier(c, {-130, 550}, 0.7);
  barrel(c, {1190, 570}, 0.7);
  barrel(c, {1238, 560}, 0.7, kOrange);
  standing(stump, {70, 580}, 0.8);
}

}  // namespace

void dryChannel(Canvas& c) {
  c.solid(below(0, 5), kEarth, 3);
  c.fill(below(0.55, 5), darker(kEarth, 0.09));
  const Shape bed = below(1, 6);
  speckled(c, bed, kMud, 2);
  c.stroke(bed, darker(kEarth, 0.22), 3);
  onBothBanks(c, [](Canvas& c) {
    for (double y = 30; y < 760; y += 66)
      c.line(onSlope(0.16, y), onSlope(0.45, y - 9), darker(kEarth, 0.18), 3);
  });
  for (Point p :
       Points{{340, 60}, {690, 130}, {580, 210}, {600, 380}, {430, 430}, {460, 550}, {550, 720}, {650, 24}})
    crack(c, p, 1.25 - p.y / 1200);
  trickle(c);
  unsigned seed = 0;
  for (Point p : Points{{725, 40}, {395, 330}, {590, 490}, {462, 600}}) rock(c, p, 34, 20, ++seed);
}

// The slopes darken towards the bed, where a little water lies, so that it does not pass for a road.
void lining(Canvas& c) {
  c.solid(below(-0.16), lighter(kCement, 0.65), 3, darker(kCement, 0.35));
  c.solid(below(0.04), kCement, 2.5, darker(kCement, 0.3));
  c.fill(below(0.52), darker(kCement, 0.12));
  c.fill(below(1), darker(kDampCement, 0.1));
  speckled(c, below(1.25), kDampCement, 5);
  c.stroke(below(1), darker(kCement, 0.4), 3);
  onBothBanks(c, [](Canvas& c) {
    c.line(slopeLine(0.52), darker(kCement, 0.24), 2);
    for (double y = 40, gap = 78; y < kTop; y += gap, gap -= 3.6)
      c.line({onSlope(-0.16, y), onSlope(0.04, y), onSlope(1, y - 30)}, darker(kCement, 0.28), 2);
  });
  trickle(c);
}

// It is drawn over the blocks, so it leaves room for them.
void river(Canvas& c) {
  const Shape surface = below(0.26, 2);
  const auto round = c.clip(rect(kScreen) - blockOutline() - onRightBank(blockOutline()));
  water(c, surface, 3);
  c.stroke(surface, lighter(kWater, 0.7), 5);
  c.fill(polygon(arc({kMiddle, 96}, 250, 64, 0, 180) + Points{{262, 240}, {762, 240}}),
         alpha(0x14507a, 0.22));
  waterLily(c, {292, 30}, 40);
  frog(c, {304, 26}, 0.8);
  waterLily(c, {738, 48}, 25);
  waterLily(c, {590, 600}, 18);
  sailingBoat(c, {490, 520}, 0.85);
  swimmingDuck(c, {590, 62}, 1, kWhite);
  for (Point p : Points{{512, 72}, {456, 56}, {400, 70}}) swimmingDuck(c, p, 0.55, kYellow);
}

namespace {

void addPictures(Pack& pack) {
  pack.cut("BG_UpLayer.png", kCentre, {1960, 768}, [](Canvas& c) {
    dryChannel(c);
    camp(c);
  });
  pack.cut("BV_RCement.png", kCentre, {810, 768}, lining);
  // Placed at (516, 673) by a point a tenth down from its top.
  pack.cut("BV_MWater.png", {516, 293}, {730, 950}, river);
}

const Recipe recipe{"bridge", addPictures};

}  // namespace
}  // namespace art::bridge
