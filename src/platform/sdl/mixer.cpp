/*
 * Plays one tune at a time and many effects through SDL_mixer, or stays silent if no device opens.
 * The bank exists just while the device is open, so hasDevice() asks the bank. An entry of
 * channels_ describes the mixer channel with the same number, and setChannelCount() keeps the two
 * in step.
 */
#include "platform/sdl/mixer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/sdl/sound_file.h"

namespace lf::sdl {
namespace {

constexpr std::size_t kChannels = 32;
constexpr int kAllChannels = -1, kForever = -1;

// Clamps before scaling: 0.5 gives 64 of SDL's 128, and 1.7 gives 128.
int mixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

}  // namespace

Mixer::Mixer(const std::string& assetFolder) {
  Mix_Init(MIX_INIT_MP3);
  if (!openMixer()) {
    std::fprintf(stderr, "lanternfold: no sound device, playing silently: %s\n", SDL_GetError());
    return;
  }
  setChannelCount(kChannels);
  bank_.emplace(assetFolder);
}

Mixer::~Mixer() {
  if (hasDevice()) {
    // The tune and the effects must be freed before the device closes. Resetting the bank also
    // ends its decoding thread.
    music_.reset();
    bank_.reset();
    Mix_CloseAudio();
  }
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::playMusic(const std::string& path, bool loop) {
  if (!hasDevice()) return;
  // If the file cannot be opened, this throws before the assignment and the old tune stays.
  music_ = openTune(path);
  if (Mix_PlayMusic(music_.get(), loop ? kForever : 1) != 0) fail();
}

void Mixer::playEffect(SoundId id, const std::string& path, bool loop) {
  if (!hasDevice()) return;
  Mix_Chunk* sound = bank_->sound(path);
  const int channel = claimChannel();
  // The count is of repeats after the first play, so 0 plays once.
  if (Mix_PlayChannel(channel, sound, loop ? kForever : 0) < 0) fail();
  channels_[channel] = {id, loop};
}

void Mixer::stopEffect(SoundId id) {
  // Without a device channels_ is empty, so nothing is found and the mixer is not called.
  const auto channel = std::ranges::find(channels_, id, &Channel::id);
  if (channel != channels_.end()) Mix_HaltChannel(static_cast<int>(channel - channels_.begin()));
}

void Mixer::setMusicVolume(float volume) {
  if (hasDevice()) Mix_VolumeMusic(mixerVolume(volume));
}

void Mixer::setEffectsVolume(float volume) {
  effectsVolume_ = mixerVolume(volume);
  if (hasDevice()) Mix_Volume(kAllChannels, effectsVolume_);
}

void Mixer::pause() {
  if (!hasDevice()) return;
  Mix_PauseMusic();
  Mix_Pause(kAllChannels);
}

void Mixer::resume() {
  if (!hasDevice()) return;
  Mix_ResumeMusic();
  Mix_Resume(kAllChannels);
}

// A free channel; failing that the oldest one-shot's; and if all hold loops, a new one.
int Mixer::claimChannel() {
  const int count = static_cast<int>(channels_.size());
  std::optional<int> oldest;
  for (int channel = 0; channel < count; ++channel) {
    if (!Mix_Playing(channel)) return channel;
    if (channels_[channel].loops) continue;
    // The lowest id counts as oldest: of one-shots 7 and 5 and a loop 3, the channel of 5 is
    // taken.
    if (!oldest || channels_[channel].id < channels_[*oldest].id) oldest = channel;
  }
  if (oldest) return *oldest;
  setChannelCount(channels_.size() + 1);
  // The old count is the new channel's index: after 32 loops it is 32.
  return count;
}

void Mixer::setChannelCount(std::size_t count) {
  channels_.resize(count);
  Mix_AllocateChannels(static_cast<int>(count));
  // New channels start at full volume, so the chosen one is applied again.
  Mix_Volume(kAllChannels, effectsVolume_);
}

}  // namespace lf::sdl
