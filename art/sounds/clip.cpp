/*
 * Works on sound as a run of samples that each operation changes in place, so every step acts on
 * what the one before it left. The low, high and band passes share one filter that starts from
 * rest at each call, and the room echo and the loudness measure are built on those passes.
 * Trimming and the search for the first heard sample compare with fixed levels, so their results
 * depend on the gain applied before them.
 */
#include "sounds/clip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art::sound {
namespace {

using std::numbers::pi;

// Several effects, a cheer and the tune often play at once, and the mixer only adds them.
constexpr double kPeakKnee = 0.3;
constexpr double kPeakCeiling = 0.5;
// 66 and 40 dB under full scale.
constexpr float kInaudible = 0.0005F;
constexpr float kHeard = 0.01F;

std::size_t samplesIn(double seconds) { return std::size_t(std::lround(seconds * kSampleRate)); }

// Leaves a sample up to the knee alone and bends the rest towards the ceiling, which tanh does not
// let it pass. An input of 0.5 is 0.2 over the knee and comes out as 0.3 + 0.2 * tanh(1), about
// 0.45.
double roundOffPeak(double sample) {
  const double over = std::abs(sample) - kPeakKnee;
  const double headroom = kPeakCeiling - kPeakKnee;
  return over <= 0 ? sample : std::copysign(kPeakKnee + headroom * std::tanh(over / headroom), sample);
}

}  // namespace

double Curve::operator()(double seconds) const {
  // The strict comparison keeps `next` later than `seconds` and `last` no later, so the division
  // below is never by zero, even where two points share a time. There must be at least one point,
  // and they must be in order of time.
  const auto next = std::ranges::find_if(points_, [&](const Point& p) { return p.seconds > seconds; });
  if (next == points_.begin()) return next->value;
  const Point& last = *(next - 1);
  if (next == points_.end()) return last.value;
  return std::lerp(last.value, next->value, (seconds - last.seconds) / (next->seconds - last.seconds));
}

Clip::Clip(double seconds) : samples_(samplesIn(seconds)) {}

Clip& Clip::add(const Clip& other, double at, double gain) {
  const std::size_t start = samplesIn(at);
  samples_.resize(std::max(samples_.size(), start + other.samples_.size()));
  for (std::size_t i = 0; i < other.samples_.size(); ++i)
    samples_[start + i] += float(gain * other.samples_[i]);
  return *this;
}

Clip& Clip::shape(const Curve& gain) {
  for (std::size_t i = 0; i < samples_.size(); ++i) samples_[i] *= float(gain(timeOf(i)));
  return *this;
}

Clip& Clip::strike(double attack) {
  // Multiplied in once per sample, this reaches 0.001 at the last one. It depends on the present
  // length, so anything added later does not share the fall.
  const double fall = std::pow(0.001, 1.0 / double(samples_.size()));
  double gain = 1;
  for (float& sample : samples_) sample *= float(gain *= fall);
  return shape({{0, 0}, {attack, 1}});
}

Clip& Clip::swell(double in, double out) {
  for (std::size_t i = 0; i < samples_.size(); ++i) {
    // The nearer end decides, so in a clip shorter than both fades they meet below full strength.
    const double nearness = std::min(timeOf(i) / in, timeOf(samples_.size() - 1 - i) / out);
    if (nearness < 1) samples_[i] *= float(std::sin(nearness * pi / 2));
  }
  return *this;
}

Clip& Clip::tremble(double hertz, double depth, double phase) {
  for (std::size_t i = 0; i < samples_.size(); ++i)
    samples_[i] *= float(1 - depth * (0.5 + 0.5 * std::cos(2 * pi * (hertz * timeOf(i) + phase))));
  return *this;
}

Clip& Clip::lowPass(const Curve& hertz, double q) { return filter(Band::Low, hertz, q); }
Clip& Clip::highPass(const Curve& hertz, double q) { return filter(Band::High, hertz, q); }
Clip& Clip::bandPass(const Curve& hertz, double q) { return filter(Band::Middle, hertz, q); }

// A state-variable filter, which stays stable however fast its frequency is swept.
Clip& Clip::filter(Band band, const Curve& hertz, double q) {
  constexpr std::size_t kRetuneEvery = 16;
  double tuning = 0, middleState = 0, lowState = 0;
  for (std::size_t i = 0; i < samples_.size(); ++i) {
    if (i % kRetuneEvery == 0) tuning = std::tan(pi * hertz(timeOf(i)) / kSampleRate);
    // Solved for the present sample, so that the three bands agree without a sample's delay
    // between them.
    const double high =
        (samples_[i] - (1 / q + tuning) * middleState - lowState) / (1 + tuning * (tuning + 1 / q));
    const double middle = tuning * high + middleState;
    const double low = tuning * middle + lowState;
    middleState = tuning * high + middle;
    lowState = tuning * middle + low;
    // Dividing by `q` keeps the centre of the band at its own strength, however narrow the band.
    samples_[i] = float(band == Band::Low ? low : band == Band::High ? high : middle / q);
  }
  return *this;
}

Clip& Clip::room(double wet) {
  constexpr double kTail = 0.5;
  Clip echoes;
  for (const double wallToWall : {0.0233, 0.0297, 0.0371, 0.0411, 0.0437, 0.0503}) {
    Clip echo(seconds() + kTail);
    echo.add(*this, wallToWall);
    const std::size_t delay = samplesIn(wallToWall);
    // The share that survives each trip, for a fall of 60 dB over kTail: at 0.0233 s it is 0.001
    // to the power 0.0466, about 0.72.
    const auto kept = float(std::pow(0.001, wallToWall / kTail));
    // Must run forwards: each sample picks up one that already holds the earlier echoes, which
    // makes them repeat.
    for (std::size_t i = delay; i < echo.samples_.size(); ++i)
      echo.samples_[i] += kept * echo.samples_[i - delay];
    echoes.add(echo);
  }
  return add(echoes.lowPass(3500).highPass(250), 0, wet / 3);
}

Clip& Clip::wrap(double seconds) {
  const std::size_t length = samplesIn(seconds);
  // The remainder also folds in a tail that is several passes long. A clip shorter than `length`
  // is padded with silence instead.
  for (std::size_t i = length; i < samples_.size(); ++i) samples_[i % length] += samples_[i];
  samples_.resize(length);
  return *this;
}

// Deep bass counts for little, as it does to the ear and to a tablet's speaker.
double Clip::loudness() const {
  const std::vector<float> heard = Clip(*this).highPass(120).samples_;
  const std::size_t window = samplesIn(0.2);
  double energy = 0, most = 0;
  for (std::size_t i = 0; i < heard.size(); ++i) {
    // A running sum over the last 0.2 s: the newest sample enters as the oldest leaves. Shorter
    // clips are still divided by the whole window, so a brief click measures quieter than a long
    // sound of equal strength.
    energy += heard[i] * heard[i] - (i < window ? 0 : heard[i - window] * heard[i - window]);
    most = std::max(most, energy);
  }
  return std::sqrt(most / double(window));
}

Clip& Clip::level(double decibels) {
  const double gain = std::pow(10, decibels / 20) / loudness();
  for (float& sample : samples_) sample = float(roundOffPeak(sample * gain));
  return *this;
}

Clip& Clip::trim() {
  while (!samples_.empty() && std::abs(samples_.back()) < kInaudible) samples_.pop_back();
  samples_.erase(samples_.begin(),
                 std::ranges::find_if(samples_, [](float s) { return std::abs(s) >= kInaudible; }));
  return *this;
}

Clip& Clip::heardWithin(double seconds, bool loops) {
  const auto heard = std::ranges::find_if(samples_, [](float s) { return std::abs(s) >= kHeard; });
  // Signed, so that a sound heard early enough gives a negative number. If it is first heard at
  // sample 1000 and 441 are allowed, `late` is 559.
  const auto late = std::distance(samples_.begin(), heard) - std::ptrdiff_t(samplesIn(seconds));
  if (late <= 0) return *this;
  if (loops) {
    // Rotating keeps every sample, and so the length of the loop and its fit at the seam.
    std::rotate(samples_.begin(), samples_.begin() + late, samples_.end());
  } else {
    samples_.erase(samples_.begin(), samples_.begin() + late);
  }
  return *this;
}

}  // namespace art::sound
