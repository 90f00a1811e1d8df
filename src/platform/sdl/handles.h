#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <memory>
#include <stdexcept>

namespace lf::sdl {

struct Release {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_RWops* file) const { SDL_RWclose(file); }
  void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
  void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
  void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

template <class Object>
using Owned = std::unique_ptr<Object, Release>;

// Throws the reason for SDL's latest failure.
[[noreturn]] inline void fail() { throw std::runtime_error(SDL_GetError()); }

// Takes what SDL has just made; throws if it could not.
template <class Object>
Owned<Object> own(Object* object) {
  if (!object) fail();
  return Owned<Object>(object);
}

}  // namespace lf::sdl
