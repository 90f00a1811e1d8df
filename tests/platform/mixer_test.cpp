/*
 * Lets the mixer play into a file through SDL's disk driver and checks the samples that arrive
 * there. Most tests use sounds of one constant level, so sums such as 4000 + 400 show what is
 * playing. The MP3 tests compare the recording with the decoded file sample by sample instead. The
 * mixer plays on its own thread, so the checks wait until the recording has grown far enough.
 */
#include "platform/sdl/mixer.h"

#include <gmock/gmock.h>
#include <sndfile.h>

#include <algorithm>
#include <fstream>

#include "platform/eventually.h"
#include "platform/recording.h"
#include "support/game_rig.h"
#include "support/temp_folder.h"

namespace lf::sdl {
namespace {

// Each test sound holds one level, so the level of the mix tells which of them are playing.
constexpr std::int16_t kTune = 4000, kLoop = 400, kShot = 2;

// Makes room for one sample per frame, so the file has to be mono.
Samples decoded(const std::string& file) {
  SF_INFO format{};
  SNDFILE* sound = sf_open(file.c_str(), SFM_READ, &format);
  Samples samples(format.frames);
  sf_read_short(sound, samples.data(), format.frames);
  sf_close(sound);
  return samples;
}

// Returns the size of the samples if none is loud, which callers have to rule out before using it
// as an index.
std::size_t firstLoud(const Samples& samples) {
  return std::ranges::find_if(samples, [](int sample) { return sample > 1000; }) - samples.begin();
}

class MixerTest : public testing::Test {
 protected:
  MixerTest() {
    // SDL reads these when the audio device is opened, so they must be set before the mixer
    // exists. That is why it is an optional, filled in last.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.file().c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "4", 1);  // milliseconds to a buffer: faster than life
    mixer.emplace(files.path());
  }
  ~MixerTest() override { unsetenv("SDL_DISKAUDIODELAY"); }

  std::string level(std::int16_t value) {
    std::string file = files.path(std::to_string(value) + ".level");
    SF_INFO format{.samplerate = 44100, .channels = 1, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    SNDFILE* sound = sf_open(file.c_str(), SFM_WRITE, &format);
    // As many samples as the rate makes one second of sound, so a shot ends by itself after that
    // time.
    const Samples samples(format.samplerate, value);
    sf_write_short(sound, samples.data(), format.samplerate);
    sf_close(sound);
    return file;
  }

  bool settlesAt(int expected) {
    const std::size_t start = output.length();
    // Waits for 10000 new samples, about 0.23 s of sound, so that a level from before the call is
    // not taken for the result.
    return eventually([&] { return output.length() > start + 10000 && output.presentLevel() == expected; });
  }

  // Checks that the recording is the file three times over, with nothing between or left out.
  void expectSeamless(const std::string& file) {
    const Samples once = decoded(file);
    ASSERT_LT(firstLoud(once), once.size());
    Samples heard;
    ASSERT_TRUE(eventually([&] {
      heard = output.from(0);
      return heard.size() > firstLoud(heard) + 3 * once.size();
    }));
    // The recording may begin with silence of unknown length. Lining up the first loud sample of
    // each finds where the file starts in it.
    const std::size_t start = firstLoud(heard) - firstLoud(once);
    for (std::size_t i = 0; i < 3 * once.size(); ++i) {
      ASSERT_NEAR(heard.at(start + i), once[i % once.size()], 8) << "sample " << i << " of " << once.size();
    }
  }

  TempFolder files;
  // Lies inside the folder above, so it is declared after it. The mixer comes last and is
  // destroyed first, while its output file still exists.
  Recording output{files.path("output.raw")};
  std::optional<Mixer> mixer;
};

TEST_F(MixerTest, ABurstOfEffectsCutsNeitherALoopNorTheTune) {
  mixer->playMusic(level(kTune), true);
  mixer->playEffect(1, level(kLoop), true);
  const std::string shot = level(kShot);
  for (SoundId id = 2; id < 200; ++id) mixer->playEffect(id, shot, false);
  ASSERT_TRUE(settlesAt(kTune + kLoop));
  // The 198 shots add 2 each while they last. A peak above 4400 shows that some were heard, and
  // settling at 4400 shows that loop and tune outlived them.
  EXPECT_GT(std::ranges::max(output.from(0)), kTune + kLoop);

  mixer->stopEffect(1);
  EXPECT_TRUE(settlesAt(kTune));
}

TEST_F(MixerTest, StoppingAnEffectThatHasEndedSparesTheNextOnItsChannel) {
  mixer->playEffect(1, level(kShot), false);
  mixer->stopEffect(1);
  mixer->playEffect(2, level(kLoop), true);
  // Effect 1 is long gone and effect 2 may have its channel, so a stale id must not be turned into
  // a channel number blindly.
  mixer->stopEffect(1);
  EXPECT_TRUE(settlesAt(kLoop));
}

TEST_F(MixerTest, VolumesHoldForWhatPlaysAndForAnyNumberOfLaterLoops) {
  const std::string loop = level(kLoop);
  mixer->playMusic(level(kTune), true);
  mixer->playEffect(1, loop, true);
  mixer->setEffectsVolume(0.5);
  // The new volume reaches the loop that is already playing: 4000 + 200.
  ASSERT_TRUE(settlesAt(kTune + kLoop / 2));

  mixer->setMusicVolume(0);
  for (SoundId id = 2; id <= 40; ++id) mixer->playEffect(id, loop, true);
  // Forty loops at half volume make 8000, which a 16-bit sample still holds, so nothing is
  // clipped. It also shows that later loops start at the volume set before.
  ASSERT_TRUE(settlesAt(40 * kLoop / 2));

  mixer->pause();
  ASSERT_TRUE(settlesAt(0));
  mixer->resume();
  EXPECT_TRUE(settlesAt(40 * kLoop / 2));
}

TEST_F(MixerTest, AnMp3LoopsWithoutAGapAsMusic) {
  const std::string file = builtAssetFolder() + "/Roll Wash.mp3";
  mixer->playMusic(file, true);
  expectSeamless(file);
}

TEST_F(MixerTest, AnMp3LoopsWithoutAGapAsAnEffect) {
  const std::string file = builtAssetFolder() + "/Roll Wash.mp3";
  mixer->playEffect(1, file, true);
  expectSeamless(file);
}

TEST_F(MixerTest, AFileThatIsNoSoundThrowsAndTheTunePlaysOn) {
  files.write("noise.wav", "RIFF and nothing more");
  files.write("empty.mp3", "");
  mixer->playMusic(level(kTune), true);
  for (const char* name : {"noise.wav", "empty.mp3", "gone.wav"}) {
    EXPECT_THROW(mixer->playEffect(1, files.path(name), false), std::runtime_error) << name;
    EXPECT_THROW(mixer->playMusic(files.path(name), true), std::runtime_error) << name;
  }
  // Cut short, it decodes, but to less than its header says.
  level(kShot);
  const std::string wav = files.read(std::to_string(kShot) + ".level");
  std::ifstream stream(builtAssetFolder() + "/Roll Wash.mp3", std::ios::binary);
  const std::string mp3{std::istreambuf_iterator<char>(stream), {}};
  files.write("half.wav", wav.substr(0, wav.size() / 2));
  files.write("half.mp3", mp3.substr(0, mp3.size() / 2));
  for (const char* name : {"half.wav", "half.mp3"}) {
    // The message matters as well as the type, and EXPECT_THROW would not show it. MatchesRegex
    // has to match the whole text.
    try {
      mixer->playEffect(1, files.path(name), false);
      ADD_FAILURE() << name << " plays";
    } catch (const std::runtime_error& error) {
      EXPECT_THAT(error.what(), testing::MatchesRegex("decodes to .* s, but its header says .* s")) << name;
    }
  }
  // Exactly the tune and nothing else: a failed playMusic must leave the old one running, and a
  // half file that had started would add to the level.
  EXPECT_TRUE(settlesAt(kTune));
}

}  // namespace
}  // namespace lf::sdl
