#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <numeric>
#include <span>

// The sound files as the game's mixer decodes them.
namespace {

constexpr int kSampleRate = 44100;
const std::string kTune = "BGSFX.mp3";

using Samples = std::vector<float>;

Samples decode(const std::filesystem::path& file) {
  Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
  if (chunk == nullptr) return {};
  const auto* first = reinterpret_cast<const float*>(chunk->abuf);
  Samples samples(first, first + chunk->alen / sizeof(float));
  Mix_FreeChunk(chunk);
  return samples;
}

std::map<std::string, Samples> decodeAll() {
  std::map<std::string, Samples> sounds;
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 1, 1024, nullptr, 0);
  for (const auto& entry : std::filesystem::directory_iterator(LANTERNFOLD_ASSET_FOLDER)) {
    const auto& file = entry.path();
    if (file.extension() == ".mp3" || file.extension() == ".wav") sounds[file.filename()] = decode(file);
  }
  Mix_CloseAudio();
  return sounds;
}

const std::map<std::string, Samples>& sounds() {
  static const auto all = decodeAll();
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

// The file's first 25 ms hold a sample no more than 40 dB under full scale.
TEST(Sounds, AreHeardOnTheirCue) {
  constexpr float kHeard = 0.01F;
  for (const auto& [name, samples] : sounds()) {
    if (name == kTune) continue;
    const auto heard = std::ranges::find_if(samples, [](float s) { return std::abs(s) >= kHeard; });
    EXPECT_LE(heard - samples.begin(), kSampleRate / 40) << name;
  }
}

// Across its seam a steady loop dips no deeper than its 40 ms spans usually do, and its ends are as loud as
// it is.
TEST(Sounds, SteadyLoopsHoldTheirLevelThroughTheSeam) {
  constexpr std::size_t kSpan = kSampleRate / 25, kEnd = kSampleRate / 10;
  for (const char* name : {"Grass Roll.wav", "Sand Fall.wav", "concrete.wav", "Floor Drill.wav",
                           "Shampoo.mp3", "Roll Wash.mp3", "Shower Water.mp3", "BV_WaterFSFX.mp3"}) {
    const std::span<const float> loop = sounds().at(name);
    std::vector<double> spans;
    for (std::size_t at = 0; at + kSpan <= loop.size(); at += kSpan)
      spans.push_back(quietest(loop, at, kSpan));
    const auto usual = spans.begin() + std::ptrdiff_t(spans.size() / 2);
    std::ranges::nth_element(spans, usual);
    EXPECT_GE(quietest(loop, loop.size() - kSpan / 2, kSpan), *usual - 3) << name;
    EXPECT_NEAR(decibels(loop.first(kEnd)), decibels(loop), 4.5) << name;
    EXPECT_NEAR(decibels(loop.last(kEnd)), decibels(loop), 4.5) << name;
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

// An MP3 encoder's padding, if it were decoded, would leave 25 ms or more of silence at the seam.
TEST(Sounds, SteadyLoopsHaveNoGap) {
  constexpr std::size_t kEdge = kSampleRate / 50;
  for (const char* name : {"BGSFX.mp3", "BV_WaterFSFX.mp3", "Shower Water.mp3", "Shampoo.mp3",
                           "Roll Wash.mp3", "Grass Roll.wav", "Sand Fall.wav", "concrete.wav"}) {
    const std::span<const float> samples = sounds().at(name);
    EXPECT_GT(decibels(samples.first(kEdge)), decibels(samples) - 18) << name;
    if (name != kTune) {
      EXPECT_GT(decibels(samples.last(kEdge)), decibels(samples) - 18) << name;
    }
  }
}

}  // namespace
