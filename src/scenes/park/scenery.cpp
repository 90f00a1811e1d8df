/*
 * Lists the sprites of the park by step, with hooks that set up the trees and the bench as they
 * are placed. Where a step changes a picture for good, one row ends and the row with the new
 * picture begins in the next step.
 */
#include "app/sprite_helper.h"
#include "scenes/park/steps.h"

namespace lf::park {
namespace {

using enum Start;

// An old tree turns about its foot; step 2 finds it felled.
void rooted(Sprite& tree, int step) {
  // demolish turns each tree by -90 about this anchor. Step 2 needs the same anchor and angle, or
  // the felled trees would jump between the steps.
  tree.setAnchor({0.6, 0.1});
  tree.setRotation(step == 2 ? -90 : 0);
}

// The extra sprite uses the bench's own file and middle. The step plays no part, so the bench is
// doubled in all its steps, 10 to 17.
void doubled(Sprite& bench, int) { SH.GetSprite(&bench, 1, bench.file(), SH.GetMid(&bench), -1); }

}  // namespace

// A start state counts for the first step of a row, and clearAfter for the steps after the one it
// names. The sand piles are clear when step 5 begins, visible in 6 and 7, and clear again from 8
// on, once rollPath has faded them.
const SceneryTable& scenery() {
  // clang-format off
  static const SceneryTable kTable{
      {"PV_BG.png",            {512, 384},  {1, 17}},
      {"PV_BackWall.png",      {508, 492},  {9, 17},  Clear},
      {"PV_BGUp.png",          {577, 282},  {1, 17},  Shown, clearAfter(8)},

      {"PV_ORalling.png",      {503, 502},  1},
      {"PV_ORallingBreak.png", {501, 470},  2},
      {"PV_BreakTree.png",     {778, 396},  {1, 2}},
      {"PV_Tree33.png",        {803, 390},  {1, 2},   Shown, rooted},
      {"PV_OHouse.png",        {582, 502},  1},
      {"PV_OHouseBreak.png",   {641, 381},  2},
      {"PV_Tree33.png",        {262, 299},  {1, 2},   Shown, rooted},
      {"PV_OWall.png",         {191, 174},  1},
      {"PV_OWallBreak.png",    {181, 109},  2},
      {"PV_OSeasow.png",       {837, 159},  {1, 2}},

      {"PV_Bench.png",         {468, 492},  {10, 17}, Hidden, doubled},
      {"PV_RoadLight.png",     {{-61, 563}, {91, 563}, {890, 563}, {1042, 563}}, {10, 17}, Hidden},
      {"PV_TreeN.png",         {-28, 597},  {11, 17}, Hidden, flipped},
      {"PV_TreeN.png",         {1056, 604}, {11, 17}, Hidden},
      {"PV_Plant.png",         {-79, 447},  {11, 17}, Hidden},

      {"GrassRollA1.png",      {522, 240},  3,        Hidden},
      {"GrassRollA18.png",     {522, 240},  {4, 17},  Shown, clearAfter(8)},
      {"PV_RoadDrillA1.png",   {655, 203},  4,        Hidden},
      {"PV_RoadDrillA3.png",   {655, 203},  {5, 17}},
      {"PV_Send%d.png",        {{655, 203}, {655, 203}, {655, 203}}, {5, 17}, Clear, clearAfter(7)},
      {"PV_Stone1.png",        {655, 203},  {6, 17},  Clear},

      {"PV_PlaySend.png",      {873, 124},  {12, 17}, Clear},
      {"PV_PlayWall.png",      {857, 134},  {13, 17}, Clear},
      {"PV_PlayWallU.png",     {857, 134},  {14, 17}, Clear},
      {"PV_Ride.png",          {242, 513},  {15, 17}, Hidden},
      {"PV_SeaSow.png",        {186, 224},  {16, 17}, Hidden},
      {"PV_Ride2.png",         {768, 510},  17,       Hidden},
      {"PV_Ball.png",          {611, 370},  {16, 17}, Hidden},
  };
  // clang-format on
  return kTable;
}

}  // namespace lf::park
