/*
 * Reads a PNG through SDL's file access and libpng, and wraps the decoded rows in an SDL surface
 * without copying them. Errors from libpng arrive in refuse(), which turns them into exceptions;
 * Decoder then frees libpng's structures.
 */
#include "platform/sdl/png_reader.h"

#include <png.h>

#include <algorithm>
#include <cstdio>

#include "engine/log.h"

namespace lf::sdl {
namespace {

constexpr int kLongestSide = 16384;  // of a texture

// libpng requires that its error function does not return.
[[noreturn]] void refuse(png_structp, const char* reason) { throw std::runtime_error(reason); }

// The decoder's warnings name the file that they are about.
void warn(png_structp png, const char* warning) {
  const auto& path = *static_cast<const std::string*>(png_get_error_ptr(png));
  const std::lock_guard lock(standardErrorMutex());
  std::fprintf(stderr, "lanternfold: %s: %s\n", path.c_str(), warning);
}

void readBytes(png_structp png, png_bytep bytes, std::size_t count) {
  if (SDL_RWread(static_cast<SDL_RWops*>(png_get_io_ptr(png)), bytes, 1, count) != count)
    png_error(png, "the file is cut short");
}

struct Decoder {
  // libpng keeps the address of `path` for warn(), so the string must outlive the decoder.
  explicit Decoder(const std::string& path)
      : png(png_create_read_struct(PNG_LIBPNG_VER_STRING, const_cast<std::string*>(&path), refuse, warn)),
        info(png_create_info_struct(png)) {}
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;

  // Declared before `info`, which is created from it.
  png_structp png;
  png_infop info;

  ~Decoder() { png_destroy_read_struct(&png, &info, nullptr); }
};

// Brings every kind of PNG to four 8-bit channels, which the row size below relies on. A 16-bit
// grey pixel is cut to 8 bits, spread over RGB and given alpha 255; a picture with alpha keeps its
// own.
void convertToRgba(png_structp png) {
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, SDL_ALPHA_OPAQUE, PNG_FILLER_AFTER);
}

}  // namespace

Owned<SDL_Surface> readPng(const std::string& path, std::vector<Uint8>& room) {
  const auto file = own(SDL_RWFromFile(path.c_str(), "rb"));
  const Decoder decoder(path);
  const auto& [png, info] = decoder;
  // Covers a failed `png` too, since libpng makes no info for a null one.
  if (!info) throw std::bad_alloc();
  png_set_read_fn(png, file.get(), readBytes);
  // Set before the header is read, so an oversized picture is refused before `room` grows for it.
  png_set_user_limits(png, kLongestSide, kLongestSide);
  // The packed bytes have a checksum of their own, and this one over the pixels is a third of the decoding.
  png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
  png_read_info(png, info);
  convertToRgba(png);

  const int width = static_cast<int>(png_get_image_width(png, info));
  const int height = static_cast<int>(png_get_image_height(png, info));
  const int pitch = width * SDL_BYTESPERPIXEL(SDL_PIXELFORMAT_RGBA32);
  std::vector<png_bytep> rows(height);
  // Never shrinks, so later pictures can reuse it. Growing may move the bytes and decoding
  // overwrites them, so an earlier surface over the same room must no longer be in use.
  room.resize(std::max(room.size(), rows.size() * pitch));
  for (std::size_t y = 0; y < rows.size(); ++y) rows[y] = &room[y * pitch];
  png_read_image(png, rows.data());
  return own(
      SDL_CreateRGBSurfaceWithFormatFrom(room.data(), width, height, 32, pitch, SDL_PIXELFORMAT_RGBA32));
}

}  // namespace lf::sdl
