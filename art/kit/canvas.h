#pragma once

#include <functional>

#include "kit/color.h"
#include "kit/shape.h"

struct _cairo;  // NOLINT(bugprone-reserved-identifier): Cairo's own name

namespace art {

class Canvas;
using Drawing = std::function<void(Canvas&)>;

// What drawings draw on: layer units, y up, later things over earlier ones.
class Canvas {
 public:
  // Undoes a transform or a clip when it goes out of scope: `auto scope = c.at({100, 50}, 0.5);`
  class [[nodiscard]] Scope {
   public:
    explicit Scope(Canvas& canvas);
    Scope(Scope&& other) noexcept;
    ~Scope();

   private:
    Canvas* canvas_;
    Box visible_;
  };

  void fill(const Shape& shape, Color color);                       // flat, without an outline
  void solid(const Shape& shape, Color color, double outline = 4);  // outlined in a darker shade
  void solid(const Shape& shape, Color color, double outline, Color outlineColor);
  void shaded(const Shape& shape, Color color, double outline = 4);  // solid, with a darker underside
  void stroke(const Shape& shape, Color color, double width = 4);    // every contour's edge alone
  void gradient(const Shape& shape, Color bottom, Color top);
  void glow(Point centre, double radius, Color color);  // fades to nothing at the radius

  void line(Point from, Point to, Color color, double width = 4);
  void line(const Points& points, Color color, double width = 4);
  void dashed(const Points& points, Color color, double width, double dash, double gap);
  void tube(const Points& points, Color color, double width, double outline = 3);  // an outlined line

  void shadow(Point centre, double rx, double ry = 0);     // on the ground; ry defaults to a flat one
  void highlight(const Points& points, double width = 5);  // a translucent white streak
  void text(std::string_view text, Point centre, double size, Color color, double outline = 0,
            Color outlineColor = kWhite);

  Scope at(Point origin, double scale = 1, double degrees = 0);  // draw about a new origin
  Scope scale(double sx, double sy, Point about = {});
  Scope rotate(double degrees, Point about = {});
  Scope mirror(double aboutX = 0);
  Scope clip(const Shape& shape);

  void place(const Drawing& drawing, Point origin, double scale = 1, double degrees = 0);
  void faded(double opacity, const Drawing& drawing);                   // as one translucent sheet
  void tinted(Color color, const Drawing& drawing, double amount = 1);  // at 1, a silhouette
  void haloed(Color color, double width, const Drawing& drawing);       // with a border, like a sticker
  void over(const Drawing& base, const Drawing& coat);    // the coat shows only on the base's ink
  void masked(const Drawing& mask, const Drawing& coat);  // the same, without the base itself

  // As large as fits the box. `align` says where it lies in the spare room: {0.5, 0} stands it on the bottom.
  void fit(const Drawing& drawing, Box box, Point align = {0.5, 0.5}, double maxScale = 100);
  // Fills a window with as much of a view on a scene as suits its shape.
  void show(const Drawing& scene, Box view, const Shape& window);

 private:
  friend struct Renderer;
  Canvas(_cairo* cr, bool measuring) : cr_(cr), measuring_(measuring) {}

  void trace(const Points& points);
  void trace(const std::vector<Points>& contours);
  void use(Color color);
  void fillPath(const Shape& shape);
  void strokePath(double width);
  void excludeHoles(const Shape& shape);
  Box pathBounds(double margin);
  void sheet(const Drawing& drawing);

  _cairo* cr_;
  bool measuring_;  // nothing is painted; `touched_` grows instead
  Box visible_{-1e5, -1e5, 2e5, 2e5};
  Box touched_;
};

// The smallest box of whole units that holds everything a drawing paints; empty if it paints nothing.
Box inkBounds(const Drawing& drawing);

}  // namespace art
