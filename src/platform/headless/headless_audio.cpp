/*
 * Records playback in place of sounding it, after proving that the file can be decoded. Results
 * are kept at two levels: decode remembers each version of a file for the whole process, failures
 * included, and checked_ spares a device from asking again about a path that passed.
 */
#include "platform/headless/headless_audio.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <tuple>

#include "platform/sdl/sound_file.h"

namespace lf {
namespace {

namespace fs = std::filesystem;

// The file as it is now, so that one that is changed is decoded again.
using Version = std::tuple<std::string, std::uintmax_t, fs::file_time_type, bool>;

Version versionOf(const std::string& path, bool music) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  // Braces evaluate from left to right, so `error` still tells of the size here, before the next
  // call overwrites it. A file that is missing gets a version too instead of an exception.
  return {path, error ? 0 : size, fs::last_write_time(path, error), music};
}

// Decodes the file as the game's mixer does; once in the process for each version of it.
void decode(const std::string& path, bool music) {
  // An empty text means that the file decoded well.
  static std::map<Version, std::string> problems;
  const auto [entry, isNew] = problems.try_emplace(versionOf(path, music));
  if (isNew) {
    try {
      if (!fs::is_regular_file(path)) throw std::runtime_error("cannot open " + path);
      sdl::openSilentMixer();
      if (music) {
        sdl::openTune(path);
      } else {
        sdl::decodeEffect(path);
      }
    } catch (const std::exception& error) {
      entry->second = error.what();
    }
  }
  if (!entry->second.empty()) throw std::runtime_error(entry->second);
}

}  // namespace

void HeadlessAudio::playMusic(const std::string& path, bool loop) {
  check(path, true);
  // One tune plays at a time, so a new one ends the last.
  if (!music.empty()) music.back().stopped = true;
  music.push_back({0, path, loop});
}

void HeadlessAudio::playEffect(SoundId id, const std::string& path, bool loop) {
  check(path, false);
  effects.push_back({id, path, loop});
}

void HeadlessAudio::stopEffect(SoundId id) {
  // Searches from the newest, so an id used twice stops its latest playback; an unknown id changes
  // nothing.
  const auto effect = std::ranges::find(effects.rbegin(), effects.rend(), id, &Playback::id);
  if (effect != effects.rend()) effect->stopped = true;
}

void HeadlessAudio::check(const std::string& path, bool music) {
  if (checked_.contains(path)) return;
  decode(path, music);
  // Reached only if decode did not throw, so a bad file fails again at its next use.
  checked_.insert(path);
}

}  // namespace lf
