#pragma once

#include <string>

#include "sounds/clip.h"

namespace art::sound {

// Writes an MP3 or a WAV file, as the path's ending says. Throws if it cannot.
void save(const Clip& clip, const std::string& path);

}  // namespace art::sound
