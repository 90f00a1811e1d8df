/*
 * Draws the dam from below, and the sand, handle and running water that are laid over it as
 * separate pictures. damView paints the still scene from far to near: the lake, the ground and
 * river bed, the wall and sluice, then the banks and controls. The waterfall, outflow and spray
 * share its coordinates and constants, so each falls into place over the spillway or bed.
 * addPictures cuts them out, the water once for each of its two frames.
 */
#include "sites/bridge/dam.h"

#include "props/animals.h"
#include "props/buildings.h"
#include "props/landscape.h"
#include "props/materials.h"
#include "props/plants.h"
#include "props/river.h"
#include "props/sky.h"
#include "props/street.h"
#include "sites/bridge/valley.h"

namespace art::bridge {
namespace {

constexpr double kCrest = 660, kFoot = 296;
constexpr Point kHandleUp{857, 472}, kHandleDown{881, 415};
constexpr Color kMasonry = 0xd9d6cf;

// The spillway, so much wider than the water on either side.
Shape spillway(double margin) {
  const Points corners{
      {412 - margin, kFoot - 6}, {612 + margin, kFoot - 6}, {584 + margin, 690}, {440 - margin, 690}};
  return polygon(corners);
}

// It ends in a tongue below the screen, which leads the water as it runs in.
Shape riverBed(double margin) {
  // A margin moves the sides outwards but leaves the tongue's tip at y -76. damView uses 12 for
  // the earth and -10 for the speckled middle, and outflow fills 0 between them, so a rim of earth
  // shows round the water.
  const Points edge{{372 - margin, kFoot + 8}, {318 - margin, 220}, {236 - margin, 110},
                    {214 - margin, -20},       {kMiddle, -76},      {810 + margin, -20},
                    {788 + margin, 110},       {706 + margin, 220}, {652 + margin, kFoot + 8}};
  return polygon(curve(edge));
}

void lake(Canvas& c) {
  sky(c, 700);
  hills(c, 706, 46, 4);
  // The water starts at 600, well below the crest at 660, so no gap opens where the wall is drawn
  // over it.
  water(c, rect(kScreen.x, 600, kScreen.w, 108), 2);
  sailingBoat(c, {270, 688}, 0.5);
  swimmingDuck(c, {740, 680}, 0.42, kWhite);
}

void wall(Canvas& c) {
  stoneWall(c, rect(20, kFoot, 984, kCrest - kFoot), kMasonry, {76, 40});
  onBothBanks(c, [](Canvas& c) {
    c.shaded(polygon({{226, kFoot - 6}, {286, kFoot - 6}, {278, kCrest}, {244, kCrest}}, 4),
             lighter(kMasonry, 0.4), 3);
  });
  c.solid(rect(20, kCrest - 12, 984, 24, 5), lighter(kMasonry, 0.5), 3, outlineOf(kMasonry));
}

void sluice(Canvas& c) {
  c.solid(spillway(22), lighter(kMasonry, 0.5), 3.5, outlineOf(kMasonry));
  c.solid(spillway(0), darker(kMasonry, 0.2), 3);
  for (double y = 330; y < 590; y += 44) c.line({430, y}, {594, y}, darker(kMasonry, 0.28), 3);
  c.shaded(rect(438, 596, 148, 104, 4), kBlue, 4);
  for (int y : {630, 664}) c.line({442, y}, {582, y}, darker(kBlue, 0.25), 4);
  stripes(c, rect(440, 598, 144, 16));
  // The posts overlap the gate by 2 on either side and so hide its edges.
  for (int x : {416, 584}) c.shaded(rect(x, 586, 24, 126, 4), kRed, 3.5);
  girder(c, {406, 716}, {618, 716}, 26);
}

// The board on which the handle slides, and the pipe from there to the gate.
void controls(Canvas& c) {
  // The pipe is drawn before the board, which covers its upper end.
  c.tube(Path({860, 520}).to({860, 590}).bend({860, 618}, {832, 618}).to({610, 618}), kSteel, 9, 2.5);
  c.shaded(rect(800, 376, 126, 150, 18), kYellow, 4);
  c.solid(capsule(kHandleUp, kHandleDown, 20), kCharcoal, 3);
  c.solid(rect(818, 416, 14, 30) + polygon({{808, 420}, {842, 420}, {825, 394}}, 2), kWhite, 2.5,
          outlineOf(kYellow));
}

void hillside(Canvas& c) {
  const Shape hill = polygon(curve({{-140, 700}, {-20, 690}, {50, 620}, {78, 470}, {130, 350}, {200, 288}}) +
                             Points{{60, 262}, {-140, 250}});
  lawn(c, hill, 5);
  c.stroke(hill, darker(kGrass, 0.16), 3);
  pineTree(c, {-84, 480}, 0.62);
  c.place(cherryTree, {14, 470});
  floweringBush(c, {100, 292}, 0.7, kWhite);
  flowerBed(c, {-116, 280, 130, 50}, 5, 2, 0.8);
}

void sandHeap(Canvas& c) {
  c.shadow({500, 152}, 235, 16);
  heap(c, {490, 226}, 340, 170, 0xedbd62);
  heap(c, {500, 150}, 440, 170, 0xf6d07c);
}

void handle(Canvas& c) {
  const Point knob = kHandleUp + Point{52, 56};
  c.tube({kHandleUp, knob}, kSilver, 13, 3);
  c.solid(circle(kHandleUp, 11), kSteel, 3);
  c.shaded(circle(knob, 32), kRed, 4);
  c.highlight(arc(knob, 21, 100, 160), 6);
}

}  // namespace

void damView(Canvas& c) {
  lake(c);
  sandGround(c, rect(kScreen.x, 0, kScreen.w, kFoot + 10), 3);
  c.solid(riverBed(12), kEarth, 3);
  speckled(c, riverBed(-10), mix(kEarth, kSand, 0.35), 7);
  wall(c);
  sluice(c);
  onBothBanks(c, hillside);
  controls(c);
  frog(c, {872, 20}, 0.95);
  unsigned seed = 0;
  for (Point p : Points{{-70, 24}, {110, 40}, {960, 22}, {1090, 50}}) rock(c, p, 56, 32, ++seed);
}

void waterfall(Canvas& c, int frame) {
  const Shape sheet = polygon({{408, kFoot - 6}, {616, kFoot - 6}, {582, 702}, {442, 702}});
  c.gradient(sheet, lighter(kWater, 0.35), darker(kWater, 0.08));
  const auto inside = c.clip(sheet);
  // Streaks in a lane are 110 apart and frame 2 lies 55 below frame 1, half that gap, so
  // alternating the two looks like a steady fall. The remainder staggers the lanes: 0, 37, 74,
  // then 1 and so on.
  for (int lane = -3; lane <= 3; ++lane) {
    // Lanes are 27 apart at the foot and about 19 at y 700, so the streaks close in upwards as the
    // sheet does.
    const auto at = [lane](double y) { return Point{kMiddle + lane * (27 - (y - kFoot) * 0.02), y}; };
    for (double y = 740 - 55 * frame + (lane + 3) * 37 % 110; y > kFoot; y -= 110)
      c.highlight({at(y), at(y - 56)}, 7);
  }
  c.fill(rect(430, 686, 164, 20), darker(kWater, 0.45));
}

void outflow(Canvas& c, int frame) {
  const Shape pool = riverBed(0);
  // The frame changes just this argument and not the pool's outline, so the banks keep still.
  water(c, pool, 4 + frame);
  c.stroke(pool, lighter(kWater, 0.7), 5);
}

void spray(Canvas& c, int frame) {
  Random random(frame);
  Shape puffs;
  // The puffs join into one shape with one outline. Their radius is 28 to 40 in the middle and
  // falls to 20 to 32 at either end.
  for (int i = -4; i <= 4; ++i)
    puffs +=
        circle({kMiddle + 31 * i, kFoot + random.between(-10, 14)}, random.between(28, 40) - 2 * std::abs(i));
  c.solid(puffs, kWhite, 3, lighter(kWater, 0.45));
  for (int i = 0; i < 12; ++i)
    c.solid(circle({352 + 29 * i, kFoot + random.between(48, 96)}, random.between(4, 9)), kWhite, 2,
            lighter(kWater));
}

namespace {

// The waterfall and the outflow are placed by a point a tenth down from their tops, and the handle by one a
// tenth in from its bottom left corner.
void addPictures(Pack& pack) {
  pack.screen("BV_BG2.png", damView);
  pack.cut("BV_SandA1.png", {490, 291}, sandHeap);
  // Half of 140 less 56 leaves 14, a tenth of the side, between kHandleUp and the left and bottom
  // edges. Change the size and the offset together.
  pack.cut("BV_Handle.png", kHandleUp + Point{56, 56}, {140, 140}, handle);
  for (int n : {1, 2}) {
    pack.cut(numbered("BV_FlowA%d.png", n), {513, 499}, {220, 430}, nth(waterfall, n));
    pack.cut(numbered("BV_WaterA%d.png", n), {514, 117}, {670, 420}, nth(outflow, n));
    pack.cut(numbered("BV_WaterSmoke%d.png", n), {490, 291}, nth(spray, n));
  }
}

const Recipe recipe{"bridge", addPictures};

}  // namespace
}  // namespace art::bridge
