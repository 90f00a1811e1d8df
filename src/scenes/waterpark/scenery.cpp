/*
 * Decides which pictures stand on the site in each of the nineteen steps, where, and in what
 * starting state. A row can name a function that gets the sprite and the step number; these set
 * the waterfall going, shift the wheel and its pillar, or slip a moving skeleton in behind a
 * picture. The steps that build the wheel and the slide call the same two skeleton makers for
 * themselves, and the table takes over from the step after.
 */
#include "app/sprite_helper.h"
#include "scenes/waterpark/steps.h"

namespace lf::waterpark {
namespace {

using enum Start;

Skeleton* addBehind(const Sprite& front, const char* skeleton, Vec2 position, const char* animation) {
  Skeleton* added = SH.GetSpineAnimation(front.parent(), 1, skeleton, position, animation);
  // The front may have been raised to z-order 1 by placeInRiver, so its level is copied before the
  // two are ordered against each other.
  added->setZOrder(front.zOrder());
  added->drawBehind(&front);
  return added;
}

// The river flows between its bed and this picture.
void overCurrent(Sprite& riverFront, int step) {
  // The limit of 4 mirrors the table, where the river stands at y 40 up to step 4 and at 95 from
  // step 5. The current rises with it, from -94 to -41, so the two must be changed together.
  addBehind(riverFront, "River", step <= 4 ? Vec2{184, -94} : Vec2{219, -41}, "Idle");
}

void falling(Sprite& waterfall, int) {
  waterfall.run(forever(animate(numbered("V8_WFWaterA%d.png", 1, 2), 0.3)));
}

// The wheel and its pillar stand further right in step 11, and in front of the vehicle after that.
void placeInRiver(Sprite& sprite, int step) {
  if (step == 11) sprite.setPosition(sprite.position() + Vec2{10, 0});
  if (step >= 12) sprite.setZOrder(1);
}

// The wheel that is seen is the skeleton.
void unseen(Sprite& wheel, int step) {
  // Must come first, because the skeleton takes the sprite's position and z-order as they are at
  // that moment. In step 11 the sprite moves from 266 to 276, which puts the hub at {276, 189}.
  placeInRiver(wheel, step);
  wheel.setVisible(false);
  // Step 10 is left out because mountWheel adds a wheel of its own there. It uses {266, 189}, the
  // same point as the table's {266, 194} less 5, so the wheel does not jump between steps.
  if (step > 10) addWaterWheel(wheel, wheel.position() - Vec2{0, 5});
}

void belowSlide(Sprite& riverBank, int step) {
  // In step 11 buildSlide adds this water itself and keeps it hidden until the slide is finished;
  // another one here would already be running.
  if (step > 11) addSlideWater(riverBank);
}

}  // namespace

Skeleton* addWaterWheel(const Sprite& front, Vec2 hub) { return addBehind(front, "Wheel", hub, "Idle2"); }

Skeleton* addSlideWater(const Sprite& riverBank) {
  return addBehind(riverBank, "River Water", {178, 169}, "Idle");
}

const SceneryTable& scenery() {
  // clang-format off
  static const SceneryTable kTable{
      {"V8_BG.png",          {512, 384}, {1, 19}},

      {"V8_Tree.png",        {591, 192}, {1, 2}},
      {"V8_Base.png",        {264, 381}, {1, 2}},
      {"V8_House.png",       {264, 381}, 1},
      {"V8_Base2.png",       {283, 181}, {3, 4},   Clear},
      {"V8_River.png",       {379, 40},  {1, 4}},
      {"V8_RiverU.png",      {379, 40},  {1, 4},   Shown,  overCurrent},
      {"V8_RiverStone1.png", {379, 40},  {1, 4}},
      {"V8_WFStone.png",     {-93, 155}, {1, 4}},
      {"V8_WFWaterA1.png",   {-31, 96},  {1, 4},   Shown,  falling},

      {"V8_Road1.png",       {918, 174}, {15, 19}, Clear,  clearAfter(16)},
      {"V8_Road2.png",       {918, 174}, {16, 19}, Clear},
      {"V8_RoadUGrass.png",  {762, 179}, {15, 19}, Clear},
      {"V8_SGrass.png",      {850, 75},  {18, 19}, Clear},
      {"V8_SGrass1.png",     {850, 75},  19,       Clear},
      {"V8_SGrassStone.png", {850, 75},  19,       Clear},

      {"V8_River.png",       {379, 95},  {5, 19}},
      {"V8_RiverU.png",      {379, 95},  {5, 19},  Shown,  overCurrent},
      {"V8_RiverStone1.png", {379, 95},  {5, 19}},
      {"V8_Base2.png",       {283, 181}, {5, 19}},
      {"V8_StoneGrass.png",  {-31, 69},  {5, 10},  Clear},

      {"V8_Wood1.png",       {278, 390}, {7, 19},  Clear},
      {"V8_Wood2.png",       {282, 414}, {7, 19},  Clear},
      {"V8_Fan%d.png",       {{276, 386}, {277, 385}, {276, 390}, {279, 373}}, {6, 19}, Hidden},
      {"V8_Wood3.png",       {278, 387}, {7, 19},  Clear},
      {"V8_Wood4.png",       {281, 392}, {7, 19},  Clear},
      {"V8_HWall1.png",      {278, 387}, {8, 19},  Clear},
      {"V8_HWall2.png",      {278, 387}, {8, 19},  Clear},
      {"V8Roof1.png",        {36, 402},  {12, 19}, Clear},
      {"V8Roof3.png",        {510, 396}, {12, 19}, Clear},
      {"V8_HWall3.png",      {278, 387}, {8, 19},  Clear},
      {"V8_HWall4.png",      {278, 387}, {8, 19},  Clear},
      {"V8Roof2.png",        {289, 342}, {12, 19}, Clear},
      {"V8Roof4.png",        {287, 599}, {13, 19}, Hidden},

      {"V8_Wheel.png",       {266, 194}, {10, 19}, Hidden, unseen},
      {"V8_Piller.png",      {264, 133}, {9, 19},  Hidden, placeInRiver},
      {"V8_WaterSlideImgShade.png", {-57, 148}, {11, 19}, Hidden},
      {"V8_WaterSlideImg%d.png",    {{-101, 226}, {8, 213}, {109, 208}, {-4, 72}, {-44, 224}, {64, 225}, {64, 359}},
                                    {11, 19}, Hidden},
      {"V8_StoneGrass.png",  {-31, 69},  {11, 19}, Shown,  belowSlide},
      {"V8_Window%d.png",    {{208, 470}, {364, 470}, {286, 570}}, {14, 19}, Hidden},
      {"V8_Bridge.png",      {700, 89},  {17, 19}, Hidden},
  };
  // clang-format on
  return kTable;
}

}  // namespace lf::waterpark
