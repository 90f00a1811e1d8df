// The Canvas calls that take a whole drawing.
#include <cairo.h>

#include <algorithm>

#include "kit/canvas.h"

namespace art {

// Draws on a separate sheet and makes that the source.
void Canvas::sheet(const Drawing& drawing) {
  // The group also saves the Cairo state, so an operator set by the drawing ends with its sheet.
  cairo_push_group(cr_);
  drawing(*this);
  cairo_pop_group_to_source(cr_);
}

void Canvas::place(const Drawing& drawing, Point origin, double scale, double degrees) {
  const Scope scope = at(origin, scale, degrees);
  drawing(*this);
}

void Canvas::faded(double opacity, const Drawing& drawing) {
  sheet(drawing);
  cairo_paint_with_alpha(cr_, opacity);
}

void Canvas::tinted(Color color, const Drawing& drawing, double amount) {
  faded(color.a, [&](Canvas&) {
    drawing(*this);
    cairo_set_operator(cr_, CAIRO_OPERATOR_ATOP);
    cairo_set_source_rgba(cr_, color.r, color.g, color.b, amount);
    cairo_paint(cr_);
  });
}

void Canvas::haloed(Color color, double width, const Drawing& drawing) {
  constexpr int kCopies = 20;
  sheet(drawing);
  // Painting the halo replaces the source, so this reference keeps the sheet alive for the final
  // paint.
  cairo_pattern_t* ink = cairo_pattern_reference(cairo_get_source(cr_));
  faded(color.a, [&](Canvas&) {
    for (int i = 0; i < kCopies; ++i) {
      const Scope scope = at(polar(width, 360.0 * i / kCopies));
      cairo_set_source_rgb(cr_, color.r, color.g, color.b);
      // A mask does not add to touched_, so while measuring the drawing itself is run at each
      // offset to widen the bounds.
      if (measuring_) drawing(*this);
      cairo_mask(cr_, ink);
    }
  });
  cairo_set_source(cr_, ink);
  cairo_paint(cr_);
  cairo_pattern_destroy(ink);
}

// The outer sheet keeps the coat off anything painted on the canvas earlier.
void Canvas::over(const Drawing& base, const Drawing& coat) {
  faded(1, [&](Canvas&) {
    base(*this);
    sheet(coat);
    cairo_set_operator(cr_, CAIRO_OPERATOR_ATOP);
    cairo_paint(cr_);
  });
}

void Canvas::masked(const Drawing& mask, const Drawing& coat) {
  faded(1, [&](Canvas&) {
    mask(*this);
    sheet(coat);
    cairo_set_operator(cr_, CAIRO_OPERATOR_IN);
    cairo_paint(cr_);
  });
}

void Canvas::fit(const Drawing& drawing, Box box, Point align, double maxScale) {
  const Box ink = inkBounds(drawing);
  if (ink.empty()) return;
  const double scale = std::min({box.w / ink.w, box.h / ink.h, maxScale});
  // Lays the same fraction of ink and box on each other. Ink {10, 20, 50, 100} in a box {0, 0,
  // 200, 200} aligned {0.5, 0} gets scale 2 and origin (100, 0) - (70, 40) = (30, -40), so it
  // spans x 50 to 150 and y 0 to 200.
  place(drawing, box.at(align.x, align.y) - ink.at(align.x, align.y) * scale, scale);
}

void Canvas::show(const Drawing& scene, Box view, const Shape& window) {
  const Box box = window.bounds();
  // The larger ratio makes the view cover the window: a 400 by 200 view in a 100 by 100 window is
  // scaled by 0.5, and 50 units are clipped off either side.
  const double scale = std::max(box.w / view.w, box.h / view.h);
  const Scope inside = clip(window);
  place(scene, box.centre() - view.centre() * scale, scale);
}

}  // namespace art
