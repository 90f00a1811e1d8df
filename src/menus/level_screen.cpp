/*
 * Lays out a row of cards and turns a touch into a way back, a page turn or a choice of world.
 * pageIndex names the card at the centre: those before it wait one page width to the left, those
 * after it one to the right. turnPage moves pageIndex and two cards together to keep this true.
 * What a touch may do depends on the input lock and on the exact opacity of what it hits.
 */
#include "menus/level_screen.h"

#include "app/game_state.h"
#include "app/sprite_helper.h"
#include "app/worlds.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "menus/menu_parts.h"

namespace lf {
namespace {

// Opacity is state. An arrow is dimmed while it has nothing more to show.
constexpr int kArmed = 255, kPressed = 254, kDimmed = 150;

constexpr const char* kCardPictures[] = {"LVL_Level1.png",  "LVL_OLevel2.png", "LVL_OLevel3.png",
                                         "LVL_OLevel4.png", "LVL_Level5.png",  "LVL_Level6.png",
                                         "LVL_Level7.png"};
// Cards count from 0, so the extra card after the worlds has the index kWorldCount, and
// kCardPictures needs kWorldCount + 1 entries.
constexpr int kLastPage = kWorldCount;
constexpr int kPageWidth = 1200;

Action wobble() {
  return forever(rotate3dTo(5, 0.25), rotate3dTo(0, 0.25), rotate3dTo(-5, 0.25), rotate3dTo(0, 0.25));
}

}  // namespace

LevelScreen::LevelScreen() : Screen(ScreenId::LevelScreen) {
  addMenuBackground(this);
  addCards();
  rightArrow = SH.GetSprite(this, 1, "LVL_Right.png", {931, 370});
  leftArrow = SH.GetSprite(this, 1, "LVL_Left.png", {91, 370});
  leftArrow->setOpacity(kDimmed);
  setsetting("UI_Home.png");
  lockInputFor(0.5);
}

void LevelScreen::addCards() {
  for (const char* picture : kCardPictures) {
    Sprite* card = SH.GetSprite(this, 1, picture, kScreenCentre + Vec2{cards.empty() ? 0 : kPageWidth, 0});
    card->run(wobble());
    cards.push_back(card);
  }
  SH.GetSprite(cards.back(), 1, "Lvl_ComingTxt.png", SH.GetMid(cards.back()));
}

void LevelScreen::onTouchBegan(Vec2 point) {
  if (inputLocked() || pressBack(point, ScreenId::MainScreen)) return;
  if (isHit(rightArrow, point, kArmed)) return turnPage(1, rightArrow, leftArrow);
  if (isHit(leftArrow, point, kArmed)) return turnPage(-1, leftArrow, rightArrow);
  // The last card is left out, as it has no world to open.
  for (int number = 1; number <= kWorldCount; ++number) {
    if (isHit(cards[number - 1], point, kArmed)) return chooseWorld(number);
  }
}

void LevelScreen::turnPage(int direction, Sprite* pressed, Sprite* opposite) {
  audio().playEffect("Tap Button.mp3");
  pressed->run(buttonBounce());
  // Outlasts the slide of 0.5 seconds, so that the next turn starts from cards at rest.
  lockInputFor(0.7);
  opposite->setOpacity(kArmed);

  // Going right from page 2 moves cards 2 and 3 by -1200: one leaves the centre as the other
  // reaches it.
  const Action slide = moveBy({-direction * kPageWidth, 0}, 0.5, backIn);
  cards[pageIndex]->run(slide);
  pageIndex += direction;
  cards[pageIndex]->run(slide);

  // An arrow dimmed at the end of the row fails isHit, which is what keeps pageIndex within 0 and
  // kLastPage.
  const bool atEnd = pageIndex == 0 || pageIndex == kLastPage;
  pressed->setOpacity(atEnd ? kDimmed : kPressed);
  if (!atEnd) pressed->run(fadeTo(kArmed, 0.5));
}

void LevelScreen::chooseWorld(int number) {
  Sprite* card = cards[number - 1];
  audio().playEffect("Tap Button.mp3");
  lockInput();
  card->setOpacity(kPressed);
  SH.PlayParticleComp(this, card->position(), false);
  leave(world(number).grid, Transition::fade(0.3), [number] { MainLOpen = number; });
}

}  // namespace lf
