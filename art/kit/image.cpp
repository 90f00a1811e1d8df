/*
 * Turns drawings into pixels and finds the bounds of their ink. For the bounds a drawing runs
 * twice: once measured, for a rough box, and once rendered in a window round that box, whose alpha
 * is then scanned.
 */
#include "kit/image.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace art {

struct Renderer {
  // Runs a drawing with the window's top left corner on the image's. Measuring gives rough ink bounds.
  static Box run(const Drawing& drawing, Image& image, Box window, bool measuring) {
    // Cairo paints straight into the image's own pixels, so the image must outlive the context.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()),
                                            CAIRO_FORMAT_ARGB32, image.width, image.height, image.width * 4);
    const std::unique_ptr<cairo_t, void (*)(cairo_t*)> cr(cairo_create(surface), cairo_destroy);
    cairo_surface_destroy(surface);
    // Cairo's y runs down, so painting flips it: with a window {10, 20, 100, 50}, the point (10,
    // 70) falls on the image's top left corner. Measuring stays unflipped, in layer units.
    if (!measuring) cairo_scale(cr.get(), 1, -1);
    cairo_translate(cr.get(), -window.x, -window.top());
    cairo_set_line_cap(cr.get(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr.get(), CAIRO_LINE_JOIN_ROUND);
    Canvas canvas(cr.get(), measuring);
    drawing(canvas);
    // An error stays on the context and stops later calls, so one check at the end is enough.
    if (cairo_status(cr.get())) throw std::runtime_error(cairo_status_to_string(cairo_status(cr.get())));
    return canvas.touched_;
  }
};

void Image::paste(const Image& source, int x, int row) {
  if (x < 0 || row < 0 || x + source.width > width || row + source.height > height)
    throw std::out_of_range("pasted outside the image");
  for (int i = 0; i < source.height; ++i)
    std::copy_n(source.pixels.data() + i * source.width, source.width, pixels.data() + (row + i) * width + x);
}

Image render(const Drawing& drawing, Box window) {
  Image image({std::lround(window.w), std::lround(window.h)});
  Renderer::run(drawing, image, window, false);
  return image;
}

Box inkBounds(const Drawing& drawing) {
  Image dot({1, 1});
  const Box rough = Renderer::run(drawing, dot, {}, true);
  if (rough.empty()) return {};
  // Rounding x down can lose almost a unit on the right; the 3 extra units make up for that and
  // still leave a margin beyond the rough box.
  const Box window{std::floor(rough.x) - 1, std::floor(rough.y) - 1, std::ceil(rough.w) + 3,
                   std::ceil(rough.h) + 3};
  const Image image = render(drawing, window);
  Box ink;
  for (int row = 0; row < image.height; ++row) {
    int first = 0, end = image.width;
    while (first < end && !image.alphaAt(first, row)) ++first;
    while (first < end && !image.alphaAt(end - 1, row)) --end;
    // Row 0 is the top one, so its box starts one unit below the window's top. A blank row has no
    // width and leaves the union as it was.
    ink = united(ink, {window.x + first, window.top() - row - 1, end - first, 1});
  }
  return ink.empty() ? Box{} : ink;
}

}  // namespace art
