/*
 * Turns a PNG file or a text into pixels of one fixed format, and measures which part of them is
 * visible. The constructor picks the source and converts the surface if need be, so the other
 * methods can rely on four bytes for each pixel with alpha last.
 */
#include "platform/sdl/bitmap.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/png_reader.h"

namespace lf::sdl {
namespace {

constexpr std::ptrdiff_t kBytesPerPixel = 4;

struct FontLibrary {
  FontLibrary() {
    if (TTF_Init() != 0) fail();
  }
  ~FontLibrary() { TTF_Quit(); }
};

int wrappedAlignment(HorizontalAlignment alignment) {
  switch (alignment) {
    case HorizontalAlignment::Centre: return TTF_WRAPPED_ALIGN_CENTER;
    case HorizontalAlignment::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    default: return TTF_WRAPPED_ALIGN_LEFT;
  }
}

Owned<SDL_Surface> typeset(const std::string& fontFile, const Text& text) {
  // Declared before the font, so that the font is closed before the library shuts down.
  const FontLibrary library;
  const auto font = own(TTF_OpenFont(fontFile.c_str(), static_cast<int>(std::lround(text.fontSize))));
  TTF_SetFontWrappedAlign(font.get(), wrappedAlignment(text.alignment));
  const char* words = text.words.empty() ? " " : text.words.c_str();  // a text of no width is an error
  // A wrap width of 0 breaks lines only at line ends. Negative widths are raised to 0, as
  // converting them to an unsigned number is undefined.
  return own(TTF_RenderUTF8_Blended_Wrapped(font.get(), words, {255, 255, 255, 255},
                                            static_cast<Uint32>(std::max(text.wrapWidth, 0.f))));
}

}  // namespace

Bitmap::Bitmap(const Picture& picture, std::vector<Uint8>& room)
    : surface_(picture.text ? typeset(picture.path, *picture.text) : readPng(picture.path, room)) {
  if (surface_->format->format != kFormat)
    surface_ = own(SDL_ConvertSurfaceFormat(surface_.get(), kFormat, 0));
}

const Uint8* Bitmap::pixel(int x, int y) const {
  // Rows are pitch() bytes apart, which can be more than the pixels fill. With a pitch of 40,
  // pixel (2, 3) lies at 3 * 40 + 2 * 4 = 128.
  return static_cast<const Uint8*>(surface_->pixels) + std::ptrdiff_t{y} * pitch() + x * kBytesPerPixel;
}

SDL_Rect Bitmap::inkedArea() const {
  const int width = surface_->w, height = surface_->h;
  int left = width, right = 0, top = height, bottom = 0;
  for (int y = 0; y < height; ++y) {
    // `end` stops at the widest right edge so far, so each row is searched only beyond it and
    // `right` cannot shrink. Rows without ink are skipped.
    int first = 0, end = width;
    while (first < width && alpha(first, y) == 0) ++first;
    if (first == width) continue;
    while (end > right && alpha(end - 1, y) == 0) --end;
    left = std::min(left, first);
    right = end;
    top = std::min(top, y);
    bottom = y + 1;
  }
  // Nothing was inked, as `left` is still the width; one clear pixel stands for the picture.
  if (left >= right) return {0, 0, 1, 1};
  // Ink in columns 3 to 6 of 10 gives left 3 and right 7, which become a box from 2 with a width
  // of 6. The margin stops at the picture's edges.
  left = std::max(left - 1, 0);
  top = std::max(top - 1, 0);
  return {left, top, std::min(right + 1, width) - left, std::min(bottom + 1, height) - top};
}

bool Bitmap::isOpaque() const {
  for (int y = 0; y < surface_->h; ++y) {
    for (int x = 0; x < surface_->w; ++x) {
      if (alpha(x, y) != SDL_ALPHA_OPAQUE) return false;
    }
  }
  return true;
}

}  // namespace lf::sdl
