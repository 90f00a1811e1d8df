/*
 * Makes sounds from two sources, sine tones and noise, which the clip operations then shape.
 * Struck things and plucked notes are sums of separately fading partials, often with a short burst
 * of noise for the blow, while the blown instruments are single tones with harmonics and a fade. A
 * score is split into words, and each note in it is turned into a frequency, played by the chosen
 * instrument and mixed in at its own time.
 */
#include "sounds/instruments.h"

#include <cmath>
#include <iterator>
#include <numbers>
#include <sstream>
#include <string>

namespace art::sound {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// Well below half the sample rate, above which a partial would fold back as a false lower pitch.
// At 1000 Hz the marimba's 9.2 partial would be 9200 Hz and is left out.
constexpr double kHighestPartial = 9000;

// One of the ways in which a struck body rings.
struct Mode {
  // `ratio` multiplies the base frequency, `strength` is a plain gain, and `lasts` is a share of
  // the whole ringing time.
  double ratio, strength, lasts;
};

Clip ring(double hertz, double seconds, std::initializer_list<Mode> modes) {
  Clip clip;
  for (const Mode& mode : modes) {
    // Each partial is struck before it is mixed in, so it falls by 60 dB over its own length and
    // not over the longest one's.
    if (hertz * mode.ratio < kHighestPartial)
      clip.add(tone(seconds * mode.lasts, hertz * mode.ratio).strike(), 0, mode.strength);
  }
  return clip;
}

Clip noiseBurst(double hertz, double seconds, double q) {
  // A generator of its own, made from the whole part of the pitch, leaves the caller's random
  // sequence where it was.
  Random random{unsigned(hertz)};
  return noise(seconds, random).bandPass(hertz, q).strike(0.001);
}

}  // namespace

Clip tone(double seconds, const Curve& hertz, std::initializer_list<double> harmonics) {
  double phase = 0;
  return Clip::of(seconds, [&](double t) {
    double sum = 0, number = 0;
    for (const double strength : harmonics) sum += strength * std::sin(++number * phase);
    // Adding up the phase keeps the wave unbroken while the pitch slides. It relies on the samples
    // being asked for in order.
    phase += kTurn * hertz(t) / kSampleRate;
    return sum;
  });
}

Clip noise(double seconds, Random& random) {
  return Clip::of(seconds, [&](double) { return random.between(-1, 1); });
}

Clip endlessNoise(double seconds, Random& random) {
  constexpr double kOverlap = 0.25;
  // Once wrapped, the fade out lies over the fade in. Their gains are sine and cosine, whose
  // squares add up to 1, so the power of the unrelated noise stays even.
  return noise(seconds + kOverlap, random).swell(kOverlap, kOverlap);
}

Clip sprinkle(double seconds, int count, Random& random, const Grain& grain) {
  Clip clip(seconds);
  for (int i = 0; i < count; ++i) {
    // One grain for each equal slot, at a random place within it: with 4 grains over 2 s, the
    // third starts between 1 and 1.5 s. A late grain may ring on past `seconds`.
    const double at = (i + random.between(0, 1)) * seconds / count;
    const double strength = random.between(0.3, 1);
    clip.add(grain(random), at, strength);
  }
  return clip;
}

Clip woodKnock(double hertz) {
  return ring(hertz, 0.24, {{1, 1, 1}, {1.58, 0.5, 0.6}, {2.76, 0.45, 0.45}, {4.1, 0.2, 0.25}})
      .add(noiseBurst(hertz * 3.3, 0.04, 1), 0, 1.2);
}

Clip metalClang(double hertz, double seconds) {
  return ring(hertz, seconds,
              {{1, 1, 1},
               {1.012, 0.4, 0.9},
               {1.71, 0.6, 0.8},
               {2.76, 0.55, 0.65},
               {4.07, 0.3, 0.45},
               {5.4, 0.2, 0.3}})
      .add(noiseBurst(3000, 0.02, 1));
}

Clip stoneClack(double hertz) {
  return ring(hertz, 0.07, {{1, 0.6, 1}, {1.43, 0.5, 0.8}, {2.21, 0.3, 0.6}})
      .add(noiseBurst(hertz * 1.2, 0.09, 1.5), 0, 3);
}

Clip thud(double hertz) {
  return tone(0.3, {{0, hertz * 1.7}, {0.05, hertz}}, {1, 0.35, 0.12}).strike(0.004);
}

Clip click(double hertz) {
  return tone(0.04, hertz).strike(0.001).add(noiseBurst(hertz * 1.6, 0.025, 2), 0, 2);
}

Clip bubble(double hertz) {
  // Lower bubbles last longer: 0.19 s at 300 Hz, 0.09 s at 900 Hz.
  const double seconds = 0.04 + 45 / hertz;
  return tone(seconds, {{0, hertz}, {seconds, hertz * 2.1}}).strike(0.004);
}

Clip grit(Random& random) { return noiseBurst(random.between(1400, 4200), 0.02, 2); }
Clip pebble(Random& random) { return stoneClack(random.between(600, 1700)); }
Clip droplet(Random& random) { return bubble(random.between(500, 1700)); }

Clip marimba(double hertz, double seconds) {
  return ring(hertz, 0.7 + seconds, {{1, 1, 1}, {2, 0.08, 0.5}, {4, 0.25, 0.25}, {9.2, 0.04, 0.08}});
}

// `seconds` may be negative to shorten the ring, as long as the sum stays above zero: -0.3 leaves
// 0.6 s.
Clip chime(double hertz, double seconds) {
  return ring(hertz, 0.9 + seconds, {{1, 1, 1}, {2, 0.15, 0.6}, {2.76, 0.16, 0.35}, {5.4, 0.06, 0.15}});
}

Clip ukulele(double hertz, double seconds) {
  return ring(hertz, 0.45 + seconds,
              {{1, 1, 1}, {2, 0.6, 0.75}, {3, 0.35, 0.5}, {4, 0.16, 0.4}, {5, 0.1, 0.3}});
}

Clip flute(double hertz, double seconds) {
  return tone(seconds + 0.03, {{0, hertz * 0.985}, {0.04, hertz}}, {0.5, 0.12, 0.06, 0.015})
      .tremble(5.5, 0.18)
      .swell(0.035, 0.08);
}

Clip trumpet(double hertz, double seconds) {
  return tone(seconds, {{0, hertz * 0.97}, {0.03, hertz}}, {0.5, 0.4, 0.3, 0.2, 0.12, 0.07})
      .lowPass({{0, hertz}, {0.05, hertz * 4}, {0.4, hertz * 2.5}})
      .swell(0.015, seconds * 0.4);
}

Clip bass(double hertz, double seconds) {
  return ring(hertz, 0.6 + seconds, {{1, 1, 1}, {2, 0.55, 0.8}, {3, 0.25, 0.6}, {4, 0.1, 0.4}})
      .swell(0.008, 0.05);
}

double pitchOf(std::string_view note) {
  // A letter's place in the string is its number of semitones above C, with spaces standing for
  // the sharps. "F#5" gives 5 + 1 = 6 in octave 5, so 440 * 2^0.75, about 740 Hz.
  const int semitone = int(std::string_view("C D EF G A B").find(note.front())) + (note[1] == '#' ? 1 : 0);
  const int octave = note.back() - '0';
  return 440 * std::exp2(octave - 4 + (semitone - 9) / 12.0);
}

Clip play(Instrument instrument, std::string_view score, double step) {
  std::istringstream text{std::string(score)};
  const std::vector<std::string> words(std::istream_iterator<std::string>(text), {});
  Clip clip;
  for (std::size_t i = 0; i < words.size(); ++i) {
    // Holds were already counted by the note before them, so here they only let time pass, as
    // rests do.
    if (words[i] == "-" || words[i] == ".") continue;
    std::size_t held = 1;
    while (i + held < words.size() && words[i + held] == "-") ++held;
    // With a step of 0.07, "G5 - C6" holds G5 for 0.14 s and starts C6 at 0.14 s. Ringing notes
    // overlap.
    clip.add(instrument(pitchOf(words[i]), double(held) * step), double(i) * step);
  }
  return clip;
}

}  // namespace art::sound
