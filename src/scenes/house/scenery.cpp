/*
 * Lists the sprites of the house site by step. A row holds a picture, its place or places, the
 * step or inclusive range of steps it is there for and, where needed, a start state and a hook
 * that adjusts the sprite to the step. Small helpers work out the rows of holes and pillars, and
 * one hook moves the finished house aside. The step functions look these sprites up by file name,
 * so a renamed row must be renamed there as well.
 */
#include "scenes/house/steps.h"

namespace lf::house {
namespace {

using enum Start;

// The front row and then the back row, each from right to left.
Places twoRows(std::initializer_list<int> columns, int front, int back) {
  std::vector<Vec2> places;
  // The rows are the outer loop, so the first half of the result is the front row. With columns
  // 1052, 907, 766, 647 and rows 256 and 362, place 0 is (1052, 256) and place 4 is (1052, 362).
  for (int y : {front, back}) {
    for (int x : columns) places.emplace_back(x, y);
  }
  return places;
}

// The back row lies 106 above the front one, so moving the front moves both: 256 gives rows at 256
// and 362, and the 236 of step 10 gives 236 and 342.
Scenery sandHoles(int front, Steps steps) {
  return {"HV_SandHall.png", twoRows({1052, 907, 766, 647}, front, front + 106), steps};
}

// The rows are 108 apart here, and the columns differ from those of the holes by up to 2. The
// front of 1238 in step 8 is exactly 900 above the 338 of step 9, so the pillars start high over
// their holes. In step 10 they sink by 20, just as the holes do.
Scenery pillars(const char* picture, int front, Steps steps) {
  return pillarRow(picture, twoRows({1053, 908, 765, 645}, front, front + 108), steps);
}

// The house moves to the left to make room for the garden.
void shifting(Sprite& sprite, int step) {
  // Step 19 has to be tested first, since it would also pass the test for 17. The roof at x = 845
  // stands at 775 in steps 17 and 18 and at 780 in 19 and 20, the same 5 to the right that
  // HV_HouseDown.png makes between its two rows. The shift is taken from the current position, so
  // a second call on the same sprite would move it twice.
  sprite.setPosition(sprite.position() - Vec2{step >= 19 ? 65 : step >= 17 ? 70 : 0, 0});
}

}  // namespace

// Built on the first call and kept, so the reference stays valid. The start state applies to the
// first step of a row's range: HV_HallSand.png is clear in step 5, where the tipper brings it, and
// plainly visible in step 6. A picture gets several rows when its place, its start or its position
// in the list changes, as HV_Hall4.png does, which comes after the holes in step 7 and before them
// in step 8.
const SceneryTable& scenery() {
  // clang-format off
  static const SceneryTable kTable{
      {"V4_BG.png",             {512, 384},  {1, 20}},
      {"GrassRollA1.png",       {522, 240},  3,        Hidden},
      {"V4BG2.png",             {522, 240},  {4, 17}},

      {"HV_Hall1.png",          {861, 290},  4,        Clear},
      {"HV_Hall3.png",          {861, 290},  {5, 9}},
      {"HV_Hall4.png",          {861, 290},  {4, 6},   Clear},
      {"HV_Hall4.png",          {861, 290},  8},
      {"HV_HallSand.png",       {845, 303},  {5, 6},   Clear},
      {"HV_SandPush.png",       {845, 303},  {6, 9},   Clear},
      {"HV_SandPush.png",       {845, 253},  10},
      {"HV_SandHall.png",       {{1052, 256}, {922, 256}, {771, 255}, {647, 256},
                                 {1022, 362}, {892, 362}, {771, 362}, {647, 362}}, 7, Clear},
      {"HV_Hall4.png",          {861, 290},  7},
      sandHoles(256, {8, 9}),
      sandHoles(236, 10),
      {"HV_Wood1.png",          {846, 381},  10},
      {"HV_Road%d.png",         {{846, 372}, {843, 277}, {993, 295}, {838, 295}, {708, 295}, {845, 208}}, 10},
      {"HV_Rcc2.png",           {845, 295},  {10, 11}, Clear},
      pillars("HV_Piller%d.png", 1238, 8),
      pillars("HV_Piller%dA2.png", 338, 9),
      pillars("HV_Piller%dA2.png", 318, {10, 11}),
      {"HV_Wood2.png",          {1103, 275}, 10},
      {"HV_Wood3.png",          {588, 280},  10},
      {"HV_Wood4.png",          {845, 179},  10},

      {"HV_BackWall.png",       {511, 471},  {17, 20}, Clear},
      {"HV_BckTree%d.png",      {{454, 746}, {1115, 753}}, {18, 20}, Hidden},
      {"HV_HouseDown.png",      {765, 214},  {17, 18}, Clear},
      {"HV_HouseDown.png",      {770, 214},  {19, 20}},

      {"HV_StoneLayer.png",     {845, 290},  {11, 20}, Clear,  shifting},
      {"HV_HouseBaseBck.png",   {842, 464},  {14, 15}, Clear},
      {"HV_SHouse.png",         {843, 498},  {12, 14}, Clear},
      {"HV_HouseBase.png",      {842, 464},  {14, 15}, Clear},
      {"HV_HouseWoodBase.png",  {842, 464},  {15, 16}, Clear},
      {"HV_HouseWoodBase2.png", {842, 464},  {16, 20}, Clear,  shifting},
      {"HV_HouseStrip.png",     {842, 464},  {14, 20}, Clear,  shifting},
      {"HV_Gate1.png",          {771, 310},  {14, 20}, Hidden, shifting},
      {"HV_Gate2.png",          {770, 558},  {14, 20}, Hidden, shifting},
      {"HV_Gate3.png",          {598, 493},  {14, 20}, Hidden, shifting},
      {"HV_Gate31.png",         {598, 347},  {14, 20}, Hidden, shifting},
      {"HV_Gate4.png",          {1015, 495}, {14, 20}, Hidden, shifting},
      {"HV_Gate41.png",         {1013, 344}, {14, 20}, Hidden, shifting},
      {"HV_Pipe.png",           {543, 393},  {12, 20}, Hidden, shifting},
      {"HV_HouseRoof.png",      {845, 674},  {13, 20}, Hidden, shifting},

      {"HV_FPot%d.png",         {{1140, 371}, {-81, 462}}, {18, 20}, Hidden},
      {"HV_HousePot.png",       {1072, 272}, {18, 20}, Hidden},
      {"HV_Umbrella.png",       {99, 520},   {19, 20}, Hidden},
      {"HV_Chair%d.png",        {{36, 438}, {387, 431}}, {19, 20}, Hidden},
      {"HV_Table.png",          {263, 418},  {19, 20}, Hidden},
      {"HV_Pool.png",           {60, 233},   {19, 20}, Clear},
      {"HV_HousePot%d.png",     {{967, 207}, {947, 284}, {952, 443}, {707, 472}}, 20, Hidden},
  };
  // clang-format on
  return kTable;
}

// The rows start at step 19, so earlier steps get nothing from here. The two leaves of the gate
// are one picture, mirrored on the right, and come in step 20 only. The tree needs a row for each
// step, because a single row for 19 and 20 would be clear in 19 alone.
const SceneryTable& frontWall() {
  // clang-format off
  static const SceneryTable kTable{
      {"HV_Gate.png",           {641, 89},   20,       Clear},
      {"HV_FrntWall1.png",      {221, 73},   {19, 20}, Clear},
      {"HV_FrntWall1Up.png",    {219, 134},  {19, 20}, Clear},
      {"HV_FrntWall1Side.png",  {576, 84},   {19, 20}, Clear},
      {"HV_FrntWallMop.png",    {568, 203},  {19, 20}, Clear},
      {"HV_Gate.png",           {836, 89},   20,       Clear, flipped},
      {"HV_FrntWall2.png",      {1048, 74},  {19, 20}, Clear},
      {"HV_FrntWall2Up.png",    {1048, 122}, {19, 20}, Clear},
      {"HV_FrntWall1Side.png",  {943, 77},   {19, 20}, Clear},
      {"HV_FrntWallMop.png",    {933, 196},  {19, 20}, Clear},
      {"HV_FrntWall2Tree.png",  {1092, 66},  19,       Clear},
      {"HV_FrntWall2Tree.png",  {1092, 66},  20,       Clear},  // stays clear: this step does not fade it in
  };
  // clang-format on
  return kTable;
}

}  // namespace lf::house
