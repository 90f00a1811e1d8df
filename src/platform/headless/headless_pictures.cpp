/*
 * Finds the size of a picture from the first bytes of its PNG file, or estimates that of a text
 * from its letters and font size. A size that is already known is returned without touching the
 * file. Unusable files end in an exception.
 */
#include "platform/headless/headless_pictures.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace lf {
namespace {

using namespace std::string_view_literals;

// The sv suffix keeps the zero bytes, at the first of which a plain C string would end.
constexpr auto kPngStart = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;  // the width and the height follow
constexpr auto kPngEnd = "\0\0\0\0IEND\xae\x42\x60\x82"sv;
constexpr std::uint32_t kLongestSide = 16384;

std::ifstream openFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot open " + path);
  return file;
}

// A short read leaves zeros at the end instead of failing; the callers' comparisons then reject
// the file.
std::string readBytes(std::istream& file, std::size_t count) {
  std::string bytes(count, '\0');
  file.read(bytes.data(), std::ssize(bytes));
  return bytes;
}

std::uint32_t readSide(std::istream& file) {
  std::uint32_t side = 0;
  // The highest byte comes first: 0, 0, 5, 0 gives 5 * 256 = 1280. The cast keeps bytes above 127
  // from turning negative and filling the upper bits.
  for (const char byte : readBytes(file, 4)) side = side << 8 | static_cast<unsigned char>(byte);
  if (side == 0 || side > kLongestSide) throw std::runtime_error("the PNG file has an impossible size");
  return side;
}

Size measurePng(const std::string& path) {
  std::ifstream file = openFile(path);
  if (readBytes(file, kPngStart.size()) != kPngStart) throw std::runtime_error("not a PNG file");
  const Size size{readSide(file), readSide(file)};
  file.seekg(-std::ssize(kPngEnd), std::ios::end);
  if (readBytes(file, kPngEnd.size()) != kPngEnd) throw std::runtime_error("the PNG file is cut short");
  return size;
}

Size estimateText(const std::string& fontPath, const Text& text) {
  constexpr float kLetterWidth = 0.55f, kLineHeight = 1.4f;
  // Opened only so that a missing font throws.
  openFile(fontPath);
  float widest = 1, lines = 0;
  // The added line end gives an empty text one line, and so a height.
  std::istringstream words(text.words + '\n');
  for (std::string line; std::getline(words, line);) {
    const float width = static_cast<float>(line.size()) * text.fontSize * kLetterWidth;
    // Ten letters at size 40 are 220 wide; with a wrap width of 100 they take 3 lines, which makes
    // the text 100 by 168.
    const bool wraps = text.wrapWidth > 0 && width > text.wrapWidth;
    widest = std::max(widest, wraps ? text.wrapWidth : width);
    lines += wraps ? std::ceil(width / text.wrapWidth) : 1;
  }
  return {std::ceil(widest), std::ceil(lines * text.fontSize * kLineHeight)};
}

}  // namespace

Size HeadlessPictures::prepare(const Picture& picture) {
  if (picture.size != Size{}) return picture.size;
  return picture.text ? estimateText(picture.path, *picture.text) : measurePng(picture.path);
}

}  // namespace lf
