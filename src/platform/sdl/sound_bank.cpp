/*
 * Keeps one entry per effect path, holding either the decoded sound or the reason it failed. The
 * background thread and sound() both go through decode(), which does the work once per path
 * whichever comes first.
 */
#include "platform/sdl/sound_bank.h"

#include <filesystem>

#include "platform/sdl/sound_file.h"

namespace lf::sdl {
namespace {

namespace fs = std::filesystem;

// Anything larger is music, which is streamed.
constexpr std::uintmax_t kLargestEffectFile = 512 << 10;

bool isEffect(const fs::path& file) {
  std::error_code error;
  // On failure file_size() returns the largest possible value, so an unreadable file is not taken
  // for an effect.
  return (file.extension() == ".wav" || file.extension() == ".mp3") &&
         fs::file_size(file, error) <= kLargestEffectFile;
}

}  // namespace

SoundBank::SoundBank(const std::string& folder)
    : decoder_([this, folder](const std::stop_token& stop) { decodeFolder(folder, stop); }) {}

Mix_Chunk* SoundBank::sound(const std::string& path) {
  const Entry& entry = decode(path);
  if (!entry.chunk) throw std::runtime_error(entry.problem);
  return entry.chunk.get();
}

const SoundBank::Entry& SoundBank::decode(const std::string& path) {
  std::unique_lock lock(entriesMutex_);
  // Map references survive later insertions, and entries are never erased, so the lock is needed
  // only for the lookup.
  Entry& entry = entries_[path];
  lock.unlock();
  // A second caller for the same path waits here. An exception that escaped would leave the flag
  // unset, so failures are stored instead.
  std::call_once(entry.decoded, [&] {
    try {
      entry.chunk = decodeEffect(path);
    } catch (const std::exception& error) {
      entry.problem = error.what();
    }
  });
  return entry;
}

void SoundBank::decodeFolder(const std::string& folder, const std::stop_token& stop) {
  std::error_code error;
  for (fs::directory_iterator file(folder, error), end; file != end; file.increment(error)) {
    if (stop.stop_requested()) return;
    if (!isEffect(file->path())) continue;
    // Paths are compared as text, so sound() finds this entry only under the same spelling.
    decode(folder + '/' + file->path().filename().string());
    SDL_Delay(1);  // decoding holds the mixer's lock: let the device and the game have it in between
  }
}

}  // namespace lf::sdl
