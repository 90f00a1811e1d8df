/*
 * Makes the water effects by layering filtered noise with scattered drops and bubbles. The four
 * flowing sounds use kFlowSeconds both for their layers and for their entries in waterSounds(),
 * while the splash is a single event with its own timing and no length in its entry.
 */
#include "sounds/effects.h"
#include "sounds/instruments.h"

namespace art::sound {
namespace {

constexpr double kFlowSeconds = 3;

Clip foam(Random& random) {
  const auto fizz = [](Random& r) { return bubble(r.between(1500, 3000)); };
  return sprinkle(kFlowSeconds, 34, random, droplet)
      .add(sprinkle(kFlowSeconds, 130, random, fizz), 0, 0.25)
      .add(endlessNoise(kFlowSeconds, random).bandPass(3500, 2).lowPass(5000), 0, 0.2);
}

// Wet bristles slapping round, over the hum of their motor.
Clip washRoller(Random& random) {
  // The hum has to close on itself too: 131 Hz for 3 s is 393 whole cycles, so it meets its own
  // start at the seam. A new pitch or length has to keep that product whole.
  return endlessNoise(kFlowSeconds, random)
      .bandPass(1000)
      .lowPass(3000)
      .tremble(5, 0.8, 0.5)  // loudest at the seam
      .add(tone(kFlowSeconds, 131, {0.04, 0.03, 0.015}))
      .add(sprinkle(kFlowSeconds, 18, random, droplet), 0, 0.15);
}

Clip shower(Random& random) {
  // The low-pass comes last here, so it softens the drops as well as the noise; in waterfall() it
  // comes before the gurgles and leaves them alone.
  return endlessNoise(kFlowSeconds, random)
      .bandPass(3000, 0.9)
      .add(sprinkle(kFlowSeconds, 170, random, droplet), 0, 0.2)
      .lowPass(5500);
}

Clip waterfall(Random& random) {
  const auto gurgle = [](Random& r) { return bubble(r.between(260, 1000)); };
  return endlessNoise(kFlowSeconds, random)
      .bandPass(650, 0.5)
      .lowPass(3200)
      .add(sprinkle(kFlowSeconds, 120, random, gurgle), 0, 0.22);
}

Clip splash(Random& random) {
  // The drops come in at 0.15 s, just as the band reaches its peak of 2400 Hz.
  return noise(1.6, random)
      .bandPass({{0, 800}, {0.15, 2400}, {1.2, 1300}}, 0.8)
      .lowPass(5000)
      .strike(0.05)
      .add(bubble(190), 0, 0.5)
      .add(sprinkle(1.4, 34, random, droplet).shape({{0, 1}, {1.5, 0.25}}), 0.15, 0.3)
      .room();
}

}  // namespace

std::vector<Effect> waterSounds() {
  return {
      {"Shampoo.mp3", foam, -3, kFlowSeconds},
      {"Roll Wash.mp3", washRoller, -4, kFlowSeconds},
      {"Shower Water.mp3", shower, -5, kFlowSeconds},
      {"BV_WaterFSFX.mp3", waterfall, -3, kFlowSeconds},
      {"Sweeming Pool.mp3", splash, -1},
  };
}

}  // namespace art::sound
