#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/backends.h"

namespace lf {

// A sound device that decodes each file as the game's mixer would, stays silent and records what it was asked
// to play.
class HeadlessAudio : public AudioDevice {
 public:
  struct Playback {
    SoundId id = 0;  // 0 for music
    std::string path;
    bool loop = false;
    bool stopped = false;
  };

  void playMusic(const std::string& path, bool loop) override;
  void playEffect(SoundId id, const std::string& path, bool loop) override;
  void stopEffect(SoundId id) override;
  void setMusicVolume(float volume) override { musicVolume = volume; }
  void setEffectsVolume(float volume) override { effectsVolume = volume; }

  std::vector<Playback> music, effects;  // oldest first
  float musicVolume = 1, effectsVolume = 1;

 private:
  void check(const std::string& path, bool music);

  std::set<std::string> checked_;
};

}  // namespace lf
