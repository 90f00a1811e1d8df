// What stands on the plot at first: a tumbledown shed between two dead trees.
#include "kit/pack.h"
#include "props/buildings.h"
#include "props/materials.h"
#include "props/plants.h"
#include "sites/school/plot.h"

namespace art::school {
namespace {

constexpr Color kOldPlaster = 0xd9cdb4, kOldRoof = 0x8b8fa3, kOldWood = 0xb08a5e, kGloom = 0x4a4350;

void crumblingWalls(Canvas& c) {
  const Shape walls = polygon({{-205, -160}, {205, -160}, {200, 34}, {-196, 46}}, 3);
  c.over([&](Canvas& c) { c.shaded(walls, kOldPlaster); },
         [](Canvas& c) {
           brickWall(c, blob({{-230, -170}, {-90, -170}, {-110, -120}, {-165, -96}, {-220, -50}}), kBrick,
                     {32, 16});
           brickWall(c, blob({{110, 50}, {136, -2}, {180, -14}, {225, -50}, {225, 50}}), kBrick, {32, 16});
           brickWall(c, blob({{70, -170}, {96, -132}, {150, -128}, {176, -170}}), kBrick, {32, 16});
         });
  // The outline follows the bricks because their patches reach past the walls, to -230 where the
  // wall ends at -205, and could cover it.
  c.stroke(walls, darker(kOldPlaster, 0.45));
  c.line({{-30, 40}, {-18, 14}, {-32, 0}, {-22, -16}}, darker(kOldPlaster, 0.4), 3);
  c.line({{190, -120}, {172, -104}, {180, -86}}, darker(kOldPlaster, 0.4), 3);
  boardedUp(c, {-160, -72, 76, 72});
  boardedUp(c, {76, -92, 76, 72});
  c.solid(rect(-44, -160, 82, 126, 4), kGloom, 5, darker(kOldWood, 0.2));
  // The turn lasts to the end of the function, so it tilts the loose door planks and the board
  // across them together. Whatever should stand straight has to be drawn before it.
  const auto askew = c.rotate(9, {-40, -160});
  // The remainder keeps the sign of x, so the planks end unevenly: -40 gives -5 and a length of
  // 122, -18 gives -4 and 120, and 4 gives 4 and 104.
  for (int x : {-40, -18, 4}) plank(c, {x, -158, 22, 112 - x % 7 * 2}, kOldWood);
  plank(c, {-42, -136}, {28, -70}, 14, darker(kOldWood, 0.1));
}

void saggingRoof(Canvas& c) {
  // The chimney is drawn first so that the tiles hide its foot.
  c.place([](Canvas& c) { chimney(c, {-18, 0, 36, 70}); }, {110, 90}, 1, -10);
  tiledRoof(c, polygon({{-228, 38}, {0, 22}, {228, 26}, {168, 128}, {10, 112}, {-160, 140}}, 5), kOldRoof);
  const Shape gap = polygon({{-110, 62}, {-62, 48}, {-20, 64}, {-38, 98}, {-70, 90}, {-96, 108}}, 2);
  c.solid(gap, kGloom, 3);
  {
    // The rafters are longer than the gap and are cut to it. The braces end the clip before the
    // loose plank, which lies on top of the tiles.
    const auto inside = c.clip(gap);
    for (int x : {-86, -52}) plank(c, {x - 6, 40}, {x + 4, 115}, 10, kOldWood);
  }
  plank(c, {50, 56}, {128, 78}, 18, kOldWood);
}

void addPictures(Pack& pack) {
  pack.cut("SV_Obj1.png", {}, ruin);
  // The shed becomes its rubble on the same sprite, so the rubble is cut on the shed's canvas.
  pack.cut("SV_Obj11.png", {}, {492, 364}, ruinRubble);
  pack.cut("SV_Obj2.png", {}, felledTree);
}

const Recipe recipe{"school", addPictures};

}  // namespace

void ruin(Canvas& c) {
  c.shadow({0, -160}, 245, 16);
  // The walls go first: the roof's lower edge hangs over their top, which ends between 34 and 46.
  crumblingWalls(c);
  saggingRoof(c);
  for (int x : {-196, -70, 62, 200}) tuft(c, {x, -164}, 1.8, kGreen);
  // The bits lie at -140 and 150. Their numbers, 4 and 8, are both multiples of four, so both are
  // single bricks.
  for (int n : {1, 2}) fallenBit(c, {-370 + 200 * n + n * n * 30, -164}, n * 4);
}

void fallenBit(Canvas& c, Point centre, int number) {
  // The angle comes from the number alone, so a bit looks the same whenever it is drawn. For
  // numbers from 0 up it stays between -35 and 34 degrees: 1 gives 47 - 35 = 12, and 2 gives 94 %
  // 70 - 35 = -11.
  const auto scope = c.at(centre, 1, number * 47 % 70 - 35);
  // The remainder chooses the kind: brick, piece of brick wall, lump of plaster or roof tiles.
  switch (number % 4) {
    case 0: return brick(c, around({}, 44, 22));
    case 1:
      return brickWall(c, polygon({{-38, -24}, {40, -24}, {40, 6}, {18, 8}, {16, 26}, {-30, 24}}, 3), kBrick,
                       {32, 16});
    case 2: return rock(c, {0, -24}, 74, 50, number, kOldPlaster);
    default:
      return tiledRoof(c, polygon({{-42, -22}, {40, -24}, {30, 24}, {0, 16}, {-34, 26}}, 3), kOldRoof,
                       {26, 18});
  }
}

void ruinRubble(Canvas& c) {
  c.shadow({0, -62}, 235, 15);
  // These two boards are drawn before the heap, which buries their lower ends; the one at the end
  // of the function lies on top.
  plank(c, {-40, -20}, {-128, 74}, 20, kOldWood);
  plank(c, {50, -20}, {120, 66}, 20, kOldWood);
  heap(c, {0, -64}, 430, 112, darker(kOldPlaster, 0.1));
  const Points bits{{-4, 42},   {-66, 14},   {62, 12},  {0, 6},      {-118, -18}, {116, -20},
                    {-44, -30}, {-176, -52}, {36, -34}, {-100, -44}, {164, -44},  {94, -54}};
  int number = 0;
  // The twelve bits are numbered 1 to 12, three of each kind. Their order in the list sets kind
  // and angle, so a bit put in between changes those after it.
  for (Point centre : bits) fallenBit(c, centre, ++number);
  plank(c, {-66, -62}, {30, -54}, 16, kOldWood);
}

// Lying, at 0.7 of its size, the middle is 49 higher than the point.
void felledTree(Canvas& c) { c.place(bareTree, {70, 0}); }

}  // namespace art::school
