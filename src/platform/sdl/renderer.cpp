#include "platform/sdl/renderer.h"

#include <algorithm>
#include <cmath>

namespace lf::sdl {
namespace {

// A range along one side of a quad, which runs from 0 to 1.
struct Span {
  float from = 0, to = 1;

  bool isEmpty() const { return from >= to; }
};

// Where, along a side that shows `length` of a picture from `start` on, the range from `low` to `high` lies.
Span spanShowing(float start, float length, float low, float high) {
  if (length == 0) return start >= low && start <= high ? Span{} : Span{0, 0};
  const float a = (low - start) / length, b = (high - start) / length;
  return {std::max(std::min(a, b), 0.f), std::min(std::max(a, b), 1.f)};
}

// Cuts the quad down to the part that shows `area` of its picture, and measures its source within that area.
std::optional<Quad> cropped(Quad quad, const Rect& area) {
  const Rect source = quad.source;
  const Span x = spanShowing(source.left(), source.size.width, area.left(), area.right());
  const Span y = spanShowing(source.bottom(), source.size.height, area.bottom(), area.top());
  if (x.isEmpty() || y.isEmpty()) return std::nullopt;

  const auto at = [corners = quad.corners](float u, float v) {
    return mix(mix(corners[0], corners[1], u), mix(corners[3], corners[2], u), v);
  };
  quad.corners = {at(x.from, y.from), at(x.to, y.from), at(x.to, y.to), at(x.from, y.to)};
  const Size scale{source.size.width / area.size.width, source.size.height / area.size.height};
  quad.source = {{(source.left() - area.left()) / area.size.width + x.from * scale.width,
                  (source.bottom() - area.bottom()) / area.size.height + y.from * scale.height},
                 {(x.to - x.from) * scale.width, (y.to - y.from) * scale.height}};
  return quad;
}

// What is shown for a picture that cannot be loaded: a magenta patch.
Quad standInFor(Quad quad) {
  quad.color = {255, 0, 255, quad.color.a};
  quad.blend = Blend::Normal;
  return quad;
}

// Blending is most of the cost of a pixel where the processor does the drawing.
SDL_BlendMode blendMode(const Quad& quad, const Texture* texture) {
  if (quad.blend == Blend::Add) return SDL_BLENDMODE_ADD;
  const bool covers = quad.color.a == SDL_ALPHA_OPAQUE && (!texture || texture->opaque);
  return covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

}  // namespace

void Renderer::draw(const DrawList& list) {
  const Size frame = window_.frameSize(), design = list.designSize();
  toPixels_ = {{frame.width / design.width, 0}, {0, -frame.height / design.height}, {0, frame.height}};

  SDL_SetRenderDrawColor(window_.renderer(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(window_.renderer());
  for (const Quad& quad : list.quads()) add(quad);
  flush();
  textures_.trim();
}

void Renderer::add(const Quad& quad) {
  if (!quad.picture) return append(quad, nullptr);
  const Texture* texture = textures_.find(*quad.picture);
  if (!texture) return append(standInFor(quad), nullptr);
  if (const auto inked = cropped(quad, texture->area)) append(*inked, texture);
}

void Renderer::append(const Quad& quad, const Texture* texture) {
  const BatchState state{texture ? texture->handle.get() : nullptr, blendMode(quad, texture), quad.clip};
  if (state != state_) flush();
  state_ = state;

  const Rect& source = quad.source;
  const std::array<Vec2, 4> sources{source.origin, Vec2{source.right(), source.bottom()},
                                    Vec2{source.right(), source.top()}, Vec2{source.left(), source.top()}};
  for (const int corner : {0, 1, 2, 0, 2, 3}) {
    const Vec2 place = toPixels_(quad.corners[corner]);
    // SDL refuses a whole batch for one texture coordinate that rounding has put outside 0 to 1.
    const SDL_FPoint texel{std::clamp(sources[corner].x, 0.f, 1.f),
                           std::clamp(1 - sources[corner].y, 0.f, 1.f)};
    vertices_.push_back(
        {{place.x, place.y}, {quad.color.r, quad.color.g, quad.color.b, quad.color.a}, texel});
  }
}

void Renderer::flush() {
  if (vertices_.empty()) return;
  SDL_Renderer* renderer = window_.renderer();
  const SDL_Rect clip = state_.clip ? inPixels(*state_.clip) : SDL_Rect{};
  if (!state_.clip || !SDL_RectEmpty(&clip)) {
    SDL_RenderSetClipRect(renderer, state_.clip ? &clip : nullptr);
    SDL_SetRenderDrawBlendMode(renderer, state_.blend);
    if (state_.texture) SDL_SetTextureBlendMode(state_.texture, state_.blend);
    SDL_RenderGeometry(renderer, state_.texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       nullptr, 0);
  }
  vertices_.clear();
}

// Each edge is rounded by itself, so that clips which meet leave no seam.
SDL_Rect Renderer::inPixels(const Rect& area) const {
  const Rect box = toPixels_.bounds(area);
  const auto whole = [](float edge) { return static_cast<int>(std::lround(edge)); };
  const int x = whole(box.left()), y = whole(box.bottom());
  return {x, y, whole(box.right()) - x, whole(box.top()) - y};
}

}  // namespace lf::sdl
