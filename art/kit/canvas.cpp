/*
 * Paints shapes and lines by tracing their contours as Cairo paths, then filling, stroking or
 * clipping with them. The same calls can measure instead: pathBounds then takes the path away
 * before Cairo can paint it, and its box is added to touched_. Cairo's own clip is not set while
 * measuring, so visible_ stands in for it, and a Scope restores both that box and the Cairo state.
 * Scopes nest, so they must end in the reverse order of their making.
 */
#include "kit/canvas.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace art {
namespace {

// Makes a gradient the source and gives up ownership of it.
void useGradient(cairo_t* cr, cairo_pattern_t* pattern, Color from, Color to) {
  cairo_pattern_add_color_stop_rgba(pattern, 0, from.r, from.g, from.b, from.a);
  cairo_pattern_add_color_stop_rgba(pattern, 1, to.r, to.g, to.b, to.a);
  cairo_set_source(cr, pattern);
  // The context holds its own reference to the pattern, so this drops only the one from its
  // creation.
  cairo_pattern_destroy(pattern);
}

}  // namespace

Canvas::Scope::Scope(Canvas& canvas) : canvas_(&canvas), visible_(canvas.visible_) { cairo_save(canvas.cr_); }

// The scope moved from is left with null and its destructor does nothing, so each cairo_save is
// matched by one cairo_restore.
Canvas::Scope::Scope(Scope&& other) noexcept
    : canvas_(std::exchange(other.canvas_, nullptr)), visible_(other.visible_) {}

Canvas::Scope::~Scope() {
  if (!canvas_) return;
  cairo_restore(canvas_->cr_);
  canvas_->visible_ = visible_;
}

void Canvas::trace(const Points& points) {
  // Without a new sub-path, a line would join the first point to the end of the contour before it.
  cairo_new_sub_path(cr_);
  for (Point p : points) cairo_line_to(cr_, p.x, p.y);
}

void Canvas::trace(const std::vector<Points>& contours) {
  for (const Points& contour : contours) {
    trace(contour);
    cairo_close_path(cr_);
  }
}

void Canvas::use(Color color) { cairo_set_source_rgba(cr_, color.r, color.g, color.b, color.a); }

// Takes the current path and gives its visible bounds on the surface.
Box Canvas::pathBounds(double margin) {
  double left, bottom, right, top;
  cairo_path_extents(cr_, &left, &bottom, &right, &top);
  cairo_new_path(cr_);
  const Box box = Box{left, bottom, right - left, top - bottom}.grown(margin);
  // All four corners are converted, because under a rotation any of them can be the outermost.
  Points corners{box.at(0, 0), box.at(1, 0), box.at(1, 1), box.at(0, 1)};
  for (Point& p : corners) cairo_user_to_device(cr_, &p.x, &p.y);
  return overlap(boundsOf(corners), visible_);
}

// Clips the holes away one at a time, until the caller's Scope ends. By the even-odd rule a point
// in a hole lies inside two outlines, the surround's and the hole's, and so is left out. With all
// holes in one path, a spot shared by two of them would count three and be painted.
void Canvas::excludeHoles(const Shape& shape) {
  if (measuring_ || shape.holes.empty()) return;
  const Shape surround = rect(shape.bounds().grown(100));
  cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
  for (const Points& hole : shape.holes) {
    trace({surround.contours[0], hole});
    cairo_clip(cr_);
  }
  cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
}

void Canvas::fillPath(const Shape& shape) {
  const Scope scope(*this);
  excludeHoles(shape);
  trace(shape.contours);
  if (measuring_) touched_ = united(touched_, pathBounds(0));
  cairo_fill(cr_);
}

void Canvas::strokePath(double width) {
  if (measuring_) touched_ = united(touched_, pathBounds(width / 2));
  cairo_set_line_width(cr_, width);
  cairo_stroke(cr_);
}

void Canvas::fill(const Shape& shape, Color color) {
  use(color);
  fillPath(shape);
}

void Canvas::solid(const Shape& shape, Color color, double outline) {
  solid(shape, color, outline, outlineOf(color));
}

void Canvas::solid(const Shape& shape, Color color, double outline, Color outlineColor) {
  const Scope scope(*this);
  excludeHoles(shape);
  const Shape whole{shape.contours};
  // A union is outlined from behind, so that its fill covers the inner edges.
  const bool isUnion = whole.contours.size() > 1;
  // At an outline of 4, a union is stroked 8 wide and its fill hides the inner half, leaving 4
  // outside. A single contour is stroked 4 wide over its fill, 2 on each side.
  if (isUnion) stroke(whole, outlineColor, 2 * outline);
  fill(whole, color);
  if (!isUnion) stroke(whole, outlineColor, outline);
  if (shape.holes.empty()) return;
  // The holes are still clipped out here, so only the half of this double stroke on the shape's
  // own side shows.
  const Scope inside = clip(whole);
  stroke({shape.holes}, outlineColor, 2 * outline);
}

void Canvas::shaded(const Shape& shape, Color color, double outline) {
  const Box box = shape.bounds();
  // The height of the dark strip left at the bottom: 8 for a shape of 50 by 200, but 14 rather
  // than 16 for one of 100 by 100.
  const double depth = std::clamp(std::min(box.w, box.h) * 0.16, 2.0, 14.0);
  solid(shape, darker(color, 0.1), outline, outlineOf(color));
  {
    const Scope inside = clip(shape);
    fill(shape.moved({0, depth}), color);
  }
  // The raised fill covered the inner half of a single contour's outline, so that is drawn again
  // round a transparent fill. A union's outer outline lies beyond the clip and was not touched.
  if (shape.contours.size() == 1) solid(shape, alpha(color, 0), outline, outlineOf(color));
}

void Canvas::stroke(const Shape& shape, Color color, double width) {
  use(color);
  trace(shape.contours);
  strokePath(width);
}

void Canvas::gradient(const Shape& shape, Color bottom, Color top) {
  const Box box = shape.bounds();
  useGradient(cr_, cairo_pattern_create_linear(0, box.y, 0, box.top()), bottom, top);
  fillPath(shape);
}

void Canvas::glow(Point centre, double radius, Color color) {
  useGradient(cr_, cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius), color,
              alpha(color, 0));
  fillPath(circle(centre, radius));
}

void Canvas::line(Point from, Point to, Color color, double width) { line(Points{from, to}, color, width); }

void Canvas::line(const Points& points, Color color, double width) {
  use(color);
  trace(points);
  strokePath(width);
}

void Canvas::dashed(const Points& points, Color color, double width, double dash, double gap) {
  const Scope scope(*this);
  const double pattern[] = {dash, gap};
  // Round caps add half the width to both ends of a dash: with dash 10, gap 12 and width 4, the
  // ink is 14 long and the space 8.
  cairo_set_dash(cr_, pattern, 2, 0);
  line(points, color, width);
}

void Canvas::tube(const Points& points, Color color, double width, double outline) {
  line(points, outlineOf(color), width + 2 * outline);
  line(points, color, width);
}

void Canvas::shadow(Point centre, double rx, double ry) {
  fill(ellipse(centre, rx, ry > 0 ? ry : 3 + rx * 0.07), alpha(0x3a2a14, 0.15));
}

void Canvas::highlight(const Points& points, double width) { line(points, alpha(kWhite, 0.55), width); }

void Canvas::text(std::string_view text, Point centre, double size, Color color, double outline,
                  Color outlineColor) {
  const Shape letters = lettering(text, centre, size);
  if (outline > 0) stroke(letters, outlineColor, 2 * outline);
  fill(letters, color);
}

// Points are scaled first, then turned, then moved to the origin. Line widths scale too.
Canvas::Scope Canvas::at(Point origin, double scale, double degrees) {
  Scope scope(*this);
  cairo_translate(cr_, origin.x, origin.y);
  cairo_rotate(cr_, radians(degrees));
  cairo_scale(cr_, scale, scale);
  return scope;
}

// Keeps `about` where it is: mirrored about x = 50, a point at 60 lands at 50 - (60 - 50) = 40.
Canvas::Scope Canvas::scale(double sx, double sy, Point about) {
  Scope scope = at(about);
  cairo_scale(cr_, sx, sy);
  cairo_translate(cr_, -about.x, -about.y);
  return scope;
}

Canvas::Scope Canvas::rotate(double degrees, Point about) {
  Scope scope = at(about, 1, degrees);
  cairo_translate(cr_, -about.x, -about.y);
  return scope;
}

Canvas::Scope Canvas::mirror(double aboutX) { return scale(-1, 1, {aboutX, 0}); }

Canvas::Scope Canvas::clip(const Shape& shape) {
  Scope scope(*this);
  excludeHoles(shape);
  trace(shape.contours);
  // pathBounds already cuts its box to the old visible_, so nested clips only narrow it. The scope
  // above must come first, to remember the old box.
  if (measuring_)
    visible_ = pathBounds(0);
  else
    cairo_clip(cr_);
  return scope;
}

}  // namespace art
