/*
 * Holds the tables that say which picture stands where, in which steps and in what state it
 * starts. One number names a single step, a pair the first and the last. The state has to suit the
 * action that brings a picture in: V9_RoadSand.png starts Clear because pourRoad fades it in,
 * V9_Chimni2.png starts Hidden because collapse reveals it. Each table is built at the first call
 * and shared from then on.
 */
#include "scenes/town/steps.h"

namespace lf::town {
namespace {

using enum Start;

// Only the height grows, by a quarter; the number passed in is not used.
void stretched(Sprite& sprite, int) { sprite.setScale({1, 1.25}); }

// The front row and then the back row, each from right to left.
Scenery pillars(const char* picture, int lift, Steps steps) {
  // `lift` raises both rows alike: with 900 the first pillar waits at 366 + 900 = 1266, with 0 it
  // stands at 366.
  std::vector<Vec2> places;
  // The order is that of the HV_SandHall.png places in foundation(), 848 first and 128 fifth, so a
  // pillar and its hole have the same index. Change both together.
  for (int x : {848, 666, 470, 292, 128}) places.emplace_back(x, 366 + lift);
  for (int x : {828, 656, 467, 307, 172}) places.emplace_back(x, 433 + lift);
  return pillarRow(picture, places, steps);
}

}  // namespace

// Where the name has a %d, each place takes the next number: five places make V9_Obj1.png to
// V9_Obj5.png, and kHouse four times over makes four window layers on one spot. V9_Hall1.png has
// two rows that share no step, 4 and then 6 to 16, so a search by name meets only one of them.
const SceneryTable& scenery() {
  // clang-format off
  static const SceneryTable kTable{
      {"V9_BG.png",           {512, 384}, {1, 22}},

      {"V9_Road1.png",        {512, 275}, 1},
      {"V9_Road2.png",        {512, 275}, 2},
      {"V9_BckTree.png",      {{916, 344}, {127, 343}}, {1, 2}},
      {"V9_Chimni1.png",      {314, 569}, 1},
      {"V9_Chimni2.png",      {311, 359}, {1, 2},   Hidden},
      {"V9_Chimni3.png",      {471, 369}, {1, 2},   Hidden},
      {"V9_FactoryP%d.png",   {{321, 402}, {767, 367}}, 1},
      {"V9_Factory1.png",     {538, 451}, 1},
      {"V9_Factory2.png",     {538, 325}, 2},
      {"V9_Tree.png",         {67, 286},  {1, 2}},

      {"GrassRollA1.png",     {522, 240}, 3,        Hidden},
      {"GrassRollA18.png",    {522, 240}, {4, 16}},
      {"V9_Hall1.png",        {512, 315}, 4,        Clear},
      {"V9_Hall3.png",        {512, 315}, {5, 16}},
      {"V9_Sand.png",         {500, 328}, {5, 6},   Clear},
      {"V9_Hall4.png",        {512, 315}, {4, 6},   Clear},
      {"V9_Hall1.png",        {512, 315}, {6, 16},  Clear},

      {"V9_Tree2.png",        {{-71, 494}, {57, 501}, {960, 505}, {1098, 504}}, 22, Hidden},
      {"V9_BTree.png",        {{-19, 327}, {1033, 321}}, 22, Hidden},
      {"V9_RoadSand.png",     {506, 183}, {18, 22}, Clear},
      {"V9_Road1N.png",       {506, 183}, {19, 22}, Clear},
      {"V9_Road2N.png",       {506, 183}, {20, 22}, Clear},
      {"V9_Divider1.png",     {502, 247}, {17, 22}, Clear},

      {"V9_Rcc2.png",         kSlab,      {11, 22}, Shown, stretched},
      {"V9_SHouse.png",       kHouse,     {11, 22}, Clear},
      {"V9_HouseWall.png",    kHouse,     {12, 22}, Clear},
      {"V9_HouseWall2.png",   kHouse,     {13, 22}, Clear},
      {"V9_HouseWall3.png",   kHouse,     {14, 22}, Clear},
      {"V9_HouseWallU.png",   kHouse,     {12, 22}, Clear},
      {"V9_Window%d.png",     std::vector(4, kHouse), {13, 22}, Hidden},
      {"V9_Ladder.png",       {627, 245}, {13, 22}, Clear},
      {"V9_TitleBoard.png",   kHouse,     {15, 22}, Hidden},

      {"V9_DividerStone.png", {{-46, 216}, {84, 216}, {193, 216}, {314, 216},
                               {414, 216}, {897, 216}, {1028, 216}, {1121, 216}}, {17, 22}, Clear},
      {"V9_Pot.png",          {{137, 270}, {871, 265}}, 22, Hidden},
      {"V9_Obj%d.png",        {{403, 468}, {907, 537}, {147, 538}, {259, 265}, {403, 406}}, {21, 22}, Hidden},
      {"V9_Lamp.png",         {{-109, 342}, {-48, 342}, {8, 342}, {1032, 342}, {1118, 342}}, 22, Hidden},
      {"V9_Cellobstacle.png", {{432, 237}, {817, 237}}, 22, Hidden},
  };
  // clang-format on
  return kTable;
}

// The pillars hang 900 too high in step 8 and stand in place, with other pictures, in 9 and 10.
// The slab V9_Rcc2.png is here for step 10 alone; from 11 on scenery() has it with the same place
// and stretch, so the two ranges must not overlap.
const SceneryTable& foundation() {
  // clang-format off
  static const SceneryTable kTable{
      {"HV_SandHall.png",     {{848, 285}, {666, 285}, {471, 285}, {293, 285}, {128, 285},
                               {828, 352}, {655, 352}, {468, 352}, {308, 352}, {170, 352}}, {7, 10}, Clear},
      {"V9_Wood1.png",        kSlab,      {9, 10},  Clear, stretched},
      pillars("HV_Piller%d.png", 900, 8),
      pillars("HV_Piller%dA2.png", 0, {9, 10}),
      {"V9_Road.png",         kRodGrid,   {9, 10},  Clear, stretched},
      {"V9_Rcc2.png",         kSlab,      10,       Clear, stretched},
      {"V9_Wood2.png",        kSlab,      {9, 10},  Clear, stretched},
  };
  // clang-format on
  return kTable;
}

// A table of its own, because most street steps add it only after their vehicle, to have it drawn
// in front.
const SceneryTable& nearDivider() {
  static const SceneryTable kTable{{"V9_Divider2.png", {500, 52}, {17, 22}, Clear}};
  return kTable;
}

}  // namespace lf::town
