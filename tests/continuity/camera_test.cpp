#include "continuity/camera.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

namespace lf {
namespace {

constexpr Color kSky{120, 180, 240}, kFence{250, 250, 250}, kTruck{220, 40, 40}, kGlass{40, 40, 60};

// A screen of 1280 x 768: a fence of unevenly spaced planks, and before it a truck of 100 x 60 with a window,
// its left end at `truckAt`. A scuffed truck has lost the paint on the middle of its roof.
sdl::Screenshot scene(int truckAt, bool scuffed = false) {
  sdl::Screenshot shot{1280, 768, {}};
  shot.pixels.resize(1280 * 768);
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      const int along = x - truckAt, down = y - 300;
      Color& pixel = shot.pixels[y * shot.width + x];
      pixel = (x * x / 7 + x) % 23 < 3 ? kFence : kSky;
      if (along < 0 || along >= 100 || down < 0 || down >= 60) continue;
      if (scuffed && along >= 30 && along < 70 && down < 30) continue;
      pixel = along >= 60 && along < 85 && down >= 10 && down < 30 ? kGlass : kTruck;
    }
  }
  return shot;
}

// A thing that moved over still scenery looks the same, moved back, however busy the scenery behind.
TEST(CameraTest, ComparesWhatMovedOverStillScenery) {
  const Rect around{{0, 300}, {400, 200}};  // in layer units, the screen's left edge at -128
  const sdl::Screenshot before = scene(200), after = scene(207), scuffed = scene(207, true);
  const Vec2 moved{7, 0};

  EXPECT_LT(Camera::difference(before, after, around, 2, moved, true), 0.002f);
  EXPECT_GT(Camera::difference(before, after, around, 2, moved), 0.03f);  // the planks, moved back too
  EXPECT_GT(Camera::difference(before, scuffed, around, 2, moved, true), 0.01f);
}

// The camera reads a shot's pixels as units of the game's layer, which every screen squeezes to 0.8 about x
// 512 so that its x from -128 to 1152 fills the 1280 pixels. Shown a layer set out otherwise, it refuses it
// rather than read every thing in the wrong place.
TEST(CameraTest, ReadsOnlyALayerSetOutAsTheGameSetsItsScreens) {
  DrawList list;
  list.reset({1024, 768});
  const std::array<Vec2, 4> nowhere{Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}};
  const Transform squeezed{{0.8f, 0}, {0, 1}, {102.4f, 0}}, aboutTheLeftEdge{{0.8f, 0}, {0, 1}, {}};
  Camera camera;
  EXPECT_NO_THROW(EXPECT_FALSE(camera.showing(list, nowhere, squeezed)));
  for (const Transform& wrong : {Transform{}, aboutTheLeftEdge}) {
    EXPECT_THROW(camera.showing(list, nowhere, wrong), std::logic_error);
    EXPECT_THROW(camera.shownAt(list, {400, 300}, wrong), std::logic_error);
  }
}

}  // namespace
}  // namespace lf
