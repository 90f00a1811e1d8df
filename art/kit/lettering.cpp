/*
 * Turns text into a Shape. Cairo sets the glyphs at one large size, the flattened path is copied
 * into contours, and the result is scaled to the wanted size and moved so that it sits about the
 * centre.
 */
#include <cairo.h>

#include <mutex>
#include <string>

#include "kit/shape.h"

namespace art {
namespace {

constexpr double kTracedSize = 400;  // large, so that the flattened curves stay smooth
constexpr double kCapitalHeight = 0.73;

// The glyph outlines at kTracedSize with y up and the baseline at 0.
Shape trace(const std::string& text) {
  // Jobs run in parallel and may letter at the same moment, so the lock lets one trace through at
  // a time, font choice included.
  static std::mutex fontLookup;
  const std::lock_guard lock(fontLookup);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* cr = cairo_create(surface);
  cairo_select_font_face(cr, "M PLUS 2 ExtraBold", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, kTracedSize);
  cairo_text_path(cr, text.c_str());
  cairo_path_t* path = cairo_copy_path_flat(cr);

  Shape shape;
  Points contour;
  for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
    const cairo_path_data_t* step = &path->data[i];
    if (step->header.type == CAIRO_PATH_MOVE_TO) contour.clear();
    // A contour is kept only once its path closes; the next move clears the points for a new one.
    // Cairo's y runs down, hence the minus sign.
    if (step->header.type == CAIRO_PATH_CLOSE_PATH)
      shape.contours.push_back(contour);
    else
      contour.push_back({step[1].point.x, -step[1].point.y});
  }
  cairo_path_destroy(path);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return shape;
}

}  // namespace

Shape lettering(std::string_view text, Point centre, double size) {
  const Shape shape = trace(std::string(text)).scaled(size / kTracedSize, size / kTracedSize);
  // The height comes from the capitals, not from the bounds, so words with and without descenders
  // share a baseline: at size 100 it lies 36.5 below the centre.
  return shape.moved(centre - Point{shape.bounds().centre().x, size * kCapitalHeight / 2});
}

}  // namespace art
