#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/geometry.h"
#include "engine/picture.h"

namespace lf {

struct Color {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;

  constexpr bool operator==(const Color&) const = default;
};

enum class Blend { Normal, Add };

// One picture, or part of one, on the screen. All coordinates are those of the design resolution.
struct Quad {
  const Picture* picture = nullptr;  // null: plain colour
  std::array<Vec2, 4> corners;       // lower left, lower right, upper right, upper left
  Rect source;  // in fractions of the picture, from its lower left; negative sizes mirror
  Color color;  // multiplies the picture
  Blend blend = Blend::Normal;
  std::optional<Rect> clip;
};

inline constexpr Rect kWholePicture{{0, 0}, {1, 1}};

// A frame, from back to front: what the node tree hands to a back end.
class DrawList {
 public:
  // Starts a new frame; its design size is stretched over the whole window.
  void reset(Size designSize);

  // Shows `source` of the picture in `box`. What is clear, or outside the screen or the clip, is dropped.
  void add(const Picture* picture, const Transform& toWorld, const Rect& box, Color color = {},
           const Rect& source = kWholePicture, Blend blend = Blend::Normal);

  // Confines whatever `draw` adds to `area`.
  template <class Draw>
  void clipped(const Rect& area, Draw draw) {
    const std::optional<Rect> outer = clip_;
    clip_ = outer ? outer->overlap(area) : area;
    draw();
    clip_ = outer;
  }

  Size designSize() const { return designSize_; }
  const std::vector<Quad>& quads() const { return quads_; }

 private:
  Size designSize_;
  std::optional<Rect> clip_;
  std::vector<Quad> quads_;
};

}  // namespace lf
