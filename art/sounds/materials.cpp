#include "sounds/effects.h"
#include "sounds/instruments.h"

namespace art::sound {
namespace {

constexpr double kPourSeconds = 2, kScrapeSeconds = 0.92;

// Noise pushed to and fro through a band, `strokes` times, up first unless `downFirst`.
Clip brushing(int strokes, double secondsEach, double lowHertz, double highHertz, double q, Random& random,
              bool downFirst = false) {
  Clip clip;
  for (int i = 0; i < strokes; ++i) {
    const bool forth = (i % 2 == 0) != downFirst;
    const Curve sweep = {{0, forth ? lowHertz : highHertz}, {secondsEach, forth ? highHertz : lowHertz}};
    const Clip stroke = noise(secondsEach, random).bandPass(sweep, q).lowPass(highHertz * 2);
    // As strong back as forth, so that the quiet between them is the same wherever a loop runs round.
    clip.add(Clip(stroke).tremble(1 / secondsEach, 1), i * secondsEach);
  }
  return clip;
}

Clip beamLands(Random&) { return woodKnock(294).add(thud(130), 0, 0.4).add(woodKnock(330), 0.13, 0.45); }

Clip planksClatter(Random& random) {
  return sprinkle(1.3, 13, random, [](Random& r) { return woodKnock(r.between(330, 640)); }).room();
}

// Two hammer blows on wood, two on a nail.
Clip hammering(Random&) {
  return woodKnock(410)
      .add(woodKnock(440), 0.25)
      .add(metalClang(1250, 0.3), 0.5, 0.4)
      .add(woodKnock(370), 0.5, 0.5)
      .add(metalClang(1400, 0.22), 0.75, 0.35)
      .add(woodKnock(390), 0.75);  // rings as long as the first two, so that the gap at the seam is no longer
}

// A hinge creaks, the door shuts and its latch drops.
Clip doorFitted(Random&) {
  const Clip creak =
      tone(0.4, {{0, 380}, {0.25, 560}, {0.4, 500}}, {0.5, 0.6, 0.4, 0.2}).tremble(42, 0.9).swell(0.1, 0.1);
  return Clip()
      .add(creak, 0, 0.3)
      .add(woodKnock(220), 0.42)
      .add(thud(120), 0.42, 0.6)
      .add(metalClang(1500, 0.25), 0.56, 0.25)
      .add(woodKnock(480), 0.8, 0.6)
      .add(woodKnock(480), 0.97, 0.6)
      .room();
}

Clip leaves(double seconds, Random& random) {
  return sprinkle(seconds, int(seconds * 160), random, grit).swell(0.05, seconds * 0.8);
}

Clip logLoaded(Random& random) {
  return woodKnock(165)
      .add(thud(100), 0, 0.6)
      .add(woodKnock(185), 0.17, 0.6)
      .add(woodKnock(175), 0.29, 0.3)
      .add(leaves(0.6, random), 0, 0.6);
}

Clip treePlanted(Random& random) {
  const Clip sprout = tone(0.3, {{0, 260}, {0.3, 660}}, {1, 0.2}).tremble(20, 0.5).swell(0.03, 0.15);
  return thud(140).add(leaves(0.9, random), 0.03, 0.9).add(sprout, 0.15, 0.3);
}

Clip metalHit(Random&) { return metalClang(415, 0.55).add(thud(120), 0, 0.9).lowPass(4500); }

Clip rocksTumble(Random& random) {
  const auto boulder = [](Random& r) {
    return stoneClack(r.between(280, 620)).add(thud(r.between(90, 150)), 0, 0.5);
  };
  return sprinkle(2.2, 17, random, boulder)
      .add(sprinkle(2.4, 40, random, pebble), 0, 0.3)
      .shape({{1.4, 1}, {2.6, 0.3}})
      .room();
}

Clip stonesStacked(Random& random) {
  const auto block = [](Random& r) {
    return stoneClack(r.between(520, 760)).add(stoneClack(r.between(800, 1000)), 0.045, 0.5);
  };
  return sprinkle(1.9, 10, random, block).add(sprinkle(2, 70, random, grit), 0, 0.35).room();
}

// A trowel's scrape, then a brick tapped home; four times.
Clip bricklaying(Random& random) {
  Clip clip;
  for (int brick = 0; brick < 4; ++brick) {
    const double at = brick * 0.42;
    const double hertz = random.between(950, 1200);
    clip.add(brushing(1, 0.2, 1800, 3000, 3, random), at, 0.9);
    clip.add(stoneClack(hertz), at + 0.2).add(stoneClack(hertz), at + 0.3, 0.55);
  }
  return clip.room();
}

// A blade pushes earth along, without a pause.
Clip earthScraped(Random& random) {
  return endlessNoise(kScrapeSeconds, random)
      .bandPass(500, 1.3)
      .lowPass(1800)
      .tremble(12 / kScrapeSeconds, 0.35, 0.5)  // whole wobbles, the loudest at the seam
      .add(sprinkle(kScrapeSeconds, 22, random, pebble).lowPass(1600), 0, 0.15);
}

Clip sandPours(Random& random) {
  return endlessNoise(kPourSeconds, random)
      .bandPass(1900, 0.8)
      .add(sprinkle(kPourSeconds, 420, random, grit), 0, 1.3)
      .lowPass(4500);
}

Clip concretePours(Random& random) {
  const auto glop = [](Random& r) { return bubble(r.between(130, 300)); };
  return endlessNoise(kPourSeconds, random)
      .bandPass(480, 1.5)
      .tremble(2, 0.5, 0.5)  // loudest at the seam
      .add(sprinkle(kPourSeconds, 15, random, glop), 0, 0.45)
      .add(sprinkle(kPourSeconds, 30, random, pebble), 0, 0.08)
      .lowPass(1900);
}

// The quiet after the upward stroke is the shorter: it falls where the loop runs round.
Clip painting(Random& random) { return brushing(2, 0.45, 1300, 2600, 1.2, random, true); }

Clip rubbing(Random& random) { return brushing(4, 0.22, 650, 1150, 3, random); }

}  // namespace

std::vector<Effect> materialSounds() {
  return {
      {"Wood Roof.wav", beamLands, -2, 0.42},
      {"Wood.wav", planksClatter, -1},
      {"Wood And Metal.mp3", hammering, -2, 1},
      {"Door Wood Metal.mp3", doorFitted, -1},
      {"Tree load.wav", logLoaded, -1},
      {"Tree Place.wav", treePlanted, -1},
      {"Metal hit.wav", metalHit, -1, 0.56},
      {"Rock.mp3", rocksTumble, -2},
      {"Rock Brick.mp3", stonesStacked, -4},
      {"Outdoor Brick.wav", bricklaying, -4},
      {"Floor Flat.wav", earthScraped, -2, kScrapeSeconds},
      {"Sand Fall.wav", sandPours, -5, kPourSeconds},
      {"concrete.wav", concretePours, -2, kPourSeconds},
      {"Paint.wav", painting, -4, 0.9},
      {"ointment_rubbing.mp3", rubbing, -4, 0.88},
  };
}

}  // namespace art::sound
