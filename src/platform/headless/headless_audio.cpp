#include "platform/headless/headless_audio.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace lf {
namespace {

bool isWav(const std::string& start) { return start.starts_with("RIFF") && start.ends_with("WAVE"); }

// An MP3 file opens with its tags or with the eleven set bits of a frame.
bool isMp3(const std::string& start) {
  return start.starts_with("ID3") || (start[0] == '\xff' && (start[1] & 0xe0) == 0xe0);
}

}  // namespace

void HeadlessAudio::playMusic(const std::string& path, bool loop) {
  check(path);
  if (!music.empty()) music.back().stopped = true;
  music.push_back({0, path, loop});
}

void HeadlessAudio::playEffect(SoundId id, const std::string& path, bool loop) {
  check(path);
  effects.push_back({id, path, loop});
}

void HeadlessAudio::stopEffect(SoundId id) {
  const auto effect = std::ranges::find(effects.rbegin(), effects.rend(), id, &Playback::id);
  if (effect != effects.rend()) effect->stopped = true;
}

void HeadlessAudio::check(const std::string& path) {
  if (checked_.contains(path)) return;
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot open " + path);
  std::string start(12, '\0');
  file.read(start.data(), std::ssize(start));
  if (!file || !(isWav(start) || isMp3(start))) throw std::runtime_error("neither a WAV nor an MP3 file");
  checked_.insert(path);
}

}  // namespace lf
