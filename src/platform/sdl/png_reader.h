#pragma once

#include <string>
#include <vector>

#include "platform/sdl/handles.h"

namespace lf::sdl {

// Decodes a PNG file of any kind into SDL_PIXELFORMAT_RGBA32. Throws if the file cannot be used.
// The surface's pixels lie in `room`, which grows if need be.
Owned<SDL_Surface> readPng(const std::string& path, std::vector<Uint8>& room);

}  // namespace lf::sdl
