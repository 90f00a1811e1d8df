/*
 * Starts and stops sounds on the device and keeps a list of loops, each tagged with the owner that
 * was set when it began. The director switches the owner around scene code, so that releasing a
 * scene can stop that scene's loops and leave the others.
 */
#include "engine/audio.h"

#include <utility>

#include "engine/assets.h"
#include "engine/engine.h"

namespace lf {

void Audio::playMusic(const std::string& file, bool loop) {
  // The observer hears of the request even if the file then turns out to be unusable.
  observer().soundPlayed(file, loop);
  assets_.attempt(file, [&] { device_.playMusic(assets_.path(file), loop); });
}

SoundId Audio::play(const std::string& file, bool loop) {
  const SoundId id = ++lastId_;
  observer().soundPlayed(file, loop);
  assets_.attempt(file, [&] { device_.playEffect(id, assets_.path(file), loop); });
  if (loop) loops_.push_back({id, owner_, file});
  return id;
}

void Audio::stopEffect(SoundId id) {
  if (id == 0) return;
  device_.stopEffect(id);
  std::erase_if(loops_, [id](const Loop& loop) { return loop.id == id; });
}

std::vector<std::string> Audio::loops() const {
  std::vector<std::string> files;
  files.reserve(loops_.size());
  for (const Loop& loop : loops_) files.push_back(loop.file);
  return files;
}

unsigned Audio::setOwner(unsigned owner) { return std::exchange(owner_, owner); }

void Audio::stopLoopsOf(unsigned owner) {
  // Goes through a copy, because stopEffect() erases from loops_.
  for (const Loop& loop : std::vector(loops_)) {
    if (loop.owner == owner) stopEffect(loop.id);
  }
}

}  // namespace lf
