/*
 * Synthesises a voice from a list of mouth shapes in time. say() turns the fields of the utterance
 * into curves, then mixes two layers that share the same three resonance curves: voiced() sums the
 * harmonics of a gliding pitch, and whispered() filters noise. Both draw from the caller's Random,
 * the whisper first, so swapping them would change the result.
 */
#include "sounds/voice.h"

#include <cmath>
#include <numbers>

#include "sounds/instruments.h"

namespace art::sound {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kHighestHarmonic = 6000;

template <class Pick>
Curve track(const Utterance& utterance, Pick pick) {
  std::vector<Curve::Point> points;
  for (const Mouth& mouth : utterance) points.push_back({mouth.seconds, pick(mouth)});
  return Curve(std::move(points));
}

// The mouth's resonances through an utterance.
struct Formants {
  Curve first, second, third;
};

// The gain is 1 at 0 Hz and centre / width at the centre: 1030 / 190, about 5.4, for the first
// resonance of kAh.
double resonance(double hertz, double centre, double width) {
  return centre * centre / std::hypot(centre * centre - hertz * hertz, width * hertz);
}

// The vocal cords' harmonics, each as strong as the mouth lets it out. Their sum is kept at one strength,
// since a high voice would otherwise boom whenever a harmonic met a resonance.
Clip voiced(double seconds, const Curve& pitch, const Formants& formants, Random& random) {
  const double vibrato = random.between(5.5, 7);
  double phase = 0, jitter = 0;
  // Phase and jitter carry over from one sample to the next, so this relies on being called once
  // per sample, in order.
  return Clip::of(seconds, [&](double t) {
    jitter = 0.998 * jitter + random.between(-0.0006, 0.0006);
    const double hertz = pitch(t) * (1 + jitter + 0.012 * std::sin(kTurn * vibrato * t));
    const Vowel now{formants.first(t), formants.second(t), formants.third(t)};
    // Adding up the phase keeps the wave continuous while the pitch moves; a sine of hertz * t
    // would jump with each change.
    phase += kTurn * hertz / kSampleRate;
    double sum = 0, energy = 0;
    // At 300 Hz this runs to n = 19. The factor 1 - f / kHighestHarmonic fades a harmonic to
    // nothing as it nears the limit, so none comes or goes with a click. The pitch has to stay
    // above zero for the loop to end.
    for (int n = 1; n * hertz < kHighestHarmonic; ++n) {
      const double f = n * hertz;
      const double strength = resonance(f, now.first, 190) * resonance(f, now.second, 230) *
                              resonance(f, now.third, 330) * resonance(f, 4600, 900) *
                              (1 - f / kHighestHarmonic) / n;
      sum += strength * std::sin(n * phase);
      energy += strength * strength;
    }
    return sum / std::sqrt(energy);
  });
}

Clip whispered(double seconds, const Formants& formants, Random& random) {
  return noise(seconds, random)
      .bandPass(formants.first, 4)
      .add(noise(seconds, random).bandPass(formants.second, 6), 0, 0.7)
      .add(noise(seconds, random).bandPass(formants.third, 8), 0, 0.35)
      .lowPass(5000);
}

}  // namespace

Clip say(const Utterance& utterance, double size, Random& random) {
  // The moments hold times from the start, not durations, so the last one gives the length. The
  // utterance must not be empty.
  const double seconds = utterance.back().seconds;
  // Size lowers the pitch in full but the resonances only by its root: at 1.44, a pitch of 300 Hz
  // becomes 208 and a resonance of 1030 becomes 858.
  const double throat = std::sqrt(size);
  const Formants formants{track(utterance, [&](const Mouth& m) { return m.vowel.first / throat; }),
                          track(utterance, [&](const Mouth& m) { return m.vowel.second / throat; }),
                          track(utterance, [&](const Mouth& m) { return m.vowel.third / throat; })};
  const Curve pitch = track(utterance, [&](const Mouth& m) { return m.hertz / size; });
  const Clip breath =
      whispered(seconds, formants, random).shape(track(utterance, [](const Mouth& m) { return m.breath; }));
  return voiced(seconds, pitch, formants, random)
      .shape(track(utterance, [](const Mouth& m) { return m.voice; }))
      .add(breath, 0, 2.5)
      .swell(0.025, 0.1);
}

}  // namespace art::sound
