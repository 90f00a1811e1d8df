#include "sounds/effects.h"
#include "sounds/instruments.h"

namespace art::sound {
namespace {

constexpr double kRollSeconds = 2;
constexpr double kAugerSeconds = 1;

// A diesel: one puff through the exhaust pipe for each firing, the first of every four the strongest.
Clip engine(double seconds, const Curve& firingsPerSecond, Random& random) {
  Clip clip;
  int firing = 0;
  for (double t = 0; t < seconds; t += 1 / firingsPerSecond(t)) {
    const double pipe = 95 + 2.2 * firingsPerSecond(t);
    Clip puff = tone(0.11, pipe, {1, 0.8, 0.55, 0.3, 0.15});
    puff.add(noise(0.11, random).bandPass(700), 0, 2.5).strike(0.004);
    clip.add(puff, t, random.between(0.85, 1) * (firing++ % 4 == 0 ? 1 : 0.7));
  }
  return clip.lowPass(1800);
}

Clip toot(double seconds) { return trumpet(pitchOf("E4"), seconds).add(trumpet(pitchOf("G4"), seconds)); }

// The starter turns, the engine catches, revs and settles: as long as a drive in or out.
Clip truckStart(Random& random) {
  const Clip starter =
      tone(0.4, {{0, 190}, {0.4, 270}}, {1, 0.5, 0.4, 0.2}).tremble(10, 0.9).swell(0.02, 0.05);
  return engine(2.7, {{0, 13}, {0.45, 42}, {0.9, 26}, {1.6, 33}, {2.7, 18}}, random)
      .shape({{0, 0}, {0.3, 0.5}, {0.5, 1}, {1.8, 0.8}, {2.8, 0}})
      .add(starter, 0, 0.35);
}

Clip truckExit(Random& random) {
  const Clip away = engine(3.2, {{0, 18}, {1.1, 46}, {1.3, 30}, {3.2, 52}}, random)
                        .lowPass({{1.3, 1800}, {3.2, 400}})
                        .shape({{0, 0.4}, {0.5, 1}, {1.6, 0.8}, {3.3, 0}});
  return toot(0.15).add(toot(0.28), 0.21).add(away, 0.3, 0.8);
}

// A heavy drum rumbling round, with grass crackling under it.
Clip roll(Random& random) {
  return endlessNoise(kRollSeconds, random)
      .bandPass(230, 1.6)
      .lowPass(700)
      .tremble(3, 0.45, 0.5)  // loudest where the loop runs round, so that its seam does not sound like a gap
      .add(sprinkle(kRollSeconds, 110, random, grit).lowPass(2800), 0, 0.3)
      .add(sprinkle(kRollSeconds, 6, random, [](Random&) { return thud(110); }), 0, 0.06);
}

Clip jackhammer(Random& random) {
  Clip clip;
  for (int blow = 0; blow < 17; ++blow) {
    const double at = blow / 15.0;
    clip.add(metalClang(random.between(610, 640), 0.09), at, 0.4)
        .add(thud(140), at, 0.5)
        .add(pebble(random), at + 0.01, 0.5);
  }
  return clip.lowPass(4000).swell(0.01, 0.2);
}

// The motor labours and eases once a pass, and ends it as it began, after a whole number of turns of its wave
// and of its shudder: it runs on round the loop without a seam. Grit rattles up the screw all the while.
Clip auger(Random& random) {
  return tone(kAugerSeconds, {{0, 212}, {kAugerSeconds / 2, 200}, {kAugerSeconds, 212}},
              {1, 0.6, 0.7, 0.35, 0.3, 0.15, 0.1})
      .tremble(18, 0.5)
      .add(sprinkle(kAugerSeconds, 53, random, pebble).lowPass(2200), 0, 0.7);
}

Clip ratchet(double fromHertz, double toHertz) {
  Clip clip;
  for (int tooth = 0; tooth < 5; ++tooth)
    clip.add(click(fromHertz + (toHertz - fromHertz) * tooth / 4), tooth * 0.05, 0.6);
  return clip;
}

Clip capOpens(Random& random) {
  return ratchet(900, 1400)
      .add(bubble(330), 0.28)
      .add(noise(0.5, random).bandPass(3200, 2).strike(0.02), 0.3, 0.5);
}

Clip capCloses(Random&) {
  return ratchet(1400, 900).add(thud(230), 0.27, 0.8).add(metalClang(700, 0.15), 0.27, 0.3);
}

Clip gunLifted(Random& random) {
  return click(1100)
      .add(metalClang(880, 0.22), 0.06, 0.4)
      .add(noise(0.25, random).bandPass({{0, 700}, {0.25, 1900}}, 4).swell(0.1, 0.12), 0.1, 0.8);
}

Clip gunInserted(Random& random) {
  return noise(0.35, random)
      .bandPass({{0, 2000}, {0.35, 700}}, 5)
      .swell(0.1, 0.05)
      .add(metalClang(390, 0.3), 0.35, 0.4)
      .add(thud(170), 0.35, 0.6);
}

// The glugs rise as the tank fills, and the pump rings when it is full.
Clip fuelling(Random& random) {
  Clip clip = noise(2.6, random)
                  .bandPass({{0, 500}, {2.6, 1300}}, 3)
                  .add(tone(2.6, 98, {0.04, 0.05, 0.03}))
                  .swell(0.02, 0.2);
  for (int glug = 0; glug < 15; ++glug)
    clip.add(bubble(random.between(200, 230) + 20 * glug), 0.1 + glug * 0.16);
  return clip.add(chime(pitchOf("E6"), -0.3), 2.55, 0.5);
}

}  // namespace

std::vector<Effect> machineSounds() {
  return {
      {"Truck Start.mp3", truckStart, -3},           {"Truck Exit.mp3", truckExit, -1},
      {"Grass Roll.wav", roll, -4, kRollSeconds},    {"Drill.wav", jackhammer, -1},
      {"Floor Drill.wav", auger, -2, kAugerSeconds}, {"Fuel Tank Open.mp3", capOpens, -2},
      {"Fuel Tank Close.mp3", capCloses, -2},        {"Petrol Gun Pick Up.mp3", gunLifted, -2},
      {"Gun in Petrol Tank.mp3", gunInserted, -2},   {"Petrol Feel.mp3", fuelling, -1},
  };
}

}  // namespace art::sound
