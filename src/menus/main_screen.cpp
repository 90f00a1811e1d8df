/*
 * Builds the title screen in layers and answers touches on Play, Sound and the title. Play and
 * Sound rise from below the screen and ignore touches until both have arrived. After that a press
 * moves a button's opacity off its armed value, which blocks further presses; Sound and the title
 * arm themselves again when their bounce ends, while Play stays blocked as the screen leaves. The
 * sound setting lives in MUSIC, from which both the picture and the volumes are taken.
 */
#include "menus/main_screen.h"

#include "app/game_state.h"
#include "app/rating.h"
#include "app/sprite_helper.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/format.h"
#include "menus/menu_parts.h"

namespace lf {
namespace {

// Opacity is state. Play and Sound start at 255, which is not yet armed.
constexpr int kButtonArmed = 254, kButtonPressed = 253;
constexpr int kTitleArmed = 255, kTitleBouncing = 254;

// Takes Play from y -236 to 264 and Sound from -352 to 148.
constexpr Vec2 kRise{0, 500};

const char* soundPicture() { return MUSIC == 1 ? "MS_Sound1.png" : "MS_Sound2.png"; }

// Leans by `degrees`, then as far the other way.
Action swing(float degrees) {
  return forever(rotateTo(degrees, 0.5), rotateTo(0, 0.5), rotateTo(-degrees, 0.5), rotateTo(0, 0.5));
}

}  // namespace

MainScreen::MainScreen() : Screen(ScreenId::MainScreen) {
  addLandscape();
  addTitleBoard();
  addButtons();
  requestReviewIfDue();
}

void MainScreen::addLandscape() {
  SH.GetSprite(this, 1, "MS_BG.png", kScreenCentre);
  Skeleton* truck = SH.GetSpineAnimation(this, 1, "Main_Screen_Truck", {102, 196}, "Idle");
  SH.GetSprite(this, 1, "MS_Ralling.png", {461, 219});
  SH.GetSprite(this, 1, "MS_Sand.png", {174, 122});
  SH.GetSprite(this, 1, "MS_Tree.png", {1031, 109});

  // Waits for as long as `from` lasts, then plays `to`. The truck is already in "Idle" when the
  // loop starts, so the first wait belongs to that animation and the two stay in step.
  const auto change = [truck](const char* from, const char* to) {
    return sequence(delay(truck->duration(from)), [truck, to] { truck->play(to); });
  };
  truck->run(forever(change("Idle", "Tap"), change("Tap", "Idle")));
}

void MainScreen::addTitleBoard() {
  titleBoard = SH.GetSprite(this, 1, "MS_TitleBoard.png", {828, 798});
  titleBoard->setAnchor({0.47, 0.99});
  titleBoard->run(swing(-5));
  int number = 0;
  for (Sprite*& text : titleTexts) {
    text = SH.GetSprite(titleBoard, 1, numbered("MS_TitleText%d.png", ++number), {281, 186});
    text->run(pulse(0.5, 0.5));
  }
}

void MainScreen::addButtons() {
  playButton = SH.GetSprite(this, 1, "MS_Play.png", {826, -236});
  soundButton = SH.GetSprite(this, 1, soundPicture(), {707, -352});

  // Runs at the end of Sound's rise of 0.7 seconds, by when Play's 0.5 seconds are over, so one
  // call can arm both.
  const auto arm = [this] {
    playButton->setOpacity(kButtonArmed);
    soundButton->setOpacity(kButtonArmed);
  };
  playButton->run(together(moveBy(kRise, 0.5, backOut), rotateBy(360, 0.5)), swing(5));
  soundButton->run(moveBy(kRise, 0.7), arm, randomPulse(0.35, 0.5));
}

void MainScreen::onTouchBegan(Vec2 point) {
  if (isHit(playButton, point, kButtonArmed)) {
    pressPlay();
  } else if (isHit(soundButton, point, kButtonArmed)) {
    // The title texts are children of the board and swing with it, so the point goes by way of the
    // world into the board's own coordinates, as isHit expects.
    toggleSound();
  } else if (isHit(titleTexts[0], titleBoard->toLocal(toWorld(point)), kTitleArmed)) {
    bounceTitle();
  }
}

void MainScreen::pressPlay() {
  playButton->setOpacity(kButtonPressed);
  audio().playEffect("Tap Button.mp3");
  SH.PlayParticleComp(this, playButton->position(), false);
  playButton->run(buttonBounce());
  leave(ScreenId::LevelScreen, Transition::fade(0.5));
}

void MainScreen::toggleSound() {
  audio().playEffect("Tap Button.mp3");
  soundButton->setOpacity(kButtonPressed);
  // Arms the button again after 0.25 seconds; the fade of no length only sets the opacity at its
  // place in the sequence.
  soundButton->run(scaleTo(0.9, 0.1), scaleTo(1, 0.15), fadeTo(kButtonArmed, 0));

  // Any value other than 1 counts as off and turns to 1.
  MUSIC = MUSIC == 1 ? 0 : 1;
  soundButton->setPicture(soundPicture());
  audio().setMusicVolume(static_cast<float>(MUSIC));
  audio().setEffectsVolume(static_cast<float>(MUSIC));
}

void MainScreen::bounceTitle() {
  // Only the first text is tested for touches, so its opacity guards the bounce of both.
  titleTexts[0]->setOpacity(kTitleBouncing);
  audio().playEffect("Tap Button.mp3");
  titleTexts[0]->run(buttonBounce(), fadeTo(kTitleArmed, 0));
  titleTexts[1]->run(buttonBounce());
}

}  // namespace lf
