// The quay, the mill's machinery and the timber frame around it.
#include "kit/pack.h"
#include "props/buildings.h"
#include "props/materials.h"
#include "sites/waterpark/mill.h"

namespace art::waterpark {
namespace {

// The house walls in mill_house.cpp start at 218 too, written as plain numbers, so the two have to
// change together. The quay's slab reaches 220, two above this.
constexpr double kFloor = 218;

struct Cog {
  Point centre;
  double radius;
  int teeth;
  Color color;
};
// The order gives the part numbers, and stand() takes the first as the middle cog. Centres lie
// about 112 apart while the radii add up to 120, so the teeth reach into one another by about 8
// and seem to mesh.
constexpr Cog kCogs[] = {
    {{278, 392}, 74, 14, kRed}, {{190, 322}, 46, 9, kYellow}, {{366, 322}, 46, 9, kTeal}};

void cog(Canvas& c, const Cog& cog) {
  const auto scope = c.at(cog.centre);
  Shape wheel = circle({}, cog.radius - 11);
  // A tooth starts 7 inside the rim, so it fuses with the wheel under one outline, and it ends 1
  // beyond the radius.
  for (int i = 0; i < cog.teeth; ++i)
    wheel += rect(cog.radius - 18, -8, 19, 16, 4).turned(360.0 * i / cog.teeth);
  c.solid(wheel, cog.color, 3.5);
  const double inner = cog.radius * 0.64;
  c.solid(circle({}, inner), darker(cog.color, 0.3), 2.5);
  for (int i = 0; i < 5; ++i)
    c.fill(ellipse({inner * 0.54, 0}, inner * 0.42, inner * 0.22).turned(72 * i + 18),
           lighter(cog.color, 0.55));
  c.solid(circle({}, 9), kSilver, 2.5);
}

// The legs run to the cogs' own centres, so the stand follows when a cog is moved in the table.
void stand(Canvas& c) {
  Shape frame = rect(156, kFloor + 1, 244, 16, 6) + capsule({246, 272}, {310, 272}, 10);
  for (int x : {236, 320}) frame += capsule({x, kFloor + 8}, kCogs[0].centre, 13);
  for (const Cog& cog : {kCogs[1], kCogs[2]}) frame += capsule({cog.centre.x, kFloor + 8}, cog.centre, 13);
  c.solid(frame, kBlue, 3);
  for (const Cog& cog : kCogs) {
    c.solid(circle(cog.centre, 13), kSilver, 3);
    c.fill(circle(cog.centre, 5), kSteel);
  }
}

void backWall(Canvas& c) {
  boardedWall(c, rect(146, kFloor, 280, 306) + rect(14, kFloor, 532, 160), darker(kWood, 0.2), 26);
}

void joists(Canvas& c) {
  // Joists in the wings are 158 high and those in the middle 304, each 2 short of the boards
  // behind them.
  for (int x : {80, 216, 286, 356, 486})
    plank(c, {x - 6, kFloor, 12, x < 140 || x > 430 ? 158 : 304}, darker(kWood, 0.08));
}

// The beams come after the posts and cover their heads: the outer posts end at 378 under a beam
// from 364 to 383, the inner ones at 524 under one from 508 to 528.
void postsAndBeams(Canvas& c) {
  constexpr Color kLarch = 0xedbb78;
  for (int x : {10, 530}) plank(c, {x, kFloor, 20, 160}, kLarch);
  for (int x : {142, 410}) plank(c, {x, kFloor, 20, 306}, kLarch);
  plank(c, {8, 364, 154, 19}, kLarch);
  plank(c, {410, 364, 142, 19}, kLarch);
  plank(c, {142, 508, 288, 20}, kLarch);
}

void braces(Canvas& c) {
  // There are two middles here. The inner posts are centred on 286 and the outer ones on 280, so
  // the lower braces have their feet measured from 280 and their tops from 286.
  for (int side : {-1, 1}) {
    plank(c, {286 + side * 130, 446}, {286 + side * 68, 514}, 16);
    plank(c, {280 + side * 256, kFloor + 12}, {286 + side * 140, 366}, 16);
  }
}

// Used for cutting and by machinePlace alike, so a picture is put back at the point it was cut at.
constexpr Point kMachine[] = {{276, 386}, {277, 385}, {276, 390}, {279, 373}};

void addPictures(Pack& pack) {
  constexpr Point kTimber[] = {{278, 390}, {282, 414}, {278, 387}, {281, 392}};
  pack.cut("V8_Base2.png", {283, 181}, quay);
  for (int n = 1; n <= 4; ++n) {
    pack.cut(numbered("V8_Fan%d.png", n), kMachine[n - 1], nth(machinePart, n));
    pack.cut(numbered("V8_Wood%d.png", n), kTimber[n - 1], nth(timberLayer, n));
  }
  pack.cut("H_W_1.png", {}, [](Canvas& c) { plank(c, around({}, 170, 21)); });
}

const Recipe recipe{"waterpark", addPictures};

}  // namespace

void quay(Canvas& c) {
  stoneWall(c, rect(0, 132, 562, 76, 6), 0xb9c1cc, {51, 25});
  c.solid(rect(-8, 202, 578, 18, 7), lighter(kSilver, 0.5), 3.5, outlineOf(kSilver));
  for (int x = 50; x < 560; x += 58) c.line({x, 205}, {x, 217}, kSilver, 2);
}

void machinePart(Canvas& c, int number) { number == 4 ? stand(c) : cog(c, kCogs[number - 1]); }
Point machinePlace(int number) { return kMachine[number - 1]; }

// Numbers count from 1 and the table from 0. Its order is the depth order, from the back wall to
// the braces.
void timberLayer(Canvas& c, int number) {
  constexpr void (*kLayers[])(Canvas&) = {backWall, joists, postsAndBeams, braces};
  kLayers[number - 1](c);
}

}  // namespace art::waterpark
