#pragma once

#include <vector>

#include "engine/backends.h"
#include "platform/sdl/sound_bank.h"

namespace lf::sdl {

// The sound device. Where there is none it says so once and plays nothing.
class Mixer : public AudioDevice {
 public:
  explicit Mixer(const std::string& assetFolder);
  ~Mixer() override;

  void playMusic(const std::string& path, bool loop) override;
  void playEffect(SoundId id, const std::string& path, bool loop) override;
  void stopEffect(SoundId id) override;
  void setMusicVolume(float volume) override;
  void setEffectsVolume(float volume) override;

  // Holds the tune and every effect where they are, until resume().
  void pause();
  void resume();

 private:
  // What a channel was last given.
  struct Channel {
    SoundId id = 0;
    bool loops = false;
  };

  bool hasDevice() const { return bank_.has_value(); }
  int claimChannel();
  void setChannelCount(std::size_t count);

  std::optional<SoundBank> bank_;
  Owned<Mix_Music> music_;
  std::vector<Channel> channels_;
  int effectsVolume_ = MIX_MAX_VOLUME;
};

}  // namespace lf::sdl
