#include "sounds/effects.h"

#include <numeric>

#include "kit/pack.h"
#include "sounds/sound_file.h"

namespace art::sound {
namespace {

constexpr double kEffectDecibels = -19;
constexpr double kEdgeFade = 0.003;

// The finished sound: levelled, and trimmed or made to loop.
Clip finish(const Effect& effect) {
  Random random(std::accumulate(effect.file.begin(), effect.file.end(), 0U));
  Clip clip = effect.make(random).highPass(45);
  const bool loops = effect.loopSeconds > 0;
  if (loops) clip.wrap(effect.loopSeconds);
  clip.level(kEffectDecibels + effect.louder);
  if (!loops) clip.trim();
  // An MP3 decoder rings at an edge that is not silent, so those loops dip for a moment at their seam.
  if (!loops || effect.file.ends_with(".mp3")) clip.swell(kEdgeFade, kEdgeFade);
  return clip;
}

void addSounds(Pack& pack) {
  for (const auto& family :
       {{tune()}, signalSounds(), machineSounds(), materialSounds(), waterSounds(), cheers()}) {
    for (const Effect& effect : family)
      pack.file(effect.file, [effect](const std::string& path) { save(finish(effect), path); });
  }
}

const Recipe recipe{"sounds", addSounds};

}  // namespace
}  // namespace art::sound
