/*
 * Draws quads and sprites off screen and compares single pixels with the expected colours. A test
 * fills the scene or the draw list, stores the drawn frame in shot, and only then calls shows(),
 * which reads it. Many checks come in pairs on both sides of an edge, so a shift of one pixel
 * fails.
 */
#include <png.h>

#include <filesystem>

#include "platform/sdl/offscreen.h"
#include "support/engine_test.h"

namespace lf {
namespace {

constexpr Color kBlack{0, 0, 0}, kWhite, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};
constexpr Color kStandIn{255, 0, 255};

// Pictures are measured by the headless store and drawn by the real renderer.
class RendererTest : public EngineTest {
 protected:
  RendererTest() {
    files.writePicture("red.png", {100, 100}, kRed);
    files.writePicture("blue.png", {100, 100}, kBlue);
    list.reset({1280, 768});
  }

  // 100 x 100 and clear, but for a red box (x 20 to 40, y 60 to 90) and a green one (x 40 to 50, y 70 to 90).
  void writeMarks() {
    std::vector<Color> pixels(100 * 100, {0, 0, 0, 0});
    for (int row = 10; row < 40; ++row) std::fill_n(&pixels[row * 100 + 20], 20, kRed);
    for (int row = 10; row < 30; ++row) std::fill_n(&pixels[row * 100 + 40], 10, kGreen);
    png_image image{.version = PNG_IMAGE_VERSION, .width = 100, .height = 100, .format = PNG_FORMAT_RGBA};
    ASSERT_TRUE(
        png_image_write_to_file(&image, files.path("marks.png").c_str(), 0, pixels.data(), 0, nullptr));
  }

  Picture picture(const std::string& name) const { return {.name = name, .path = files.path(name)}; }

  // x and y count pixels from the lower left.
  testing::AssertionResult shows(int x, int y, Color expected) const {
    const Color pixel = shot.at(x, shot.height - 1 - y);
    const int error =
        std::abs(pixel.r - expected.r) + std::abs(pixel.g - expected.g) + std::abs(pixel.b - expected.b);
    if (error <= 6) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it shows " << +pixel.r << ' ' << +pixel.g << ' ' << +pixel.b;
  }

  DrawList list;
  sdl::Offscreen offscreen;
  sdl::Screenshot shot;
};

TEST_F(RendererTest, DrawsSpritesInOrderWithTheirOpacity) {
  addSprite("red.png", {200, 200});
  addSprite("blue.png", {240, 200});
  addSprite("red.png", {280, 200})->setOpacity(128);
  addSprite("blue.png", {160, 200})->setZOrder(-1);
  shot = offscreen.draw(frame());

  // Sprites lie centred on their points, so the half-clear red covers 230 to 330. At 260 it lies
  // over blue, giving 128 red and 127 blue; at 310 it lies over black. At 170 the first red hides
  // the blue of z-order -1.
  const std::pair<double, Color> expected[] = {{100, kBlack}, {130, kBlue},         {170, kRed},
                                               {210, kBlue},  {260, {128, 0, 127}}, {310, {128, 0, 0}}};
  for (const auto& [x, color] : expected) EXPECT_TRUE(shows(static_cast<int>(x * 1.25), 200, color)) << x;
}

TEST_F(RendererTest, TheSqueezedLayerFillsTheWindowPixelForPixel) {
  scene().setScale({0.8, 1});
  // Scaled by 0.8 about the middle, 512, the left edge -78 - 50 = -128 comes to 512 - 640 * 0.8 =
  // 0, and a unit is 0.8 * 1.25 = 1 pixel wide. The blue one ends at 1152, which comes to 1024,
  // the right edge.
  addSprite("red.png", {-78, 50});
  addSprite("blue.png", {1102, 718});
  shot = offscreen.draw(frame());

  ASSERT_EQ(Size(shot.width, shot.height), Size(1280, 768));
  EXPECT_TRUE(shows(0, 0, kRed));
  EXPECT_TRUE(shows(99, 99, kRed));
  EXPECT_TRUE(shows(100, 99, kBlack));
  EXPECT_TRUE(shows(99, 100, kBlack));
  EXPECT_TRUE(shows(1279, 767, kBlue));
  EXPECT_TRUE(shows(1180, 668, kBlue));
  EXPECT_TRUE(shows(1179, 668, kBlack));
}

TEST_F(RendererTest, AClipHoldsOnlyForItsOwnQuadsAndNotForTheNextFrame) {
  const Picture red = picture("red.png");
  const Rect everywhere{{}, {1024, 768}};
  list.reset(everywhere.size);
  // Units 80 to 160 are pixels 100 to 200 across, at 1280 / 1024 = 1.25.
  list.clipped({{80, 100}, {80, 50}}, [&] { list.add(&red, {}, everywhere); });
  list.add(&red, {}, {{400, 400}, {10, 10}});
  // A clip of no width has to draw nothing, not lift the clipping; pixel (750, 120) lies on it.
  list.clipped({{600, 100}, {0, 50}}, [&] { list.add(&red, {}, everywhere); });
  // The small clip that ends this frame must not hold in the next, where the red at (150, 120) has
  // to be gone.
  list.clipped({{800, 600}, {10, 10}}, [&] { list.add(&red, {}, everywhere); });
  shot = offscreen.draw(list);

  EXPECT_TRUE(shows(100, 100, kRed));
  EXPECT_TRUE(shows(199, 149, kRed));
  EXPECT_TRUE(shows(505, 405, kRed));
  for (const auto& [x, y] : {std::pair{99, 100}, {100, 99}, {200, 149}, {199, 150}, {750, 120}}) {
    EXPECT_TRUE(shows(x, y, kBlack)) << x << ", " << y;
  }

  list.reset(everywhere.size);
  shot = offscreen.draw(list);
  EXPECT_TRUE(shows(150, 120, kBlack));
}

TEST_F(RendererTest, BlendsAddsAndTints) {
  files.writePicture("veil.png", {4, 4}, {255, 255, 255, 51});
  const Picture red = picture("red.png"), veil = picture("veil.png"), white = picture("box.png");
  list.add(nullptr, {}, {{}, {400, 100}}, kBlue);
  list.add(&red, {}, {{0, 0}, {100, 100}}, {255, 255, 255, 128}, kWholePicture, Blend::Add);
  // Opacity 51 of 255 is a fifth, so white brings 51 to red and green, and blue stays at 51 + 204
  // = 255.
  list.add(&veil, {}, {{100, 0}, {100, 100}});
  list.add(&white, {}, {{200, 0}, {100, 100}}, kGreen);
  list.add(nullptr, {}, {{300, 0}, {100, 100}}, {0, 0, 0, 128});
  shot = offscreen.draw(list);

  EXPECT_TRUE(shows(50, 50, {128, 0, 255}));
  EXPECT_TRUE(shows(150, 50, {51, 51, 255}));
  EXPECT_TRUE(shows(250, 50, kGreen));
  EXPECT_TRUE(shows(350, 50, {0, 0, 127}));
}

TEST_F(RendererTest, LeavingOutClearMarginsMovesNothing) {
  writeMarks();
  const Picture marks = picture("marks.png");
  list.add(nullptr, {}, {{}, list.designSize()}, kWhite);
  list.add(&marks, {}, {{0, 0}, {100, 100}});
  // A region that starts at 1 and has width -1 is mirrored: red at 20 to 40 comes to 60 to 80,
  // hence pixels 160 to 180.
  list.add(&marks, {}, {{100, 0}, {100, 100}}, {}, {{1, 0}, {-1, 1}});
  // The region cuts off 30 on the left and 50 below, so of the red box x 0 to 10 and y 10 to 40
  // are left.
  list.add(&marks, {}, {{200, 0}, {70, 50}}, {}, {{0.3, 0.5}, {0.7, 0.5}});
  list.add(&marks, {}, {{300, 0}, {100, 50}}, {}, {{0, 0}, {1, 0.5}});
  // A quarter turn clockwise takes (x, y) to (400 + y, 100 - x): the red box lands on x 460 to
  // 490, y 60 to 80.
  list.add(&marks, Transform::placement({400, 100}, 90, {1, 1}), {{}, {100, 100}});
  shot = offscreen.draw(list);

  const std::tuple<int, int, Color> expected[] = {
      {20, 60, kRed},    {19, 60, kWhite},  {20, 59, kWhite},  {49, 89, kGreen},
      {49, 90, kWhite},                                                            // as it is
      {179, 60, kRed},   {180, 60, kWhite}, {150, 89, kGreen}, {149, 89, kWhite},  // mirrored
      {200, 10, kRed},   {199, 10, kWhite}, {219, 39, kGreen}, {220, 39, kWhite},  // a part
      {330, 40, kWhite},                                                           // a clear part
      {460, 79, kRed},   {459, 79, kWhite}, {489, 50, kGreen}, {489, 49, kWhite},  // turned
  };
  for (const auto& [x, y, color] : expected) EXPECT_TRUE(shows(x, y, color)) << x << ", " << y;
}

TEST_F(RendererTest, FiltersAnEnlargedPicture) {
  writeMarks();
  const Picture marks = picture("marks.png");
  // Two pixels of the picture, 39 to 41, fill 101 on the screen. The middle of pixel 50 falls on
  // the border at 40, so red and green mix in halves.
  list.add(&marks, {}, {{}, {101, 100}}, {}, {{0.39, 0.75}, {0.02, 0.1}});
  shot = offscreen.draw(list);
  EXPECT_TRUE(shows(50, 50, {128, 128, 0}));
}

TEST_F(RendererTest, ShowsAStandInForAPictureThatIsMissingOrCutShort) {
  addSprite("gone.png", {100, 100});
  addSprite("red.png", {400, 100});
  // Cut only after addSprite has measured it, so the damage is first met in drawing; gone.png
  // alone is among the problems.
  std::filesystem::resize_file(files.path("red.png"), 100);
  shot = offscreen.draw(frame());

  EXPECT_TRUE(shows(125, 100, kStandIn));
  EXPECT_TRUE(shows(500, 100, kStandIn));
  EXPECT_EQ(takeProblems(), Names{"gone.png"});
}

}  // namespace
}  // namespace lf
