/*
 * Describes as a table which pictures stand on the site in which steps, where they stand and how
 * they start. The step functions look these sprites up by picture name and bring them into view,
 * so a name or range changed here must still suit the step that asks for it. Small functions
 * adjust a sprite to the step number where the table's fixed place is not enough: they lower it,
 * clear it away or mirror it. The helper for the pile places serves holes and piles alike, which
 * keeps them lined up.
 */
#include "scenes/school/steps.h"

namespace lf::school {
namespace {

using enum Start;

// Its x is also the axis about which the things in the yard are mirrored.
constexpr Vec2 kSchool{493, 474};

// Four in the front row and then six in the back row, each from right to left.
Places holeSpots(int above = 0) {
  // The order is a numbering: drivePillars takes the hole at index number - 1 for a pile, and
  // drillPillarHoles matches its stops to the holes in this order.
  Places spots{{845, 313}, {702, 309}, {268, 308}, {132, 310}, {806, 375},
               {690, 376}, {553, 375}, {418, 373}, {291, 375}, {174, 376}};
  // Lifts a whole row of pictures over the holes: with 957, the first pile waits at a height of
  // 313 + 957 = 1270.
  for (Vec2& spot : spots) spot += {0, above};
  return spots;
}

// The site drops by 100 once the frame is up, to make room for the roof.
void dropping(Sprite& sprite, int step) {
  // Step 11 raises the frame, so the lower position holds from step 12 on: "SV_SSchool.png" goes
  // from 574 to 474, the height of the other school pictures. The shift is relative to the present
  // position, so it must be applied just once to a newly placed sprite.
  if (step >= 12) sprite.setPosition(sprite.position() - Vec2{0, 100});
}

// A row of the table names one adjusting function, so this one joins the two that the levelled
// ground needs.
void underTheSlab(Sprite& ground, int step) {
  dropping(ground, step);
  clearAfter(14)(ground, step);
}

// What stands to the right of the path mirrors what stands to its left.
void facingThePath(Sprite& sprite, int) { sprite.setFlippedX(sprite.position().x > kSchool.x); }

}  // namespace

// The table is built on the first call and shared from then on. The start state concerns the first
// step of a range: "SV_Hall3.png" begins clear in step 6, where flattenSand fades it in.
const SceneryTable& scenery() {
  // clang-format off
  static const SceneryTable kTable{
      {"V4_BG.png",         {512, 384},     {1, 2}},
      {"PV_BG.png",         {512, 384},     {3, 18}},
      {"GrassRollA1.png",   {522, 240},     3,        Hidden},
      {"GrassRollA18.png",  {522, 240},     {4, 15},  Shown,  dropping},
      {"SV_BckWall.png",    {510, 454},     {15, 18}, Clear},

      {"SV_Hall1.png",      {kFoundation},  {6, 18},  Shown,  clearAfter(6)},
      {"SV_Sand.png",       {kFoundation},  {6, 18},  Shown,  clearAfter(6)},
      {"SV_Hall2.png",      {kFoundation},  {6, 18},  Shown,  clearAfter(6)},
      {"SV_Hall3.png",      {kFoundation},  {6, 18},  Clear,  underTheSlab},
      {"SV_SandHall.png",   holeSpots(),    {7, 8},   Clear},
      {"SV_Wood1.png",      {kFoundation},  {9, 10},  Clear},
      {"SV_PillerH%d.png",  holeSpots(),    {8, 10},  Hidden},
      pillarRow("SV_Piller%d.png", holeSpots(957), 8),
      pillarRow("SV_Piller%dA1.png", holeSpots(2), {9, 10}),
      {"SV_Road.png",       {kFoundation},  {9, 10},  Clear},
      {"SV_RCC.png",        {kFoundation},  10,       Clear},
      {"SV_RCCColor.png",   {kFoundation},  {10, 18}, Clear,  dropping},
      {"SV_Wood2.png",      {kFoundation},  {9, 10},  Clear},

      {"SV_SchoolB.png",    {kSchool},      {13, 18}, Clear},
      {"SV_SSchool.png",    {493, 574},     {11, 18}, Clear,  dropping},
      {"SV_SchoolU.png",    {kSchool},      13,       Clear},
      {"SV_SchoolU2.png",   {kSchool},      {13, 14}, Clear},
      {"SV_SchoolU3.png",   {kSchool},      {14, 18}, Clear},
      {"SV_SchoolWood.png", {kSchool},      {13, 18}, Clear},
      {"SV_Window1.png",    {{154, 455}, {219, 455}, {154, 289}, {219, 289},
                             {765, 452}, {832, 452}, {765, 289}, {832, 289}}, {13, 18}, Hidden},
      {"SV_Window2.png",    {{339, 450}, {339, 299}, {647, 453}, {647, 299}}, {13, 18}, Hidden},
      {"SV_Window3.png",    {{447, 472}, {540, 472}},                         {13, 18}, Hidden},
      {"SV_Window4.png",    {491, 304},     {13, 18}, Hidden},
      {"SV_SchoolRoof.png", {kSchool},      {12, 18}, Hidden},

      {"SV_Road2.png",      {502, 103},                 {16, 18}, Clear},
      {"SV_Pot2.png",       {{343, 220}, {630, 218}},   {16, 18}, Hidden, facingThePath},
      {"SV_Pot1.png",       {{186, 189}, {796, 190}},   {16, 18}, Hidden, facingThePath},
      {"SV_Pot5.png",       {{-29, 506}, {1055, 504}},  {16, 18}, Hidden, facingThePath},
      {"SV_Pot4.png",       {{-86, 316}, {1110, 329}},  {16, 18}, Hidden, facingThePath},
      {"SV_Pot3.png",       {{-119, 235}, {1146, 251}}, {16, 18}, Hidden, facingThePath},
      {"SV_Bench.png",      {{36, 355}, {-23, 285}, {-79, 208},
                             {952, 361}, {1010, 291}, {1067, 208}}, {17, 18}, Hidden, facingThePath},
  };
  // clang-format on
  return kTable;
}

}  // namespace lf::school
