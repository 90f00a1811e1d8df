/*
 * Checks what can be touched on the title screen, and when: the play button, the sound switch, the
 * title text and the truck's animations. The fixture opens the title, and the tests move time on
 * by hand, so short waits mark where a lock ends. Whether a tap was taken is read mostly from the
 * number of sounds logged.
 */
#include "engine/skeleton.h"
#include "support/game_test.h"

namespace lf {
namespace {

constexpr Vec2 kPlay{826, 264}, kSound{707, 148};

using Title = GameTest;

TEST_F(Title, PlayAnswersOnceTheButtonsHaveRisen) {
  wait(0.6);
  tap(kPlay);
  // Tapped where it is at this moment, so it is the lock that refuses the tap and not a miss.
  tap(placeOf(*find("MS_Sound1.png")));
  EXPECT_EQ(log.count(Event::Sound), 0);

  wait(0.05);
  tap(kPlay);
  tap(kPlay);
  EXPECT_EQ(log.count(Event::Sound, "Tap Button.mp3"), 1);
  EXPECT_EQ(log.count(Event::Sound), 2) << "a jingle, but no cheer";
  ASSERT_EQ(log.names(Event::Scene), Names{"LevelScreen"});
  EXPECT_EQ(log.all(Event::Scene)[0].transition, Transition::fade(0.5));
}

TEST_F(Title, SoundSwitchRestsBetweenTapsAndOutlastsTheScreen) {
  wait(1);
  // The count is even on purpose: if all six taps were taken, the switch would end up on again, as
  // it began. One sound, and the switch still off on the new screen, show that just the first one
  // counted.
  for (int i = 0; i < 6; ++i) tap(kSound);
  EXPECT_EQ(log.count(Event::Sound), 1);
  open(ScreenId::MainScreen);
  EXPECT_TRUE(findShown("MS_Sound2.png"));
  EXPECT_EQ(std::tuple(MUSIC, speakers.musicVolume, speakers.effectsVolume), std::tuple(0, 0.f, 0.f));

  wait(1);
  tap(kSound);
  EXPECT_TRUE(findShown("MS_Sound1.png"));
  EXPECT_EQ(std::tuple(MUSIC, speakers.musicVolume, speakers.effectsVolume), std::tuple(1, 1.f, 1.f));
  wait(0.25);
  tap(kSound);
  EXPECT_EQ(MUSIC, 0);
}

TEST_F(Title, TextBouncesWhenItIsTappedButNotItsBoard) {
  const Node* board = find("MS_TitleBoard.png");
  const Node* text = find("MS_TitleText1.png");
  wait(0.5);
  // A point 5 units above the text, measured on the board and converted to the scene, so it hits
  // the board alone.
  tap(scene().toLocal(board->toWorld({281, text->boundingBox().top() + 5})));
  EXPECT_EQ(log.count(Event::Sound), 0);

  tap(placeOf(*text));
  wait(0.15);
  EXPECT_LT(find("MS_TitleText2.png")->scale().x, 0.8);
  // The bounce is still running, so this tap adds no sound. The one after a further 0.5 s does.
  tap(placeOf(*text));
  EXPECT_EQ(log.count(Event::Sound), 1);
  wait(0.5);
  tap(placeOf(*text));
  EXPECT_EQ(log.count(Event::Sound), 2);
}

TEST_F(Title, TruckPlaysItsTwoAnimationsInTurn) {
  const float idle = find<Skeleton>()->duration("Idle"), tapping = find<Skeleton>()->duration("Tap");
  // The log holds changes, not the Idle it starts with. They fall at idle, idle + tapping and 2 *
  // idle + tapping, and the extra 0.1 s lets the third one in.
  wait(2 * idle + tapping + 0.1);
  ASSERT_EQ(log.names(Event::Animation), (Names{"Tap", "Idle", "Tap"}));
  EXPECT_NEAR(log.times(Event::Animation)[0], idle, 0.02);
  EXPECT_NEAR(log.times(Event::Animation)[1], idle + tapping, 0.02);
}

}  // namespace
}  // namespace lf
