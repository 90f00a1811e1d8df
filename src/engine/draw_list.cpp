/*
 * Collects the quads of a frame in the order they are added, leaving out those that cannot be
 * seen.
 */
#include "engine/draw_list.h"

namespace lf {

void DrawList::reset(Size designSize) {
  designSize_ = designSize;
  quads_.clear();
}

void DrawList::add(const Picture* picture, const Transform& toWorld, const Rect& box, Color color,
                   const Rect& source, Blend blend) {
  const Rect area = clip_.value_or(Rect{{}, designSize_});
  // Rectangles that only touch count as intersecting, so an empty clip has to be caught here.
  if (color.a == 0 || area.size.width == 0 || area.size.height == 0) return;
  // Tests the upright box around the quad, so a rotated one may be kept although only its box
  // reaches the area.
  if (!toWorld.bounds(box).intersects(area)) return;
  const std::array corners{toWorld(box.origin), toWorld({box.right(), box.bottom()}),
                           toWorld({box.right(), box.top()}), toWorld({box.left(), box.top()})};
  quads_.push_back({picture, corners, source, color, blend, clip_});
}

}  // namespace lf
