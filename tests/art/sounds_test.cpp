#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <numeric>
#include <set>
#include <span>
#include <tuple>

#include "platform/sdl/sound_file.h"
#include "support/autoplayer.h"
#include "support/places.h"

// The sound files as the game's mixer decodes them: whole, and as long as their headers say.
namespace lf {
namespace {

constexpr int kSampleRate = 44100;
const std::string kTune = "BGSFX.mp3";

using Samples = std::vector<float>;

// Both channels of the mixer's 16 bits, as one in full scale. Empty, and a failure of the test, if the file
// does not decode or comes out shorter than its header says.
Samples decode(const std::filesystem::path& file) {
  try {
    const sdl::Owned<Mix_Chunk> chunk = sdl::decodeEffect(file);
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    EXPECT_EQ(std::tuple(rate, format, channels), std::tuple(kSampleRate, AUDIO_S16SYS, 2));
    const auto* first = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    Samples samples(chunk->alen / 4);
    for (std::size_t i = 0; i < samples.size(); ++i)
      samples[i] = float(first[2 * i] + first[2 * i + 1]) / 65536;
    return samples;
  } catch (const std::exception& error) {
    ADD_FAILURE() << file << ": " << error.what();
    return {};
  }
}

std::map<std::string, Samples> decodeAll() {
  std::map<std::string, Samples> sounds;
  sdl::openSilentMixer();
  for (const auto& entry : std::filesystem::directory_iterator(LANTERNFOLD_ASSET_FOLDER)) {
    const auto& file = entry.path();
    if (file.extension() == ".mp3" || file.extension() == ".wav") sounds[file.filename()] = decode(file);
  }
  return sounds;
}

const std::map<std::string, Samples>& sounds() {
  static const auto all = decodeAll();
  return all;
}

// Every effect that some place plays in a loop, found by playing each place by touch, headless.
std::set<std::string> gameLoops() {
  GameRig game;
  game.launch();
  std::vector<Place> places = menus();
  for (const auto& more : {vehicleScenes(), siteSteps()})
    places.insert(places.end(), more.begin(), more.end());
  for (const Place& place : places) {
    place.open(game);
    autoplay(game);
  }
  std::set<std::string> files;
  for (const auto& effect : game.speakers.effects) {
    if (effect.loop) files.insert(std::filesystem::path(effect.path).filename());
  }
  return files;
}

const std::set<std::string>& loops() {
  static const auto all = gameLoops();
  return all;
}

double decibels(std::span<const float> samples) {
  const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
  return 10 * std::log10(energy / double(samples.size()));
}

// The level of the quietest 2 ms of `length` samples from `from` on, running on round the seam of a loop.
double quietest(std::span<const float> loop, std::size_t from, std::size_t length) {
  constexpr std::size_t kWindow = kSampleRate / 500;
  const auto energy = [&](std::size_t i) { return std::pow(double(loop[(from + i) % loop.size()]), 2); };
  double window = 0, least = INFINITY;
  for (std::size_t i = 0; i < length; ++i) {
    window += energy(i) - (i < kWindow ? 0 : energy(i - kWindow));
    if (i + 1 >= kWindow) least = std::min(least, window);
  }
  return 10 * std::log10(least / kWindow);
}

// The level of the loudest fifth of a second.
double loudness(std::span<const float> samples) {
  const std::size_t window = std::min<std::size_t>(kSampleRate / 5, samples.size());
  double most = -100;
  for (std::size_t at = 0; at + window <= samples.size(); at += window / 8)
    most = std::max(most, decibels(samples.subspan(at, window)));
  return most;
}

TEST(Sounds, AreLevelAndLeaveRoomToBeMixed) {
  ASSERT_GT(sounds().size(), 1U);
  for (const auto& [name, samples] : sounds()) {
    ASSERT_FALSE(samples.empty()) << name;
    EXPECT_LT(std::abs(std::ranges::max(samples, {}, [](float s) { return std::abs(s); })), 0.55) << name;
    if (name != kTune) {
      EXPECT_NEAR(loudness(samples), -21, 4) << name;
    }
  }
}

TEST(Sounds, TheTuneIsLongAndWellUnderTheEffects) {
  const Samples& tune = sounds().at(kTune);
  EXPECT_GE(tune.size(), 30U * kSampleRate);
  EXPECT_NEAR(loudness(tune), -29, 3);
}

// The file's first 10 ms hold a sample no more than 40 dB under full scale.
TEST(Sounds, AreHeardOnTheirCue) {
  constexpr float kHeard = 0.01F;
  for (const auto& [name, samples] : sounds()) {
    if (name == kTune) continue;
    const auto heard = std::ranges::find_if(samples, [](float s) { return std::abs(s) >= kHeard; });
    EXPECT_LE(heard - samples.begin(), kSampleRate / 100) << name;
  }
}

// A loop's quiet: runs of 2 ms windows 20 dB or more under its loudness, of 10 ms or longer, in windows.
struct Quiet {
  std::size_t seam = 0;     // the run through the seam
  std::size_t inside = 0;   // the longest of the others: between strokes
  std::size_t windows = 0;  // in all
};

Quiet quietOf(std::span<const float> loop) {
  constexpr std::size_t kWindow = kSampleRate / 500, kShortest = 5;
  const double loud = loudness(loop);
  std::vector<bool> quiet;
  for (std::size_t at = 0; at < loop.size(); at += kWindow)
    quiet.push_back(decibels(loop.subspan(at, std::min(kWindow, loop.size() - at))) <= loud - 20);
  Quiet found{.windows = quiet.size()};
  std::size_t lead = 0, trail = 0;
  while (lead < quiet.size() && quiet[lead]) ++lead;
  while (trail < quiet.size() - lead && quiet[quiet.size() - 1 - trail]) ++trail;
  if (lead + trail >= kShortest) found.seam = lead + trail;
  for (std::size_t i = lead, run = 0; i + trail < quiet.size(); ++i) {
    run = quiet[i] ? run + 1 : 0;
    if (run >= kShortest) found.inside = std::max(found.inside, run);
  }
  return found;
}

// Every loop that the game plays either holds its level through its seam, or is a loop of strokes that
// keeps its rhythm there: no longer quiet at the seam than between strokes inside it. A pass of one stroke
// keeps its rhythm by itself, but rests for at least an eighth of the pass; a shorter rest is a gap.
TEST(Sounds, LoopsHoldTheirLevelOrTheirRhythmThroughTheSeam) {
  constexpr std::size_t kSpan = kSampleRate / 25, kEnd = kSampleRate / 10, kEdge = kSampleRate / 50;
  ASSERT_GE(loops().size(), 10U);
  for (const std::string& name : loops()) {
    ASSERT_TRUE(sounds().contains(name)) << name;
    const std::span<const float> loop = sounds().at(name);
    const Quiet quiet = quietOf(loop);
    if (quiet.inside > 0) {
      EXPECT_LE(quiet.seam, quiet.inside + 1) << name << ": 2 ms windows of quiet at the seam and inside";
    } else if (quiet.seam > 0) {
      EXPECT_GE(quiet.seam * 8, quiet.windows) << name << ": the rest after its one stroke, in 2 ms windows";
    } else {
      std::vector<double> spans;
      for (std::size_t at = 0; at + kSpan <= loop.size(); at += kSpan)
        spans.push_back(quietest(loop, at, kSpan));
      const auto usual = spans.begin() + std::ptrdiff_t(spans.size() / 2);
      std::ranges::nth_element(spans, usual);
      EXPECT_GE(quietest(loop, loop.size() - kSpan / 2, kSpan), *usual - 3) << name;
      EXPECT_NEAR(decibels(loop.first(kEnd)), decibels(loop), 4.5) << name;
      EXPECT_NEAR(decibels(loop.last(kEnd)), decibels(loop), 4.5) << name;
      // An MP3 encoder's padding, if it were decoded, would leave 25 ms or more of silence at the seam.
      EXPECT_GT(decibels(loop.first(kEdge)), decibels(loop) - 18) << name;
      EXPECT_GT(decibels(loop.last(kEdge)), decibels(loop) - 18) << name;
    }
  }
}

// The game loops many of them; a sound that begins and ends in silence passes too.
TEST(Sounds, RunFromTheirEndIntoTheirStartWithoutAClick) {
  for (const auto& [name, samples] : sounds()) {
    ASSERT_GT(samples.size(), 1000U) << name;
    float usualStep = 0.004F;
    for (std::size_t i = samples.size() - 500; i < samples.size(); ++i)
      usualStep = std::max(usualStep, std::abs(samples[i] - samples[i - 1]));
    EXPECT_LE(std::abs(samples.front() - samples.back()), usualStep) << name;
  }
}

// Its ends run into each other with no gap.
TEST(Sounds, TheTuneLoopsWithoutAGap) {
  constexpr std::size_t kEdge = kSampleRate / 50;
  const std::span<const float> tune = sounds().at(kTune);
  EXPECT_GT(decibels(tune.first(kEdge)), decibels(tune) - 18);
}

}  // namespace
}  // namespace lf
