#pragma once

#include <vector>

#include "engine/draw_list.h"
#include "platform/sdl/handles.h"

namespace lf::bench {

// One frame in plain SDL calls, all worked out beforehand: whole pictures, blended, a call for each quad.
class BareRenderer {
 public:
  BareRenderer(SDL_Renderer* renderer, const DrawList& list);

  void drawAndPresent() const;

 private:
  struct Call {
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    std::optional<SDL_Rect> clip;
    std::array<SDL_Vertex, 4> vertices{};
  };

  SDL_Renderer* renderer_;
  std::vector<sdl::Owned<SDL_Texture>> textures_;
  std::vector<Call> calls_;
};

}  // namespace lf::bench
