#pragma once

#include <string>
#include <vector>

#include "engine/backends.h"

namespace lf {

class Assets;

// The background tune and the sound effects.
class Audio {
 public:
  Audio(AudioDevice& device, Assets& assets) : device_(device), assets_(assets) {}

  void playMusic(const std::string& file, bool loop);
  // Plays once, to its end, whatever becomes of the scene.
  SoundId playEffect(const std::string& file) { return play(file, false); }
  // Plays until it is stopped or the scene that started it is released.
  SoundId loopEffect(const std::string& file) { return play(file, true); }
  // Does nothing for 0 or an effect that has ended.
  void stopEffect(SoundId id);

  // From 0 to 1.
  void setMusicVolume(float volume) { device_.setMusicVolume(volume); }
  void setEffectsVolume(float volume) { device_.setEffectsVolume(volume); }

  // The files of the looping effects that are playing, oldest first.
  std::vector<std::string> loops() const;

  // For the director: names the scene that new loops belong to, and returns the one named before.
  unsigned setOwner(unsigned owner);
  void stopLoopsOf(unsigned owner);

 private:
  struct Loop {
    SoundId id;
    unsigned owner;
    std::string file;
  };

  SoundId play(const std::string& file, bool loop);

  AudioDevice& device_;
  Assets& assets_;
  SoundId lastId_ = 0;
  unsigned owner_ = 0;
  std::vector<Loop> loops_;
};

// The audio of the running engine.
Audio& audio();

}  // namespace lf
