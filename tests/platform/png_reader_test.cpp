/*
 * Decodes small PNG files written on the spot and checks the pixels that come out, the refusal of
 * damage and the wording of warnings. libpng or the temp folder writes each file, and two tests
 * then alter its bytes before readPng sees it.
 */
#include "platform/sdl/png_reader.h"

#include <gmock/gmock.h>
#include <png.h>

#include <array>
#include <span>

#include "support/temp_folder.h"

namespace lf::sdl {
namespace {

TEST(PngReader, EveryKindOfFileComesOutAsRgba) {
  struct Kind {
    png_uint_32 format;
    std::array<Uint8, 4> written, read;
  };
  constexpr std::array<Uint8, 4> kPalette{10, 20, 30, 40};
  const TempFolder files;
  const std::string path = files.path("pixel.png");
  std::vector<Uint8> room;
  // Two bytes of 77 form one 16-bit sample, 77 * 257 = 19789, in either byte order, and it must
  // come down to 77 with no gamma applied.
  for (const Kind& kind :
       {Kind{PNG_FORMAT_RGBA, {1, 2, 3, 4}, {1, 2, 3, 4}}, Kind{PNG_FORMAT_RGB, {5, 6, 7}, {5, 6, 7, 255}},
        Kind{PNG_FORMAT_GA, {8, 9}, {8, 8, 8, 9}}, Kind{PNG_FORMAT_LINEAR_Y, {77, 77}, {77, 77, 77, 255}},
        Kind{PNG_FORMAT_RGBA_COLORMAP, {0}, kPalette}}) {
    png_image image{
        .version = PNG_IMAGE_VERSION, .width = 1, .height = 1, .format = kind.format, .colormap_entries = 1};
    ASSERT_TRUE(png_image_write_to_file(&image, path.c_str(), 0, kind.written.data(), 0, kPalette.data()));
    const auto surface = readPng(path, room);
    // The span is a whole row, so a pitch with padding after the one pixel would fail too.
    EXPECT_THAT(std::span(static_cast<const Uint8*>(surface->pixels), surface->pitch),
                testing::ElementsAreArray(kind.read));
  }
}

TEST(PngReader, DamagedPixelsAreRefused) {
  const TempFolder files;
  files.writePicture("damaged.png", {100, 100});
  std::string bytes = files.read("damaged.png");
  bytes[bytes.size() / 2] ^= 1;
  files.write("damaged.png", bytes);
  std::vector<Uint8> room;
  EXPECT_THROW(readPng(files.path("damaged.png"), room), std::runtime_error);
}

// A note of text whose checksum is wrong is left out, with a warning that names the file.
TEST(PngReader, TheDecodersWarningsNameTheFile) {
  using namespace std::string_literals;
  constexpr std::size_t kAfterHeader = 8 + 25;  // the signature, and the header chunk with its checksum
  const TempFolder files;
  files.writePicture("noted.png", {4, 4});
  std::string bytes = files.read("noted.png");
  // The length 5 counts the keyword A, its closing zero and abc; the four zeros at the end are the
  // wrong checksum. Without the s suffix the text would end at its first zero.
  bytes.insert(kAfterHeader, "\0\0\0\x05tEXtA\0abc\0\0\0\0"s);
  files.write("noted.png", bytes);
  std::vector<Uint8> room;
  testing::internal::CaptureStderr();
  EXPECT_EQ(readPng(files.path("noted.png"), room)->w, 4);
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::MatchesRegex("lanternfold: " + files.path("noted.png") + ": tEXt: CRC error\n"));
}

}  // namespace
}  // namespace lf::sdl
