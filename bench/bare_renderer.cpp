/*
 * Turns a draw list into ready SDL calls once, then replays them for each frame. The constructor
 * scales every quad to the output's pixels, loads each picture once and keeps the calls in list
 * order, which decides what covers what. Drawing only walks those calls, so a later change to the
 * list or the window's size has no effect on them.
 */
#include "bare_renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <map>

namespace lf::bench {
namespace {

// Corners 0 and 3 take the picture's left edge, 2 and 3 its top. SDL counts v downwards, so a v of
// 0.75 becomes 0.25.
SDL_Vertex vertex(const Quad& quad, int corner, const Transform& toPixels) {
  const Vec2 place = toPixels(quad.corners[corner]);
  const float u = corner == 1 || corner == 2 ? quad.source.right() : quad.source.left();
  const float v = corner >= 2 ? quad.source.top() : quad.source.bottom();
  return {{place.x, place.y},
          {quad.color.r, quad.color.g, quad.color.b, quad.color.a},
          {std::clamp(u, 0.f, 1.f), std::clamp(1 - v, 0.f, 1.f)}};
}

SDL_Rect whole(const Rect& box) {
  return {static_cast<int>(box.left()), static_cast<int>(box.bottom()), static_cast<int>(box.size.width),
          static_cast<int>(box.size.height)};
}

}  // namespace

BareRenderer::BareRenderer(SDL_Renderer* renderer, const DrawList& list) : renderer_(renderer) {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  const Size frame{width, height}, design = list.designSize();
  // Flips y as it scales: a design y of 0 lands on the output's full height, and the design's top
  // on 0.
  const Transform toPixels{{frame.width / design.width, 0}, {0, -frame.height / design.height}, {0, height}};

  std::map<const Picture*, SDL_Texture*> loaded;
  for (const Quad& quad : list.quads()) {
    // A reference into the map, so that loading through it also serves later quads with the same
    // picture. A quad without a picture keeps null and is drawn in plain colour.
    SDL_Texture*& texture = loaded[quad.picture];
    if (!texture && quad.picture) {
      texture = textures_.emplace_back(sdl::own(IMG_LoadTexture(renderer, quad.picture->path.c_str()))).get();
      SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    Call call{texture, quad.blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND};
    if (quad.clip) call.clip = whole(toPixels.bounds(*quad.clip));
    for (int corner = 0; corner < 4; ++corner) call.vertices[corner] = vertex(quad, corner, toPixels);
    calls_.push_back(call);
  }
}

void BareRenderer::drawAndPresent() const {
  constexpr std::array kTriangles{0, 1, 2, 0, 2, 3};
  SDL_RenderClear(renderer_);
  for (const Call& call : calls_) {
    // Null turns clipping off; otherwise the previous call's clip would carry over.
    SDL_RenderSetClipRect(renderer_, call.clip ? &*call.clip : nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, call.blend);
    // Textured geometry blends by the texture's own mode, set each time because quads that share a
    // texture may blend differently.
    if (call.texture) SDL_SetTextureBlendMode(call.texture, call.blend);
    const int status = SDL_RenderGeometry(renderer_, call.texture, call.vertices.data(), call.vertices.size(),
                                          kTriangles.data(), kTriangles.size());
    if (status != 0) sdl::fail();
  }
  SDL_RenderPresent(renderer_);
}

}  // namespace lf::bench
