#pragma once

#include <initializer_list>
#include <vector>

namespace art::sound {

inline constexpr int kSampleRate = 44100;

// A value that changes over time: straight lines between points, level before the first and after the last.
class Curve {
 public:
  struct Point {
    double seconds, value;
  };

  Curve(double constant) : points_{{0, constant}} {}
  Curve(std::initializer_list<Point> points) : points_(points) {}
  explicit Curve(std::vector<Point> points) : points_(std::move(points)) {}

  double operator()(double seconds) const;

 private:
  std::vector<Point> points_;
};

// Mono sound. The methods change the clip and return it, so that a recipe reads as one chain.
class Clip {
 public:
  explicit Clip(double seconds = 0);

  // Fills a clip by calling `wave(seconds)` once for each sample, in order.
  template <class Wave>
  static Clip of(double seconds, Wave wave) {
    Clip clip(seconds);
    for (std::size_t i = 0; i < clip.samples_.size(); ++i) clip.samples_[i] = float(wave(timeOf(i)));
    return clip;
  }

  const std::vector<float>& samples() const { return samples_; }
  double seconds() const { return timeOf(samples_.size()); }

  // Mixes `other` in from `at` seconds on, growing as needed.
  Clip& add(const Clip& other, double at = 0, double gain = 1);
  // Multiplies by a changing gain.
  Clip& shape(const Curve& gain);
  // Rises over `attack`, then falls by 60 dB by the end, as anything struck does.
  Clip& strike(double attack = 0.002);
  // Fades in and out.
  Clip& swell(double in, double out);
  // Wobbles the loudness, from its softest at the start or `phase` turns on from there; a depth of 1 reaches
  // silence.
  Clip& tremble(double hertz, double depth, double phase = 0);

  Clip& lowPass(const Curve& hertz, double q = 0.7);
  Clip& highPass(const Curve& hertz, double q = 0.7);
  Clip& bandPass(const Curve& hertz, double q = 1);
  // Adds the echo of a small room, which makes the clip a little longer.
  Clip& room(double wet = 0.15);

  // Cuts to `seconds` and mixes what overhangs into the start, so that the end runs into the beginning.
  Clip& wrap(double seconds);
  // Scales the loudest fifth of a second to `decibels` below full scale, and rounds off stray peaks.
  Clip& level(double decibels);
  // Drops the inaudible start and end.
  Clip& trim();
  // Turns a loop round, or drops the start of another sound, if need be, so that it is heard within
  // `seconds` of its start.
  Clip& heardWithin(double seconds, bool loops);

 private:
  enum class Band { Low, Middle, High };

  static double timeOf(std::size_t sample) { return double(sample) / kSampleRate; }
  Clip& filter(Band band, const Curve& hertz, double q);
  double loudness() const;

  std::vector<float> samples_;
};

}  // namespace art::sound
