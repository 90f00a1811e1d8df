/*
 * Checks how the cache loads pictures and text for a window off screen, what it drops to stay
 * within its budget, and what it counts as held. The budget is just three pictures of 100 x 100,
 * so a fourth must push one out.
 */
#include "platform/sdl/texture_cache.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/game_rig.h"
#include "support/temp_folder.h"

namespace lf::sdl {
namespace {

class TextureCacheTest : public testing::Test {
 protected:
  static constexpr std::size_t kPictureBytes = std::size_t{100} * 100 * 4;

  TextureCacheTest() { window.open("test"); }

  Picture written(const std::string& name) const {
    files.writePicture(name, {100, 100});
    return {.name = name, .path = files.path(name)};
  }

  static Picture words(const Text& text) {
    return {.path = builtAssetFolder() + '/' + "fonts/mplus-1p-bold.ttf", .text = text};
  }

  TempFolder files;
  Window window{Window::Kind::OffScreen};
  TextureCache cache{window, 3 * kPictureBytes};
};

TEST_F(TextureCacheTest, StaysWithinItsBudgetByDroppingWhatWasUsedLongestAgo) {
  const Picture kept = written("kept.png"), dropped = written("dropped.png"), back = written("back.png");
  for (const Picture* picture : {&kept, &dropped, &back}) EXPECT_EQ(cache.prepare(*picture), Size(100, 100));
  // With the files gone, kept can come only from memory and dropped cannot be loaded again.
  std::filesystem::remove(kept.path);
  std::filesystem::remove(dropped.path);

  for (int i = 0; i < 10; ++i) {
    // Each find makes kept the latest used, so the first new picture pushes out dropped and the
    // second back, whose file is still there to load again at the end.
    ASSERT_NE(cache.find(kept), nullptr);
    cache.prepare(written(std::to_string(i) + ".png"));
    ASSERT_EQ(cache.bytesHeld(), 3 * kPictureBytes);
  }
  EXPECT_EQ(cache.find(dropped), nullptr);
  EXPECT_NE(cache.find(back), nullptr);
}

TEST_F(TextureCacheTest, AClearPictureKeepsItsSizeAndTakesNoRoom) {
  files.writePicture("clear.png", {500, 400}, {0, 0, 0, 0});
  // At 4 bytes a pixel it would take 800000; the 4 held are one pixel's worth.
  EXPECT_EQ(cache.prepare({.path = files.path("clear.png")}), Size(500, 400));
  EXPECT_EQ(cache.bytesHeld(), 4u);
}

TEST_F(TextureCacheTest, ATruncatedPngThrows) {
  const std::size_t whole = std::filesystem::file_size(written("whole.png").path);
  // Empty, cut within the header chunk, cut halfway, and cut 30 from the end, which is more than
  // the closing chunk of 12.
  for (const std::size_t length : {std::size_t{0}, std::size_t{20}, whole / 2, whole - 30}) {
    const Picture picture = written(std::to_string(length) + ".png");
    std::filesystem::resize_file(picture.path, length);
    EXPECT_THROW(cache.prepare(picture), std::runtime_error) << length;
  }
  EXPECT_EQ(cache.bytesHeld(), 0u);
}

TEST_F(TextureCacheTest, TextWrapsAndAligns) {
  const std::string sentence = "The digger digs a deep hole";
  const Size line = cache.prepare(words({sentence, 30}));
  const Size wrapped = cache.prepare(words({sentence, 30, 200}));
  EXPECT_GT(line.width, 300);
  EXPECT_LE(wrapped.width, 200);
  EXPECT_GT(wrapped.height, 1.9 * line.height);
  EXPECT_NO_THROW(cache.prepare(words({"", 30})));

  // The letters are narrow beside 200, so the area's middle is near half the width only if they
  // are centred.
  const Texture* centred = cache.find(words({"o\no", 30, 200, HorizontalAlignment::Centre}));
  ASSERT_NE(centred, nullptr);
  EXPECT_NEAR(centred->area.centre().x, 0.5, 0.03);
}

}  // namespace
}  // namespace lf::sdl
