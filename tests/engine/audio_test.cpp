/*
 * Checks sound ids, loops and bad sound files against speakers, which records in order what was
 * started and whether it was stopped. No test here steps a frame, so the effect of a call must
 * show at once.
 */
#include "engine/audio.h"

#include "support/engine_test.h"

namespace lf {
namespace {

using AudioTest = EngineTest;

TEST_F(AudioTest, IdsAreNeverZeroOrReusedAndStaleOnesStopNothing) {
  const SoundId first = audio().loopEffect("hum.wav");
  audio().stopEffect(first);
  const SoundId second = audio().loopEffect("hum.wav"), third = audio().playEffect("beep.wav");
  EXPECT_EQ((std::set<SoundId>{0, first, second, third}).size(), 4);

  audio().stopEffect(0);
  // The loop now running plays the same file as the stale id did, so stopping by name would
  // silence it.
  audio().stopEffect(first);
  EXPECT_EQ(audio().loops(), Names{"hum.wav"});
  EXPECT_TRUE(speakers.effects.at(0).stopped);
  EXPECT_FALSE(speakers.effects.at(1).stopped || speakers.effects.at(2).stopped);
}

TEST_F(AudioTest, ABadSoundIsReportedOnceAndIsSilent) {
  files.write("text.mp3", "This is no sound, whatever its name says.");
  for (int i = 0; i < 2; ++i) {
    EXPECT_NE(audio().playEffect("gone.wav"), 0);
    // A bad sound still gives an id that can be handed back to stopEffect.
    audio().stopEffect(audio().loopEffect("text.mp3"));
    audio().playMusic("tune.mp3", true);
  }
  EXPECT_EQ(takeProblems(), (Names{"gone.wav", "text.mp3", "tune.mp3"}));
  EXPECT_TRUE(speakers.effects.empty() && speakers.music.empty());
}

TEST_F(AudioTest, ALoopStartedBetweenFramesBelongsToTheRunningScene) {
  audio().loopEffect("hum.wav");
  director().runScene([] { return std::make_unique<Scene>("Second"); });
  EXPECT_EQ(audio().loops(), Names{});
}

}  // namespace
}  // namespace lf
