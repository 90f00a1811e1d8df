#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "platform/sdl/handles.h"

namespace lf::sdl {

// The decoded effects. A thread works through the asset folder from the start, so that neither the first
// frame nor a later one waits for a decoder. The sound device must be open for as long as the bank exists.
class SoundBank {
 public:
  explicit SoundBank(const std::string& folder);

  // Decodes the file now if the thread has not come to it. Throws if it cannot be used.
  Mix_Chunk* sound(const std::string& path);

 private:
  struct Entry {
    std::once_flag decoded;
    Owned<Mix_Chunk> chunk;
    std::string problem;
  };

  const Entry& decode(const std::string& path);
  void decodeFolder(const std::string& folder, const std::stop_token& stop);

  std::mutex entriesMutex_;
  std::map<std::string, Entry> entries_;
  std::jthread decoder_;  // last, so that it has ended before the entries go
};

}  // namespace lf::sdl
