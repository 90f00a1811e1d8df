/*
 * Draws a picture over the node's content box, whole or in nine pieces. With cap insets, each axis
 * is cut into three strips, and every crossing of two strips pairs a box with its part of the
 * picture.
 */
#include "engine/image_view.h"

#include <algorithm>
#include <array>

#include "engine/draw_list.h"

namespace lf {
namespace {

// One of the three strips along an axis: where it is drawn, and which fraction of the picture it shows.
struct Strip {
  float start, length, sourceStart, sourceLength;
};

std::array<Strip, 3> slice(float length, float pictureLength, float lowCap, float highCap) {
  // Caps that do not fit shrink together: 20 and 20 in a length of 30 become 15 and 15, with
  // nothing between. The source fractions keep the full caps, so corners shrink instead of losing
  // pixels.
  const float squeeze = lowCap + highCap > length ? length / (lowCap + highCap) : 1;
  const float low = lowCap * squeeze, high = highCap * squeeze;
  const float sourceLow = lowCap / pictureLength, sourceHigh = highCap / pictureLength;
  return {{{0, low, 0, sourceLow},
           {low, length - low - high, sourceLow, 1 - sourceLow - sourceHigh},
           {length - high, high, 1 - sourceHigh, sourceHigh}}};
}

}  // namespace

void ImageView::draw(DrawList& list, const Transform& toWorld) const {
  drawStretched(list, toWorld, *picture());
}

void ImageView::drawStretched(DrawList& list, const Transform& toWorld, const Picture& picture) const {
  const Color color{.a = static_cast<std::uint8_t>(opacity())};
  if (!capInsets_) return list.add(&picture, toWorld, localBounds(), color);

  const auto [width, height] = picture.size;
  // The insets count from the top but strips run upward, so the bottom cap is what remains below
  // the centre. A centre reaching past the picture leaves a cap of 0.
  const float left = capInsets_->origin.x, right = std::max(0.f, width - left - capInsets_->size.width);
  const float top = capInsets_->origin.y, bottom = std::max(0.f, height - top - capInsets_->size.height);
  for (const Strip& y : slice(contentSize().height, height, bottom, top)) {
    for (const Strip& x : slice(contentSize().width, width, left, right)) {
      list.add(&picture, toWorld, {{x.start, y.start}, {x.length, y.length}}, color,
               {{x.sourceStart, y.sourceStart}, {x.sourceLength, y.sourceLength}});
    }
  }
}

}  // namespace lf
