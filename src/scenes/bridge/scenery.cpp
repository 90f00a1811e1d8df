/*
 * Lists the pictures of the bridge level with their places, the steps they belong to, how they
 * start and, for some, a function that dresses the sprite. View6 uses crossing() as its scenery,
 * or dam() for step 18; the rows of banks() cover steps 1 to 6 and those of roadside() 15 to 19.
 * Step functions look sprites up by picture name, so a row that is renamed must be renamed there
 * too.
 */
#include "scenes/bridge/steps.h"

namespace lf::bridge {
namespace {

using enum Start;

constexpr bool kRightFirst = true;

// Reads the sprite's position, which must therefore be set before a dresser runs. A sprite exactly
// at the centre counts as left.
bool isOnRightBank(const Sprite& sprite) { return sprite.position().x > kScreenCentre.x; }

// Both banks use the left one's pictures.
void paired(Sprite& sprite, int) { sprite.setFlippedX(isOnRightBank(sprite)); }

// The anchor sits a tenth of the way up the picture, so the places in the table mark the foot of a
// light or tree.
void planted(Sprite& sprite, int step) {
  paired(sprite, step);
  sprite.setAnchor({0.5, 0.1});
}

// What lies under the finished road is no longer drawn.
void spent(Sprite& sprite, int) { sprite.setOpacity(0); }

// Each half reaches outwards from the river. Only step 2 fades them in.
void grassHalf(Sprite& sprite, int) {
  // The right half, at x 586, hangs by its left edge, and the left half, at x 439, by its right
  // edge.
  sprite.setAnchor({isOnRightBank(sprite) ? 0 : 1, 0.5});
  sprite.setOpacity(0);
}

Action rippling(const char* pattern) { return forever(animate(numbered(pattern, 1, 2), 0.2)); }

// Water that will run downwards from near its top.
auto heldBack(const char* pattern) {
  // Only the pointer is captured, so the pattern must still exist when the sprite is dressed; a
  // string literal does.
  return [pattern](Sprite& water, int) {
    water.setAnchor({0.5, 0.9});
    // Full width but no height, so nothing shows until letWaterIn scales the water to 1.
    water.setScale({1, 0});
    water.run(rippling(pattern));
  };
}

// The spray ripples from the start although its row says Hidden, so letWaterIn only has to reveal
// it.
void spraying(Sprite& spray, int) { spray.run(rippling("BV_WaterSmoke%d.png")); }

void heldAtItsFoot(Sprite& handle, int) { handle.setAnchor({0.1, 0.1}); }

}  // namespace

// clang-format off
const SceneryTable& crossing() {
  // The rods' picture has five rows, which together cover each of the steps 8 to 19 once. Those
  // for 8 to 9 and for 12 stand before the first wood row, the others after it, so merging them
  // would change their order or how they start.
  static const SceneryTable kTable{
      {"BV_BG.png",          {512, 384},               {1, 19}},
      {"BV_BGGrass.png",     {512, 384},               {7, 19}},
      {"BV_FootPath%d.png",  {{166, 559}, {871, 559}}, {14, 19}, Clear},
      {"BV_RCement.png",     {512, 384},               {7, 19}},
      {"BV_RCC.png",         {{104, 187}, {923, 182}}, {7, 19},  Shown, paired},
      {"BV_RCCSlide.png",    {{921, 195}, {106, 196}}, {7, 19},  Shown, paired},

      {"BV_BSRod.png",       {521, 318},               {8, 9},   Clear},
      {"BV_BSRod.png",       {521, 318},               12},
      {"BV_BWood.png",       {518, 313},               {9, 13},  Clear},
      {"BV_BSRod.png",       {521, 318},               {10, 11}},
      {"BV_BSRod.png",       {521, 318},               13},
      {"BV_BWood.png",       {518, 313},               {14, 19}, Clear,  spent},
      {"BV_BSRod.png",       {521, 318},               {14, 19}, Clear,  spent},
      {"BV_BridgeD%d.png",   {{516, 304}, {516, 304}}, {7, 19},  Hidden},
      {"BV_BCement.png",     {516, 304},               {10, 19}, Clear},
      {"BV_UnreadyRoad.png", {520, 306},               {11, 19}, Clear},
      {"BV_RoadReady.png",   {520, 306},               {12, 19}, Clear},
  };
  return kTable;
}

const SceneryTable& banks() {
  // BV_RCement, BV_RCC and BV_RCCSlide start Clear here in step 6 and belong to crossing() from
  // step 7. Their places must agree in both tables, or they would jump between the steps.
  static const SceneryTable kTable{
      {"BV_BGGrass.png",  {{439, 384}, {586, 384}}, {2, 6}, Clear,  grassHalf},
      {"BG_UpLayer.png",  {512, 384},               {1, 6}},
      {"HBV_stone.png",   {{142, 413}, {887, 413}}, 1},
      {"BV_RCement.png",  {512, 384},               6,      Clear},
      {"BV_Hole1.png",    {{42, 188}, {986, 188}},  3,      Hidden, paired},
      {"BV_Hole4.png",    {{42, 188}, {986, 188}},  {4, 6}, Shown,  paired},
      {"BV_Wood2.png",    {106, 185},               {5, 6}, Clear},
      {"BV_Wood1.png",    {108, 184},               {5, 6}, Clear},
      {"BV_Wood2.png",    {925, 179},               {5, 6}, Clear,  flipped},
      {"BV_Wood1.png",    {918, 182},               {5, 6}, Clear,  flipped},
      {"BV_SRoadD.png",   {{113, 194}, {918, 193}}, {4, 6}, Clear,  paired},
      {"BV_SRoadU.png",   {{107, 186}, {923, 185}}, {4, 6}, Clear,  paired},
      {"BV_RCC.png",      {{104, 187}, {923, 182}}, 6,      Clear,  paired},
      {"BV_RCCSlide.png", {{106, 196}, {921, 195}}, 6,      Clear,  paired, kRightFirst},
      {"BV_Wood3.png",    {102, 189},               {5, 6}, Clear},
      {"BV_Wood4.png",    {106, 186},               {5, 6}, Clear},
      {"BV_Wood3.png",    {922, 182},               {5, 6}, Clear,  flipped},
      {"BV_Wood4.png",    {918, 182},               {5, 6}, Clear,  flipped},
  };
  return kTable;
}

const SceneryTable& roadside() {
  // Left bank first, then the right: planted mirrors the lights from x 678 on and the trees from x
  // 875 on.
  static const SceneryTable kTable{
      {"BV_Light.png",    {{343, 750}, {319, 686}, {296, 625}, {266, 541}, {231, 459},
                           {678, 750}, {703, 686}, {726, 625}, {765, 541}, {790, 459}}, {15, 19}, Hidden, planted},
      {"BV_Tree.png",     {{168, 701}, {86, 622}, {24, 556},
                           {875, 717}, {913, 638}, {963, 555}},                         {16, 19}, Hidden, planted},
      {"BV_BRalling.png", {521, 446},                                                   {17, 19}, Hidden},
      {"BV_URalling.png", {513, 314},                                                   {17, 19}, Hidden},
  };
  return kTable;
}

const SceneryTable& dam() {
  static const SceneryTable kTable{
      {"BV_BG2.png",         {512, 384}, kDamStep},
      {"BV_FlowA1.png",      {513, 671}, kDamStep, Shown,  heldBack("BV_FlowA%d.png")},
      {"BV_WaterA1.png",     {514, 285}, kDamStep, Shown,  heldBack("BV_WaterA%d.png")},
      {"BV_WaterSmoke1.png", {490, 291}, kDamStep, Hidden, spraying},
      {"BV_SandA1.png",      {490, 291}, kDamStep},
      {"BV_Handle.png",      {857, 472}, kDamStep, Shown,  heldAtItsFoot},
  };
  return kTable;
}
// clang-format on

}  // namespace lf::bridge
