#include "sounds/effects.h"

#include <numeric>

#include "kit/pack.h"
#include "sounds/sound_file.h"

namespace art::sound {
namespace {

constexpr double kEffectDecibels = -19;
constexpr double kEdgeFade = 0.003;
constexpr double kRingOut = 0.1;
// Leaves room for the fade in and for the decoder of an MP3.
constexpr double kCueDelay = 0.005;

// The finished sound: levelled, and trimmed or made to loop; either way it is heard as soon as it is played.
Clip finish(const Effect& effect) {
  Random random(std::accumulate(effect.file.begin(), effect.file.end(), 0U));
  Clip clip = effect.make(random);
  const bool loops = effect.loopSeconds > 0;
  // The filter rings on past the end of a loop, and wrapping mixes that into its start, as when it plays
  // round.
  if (loops) clip.add(Clip(kRingOut), clip.seconds());
  clip.highPass(45);
  if (loops) clip.wrap(effect.loopSeconds);
  clip.level(kEffectDecibels + effect.louder);
  if (loops) {
    clip.heardWithin(kCueDelay, true);
  } else {
    clip.trim().heardWithin(kCueDelay, false).swell(kEdgeFade, kEdgeFade);
  }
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
