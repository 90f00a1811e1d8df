#pragma once

#include <string>

#include "platform/sdl/handles.h"

namespace lf::sdl {

// Opens the mixer in the one format that the game plays in. False if there is no sound device.
bool openMixer();

// Opens the mixer where nobody hears it, once, for the rest of the process: enough to decode sounds.
void openSilentMixer();

// Decodes an effect as the mixer plays it, into the format of the open mixer. Throws if it does not decode or
// comes out shorter than its own header says. Whatever the decoder prints meanwhile is printed again on
// standard error, a line at a time, under the file's path.
Owned<Mix_Chunk> decodeEffect(const std::string& path);

// Opens a tune as the mixer streams it, with the decoder's words handled in the same way. Throws if it
// cannot.
Owned<Mix_Music> openTune(const std::string& path);

}  // namespace lf::sdl
