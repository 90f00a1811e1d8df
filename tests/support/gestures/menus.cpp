#include <algorithm>

#include "engine/button.h"
#include "engine/particle_system.h"
#include "engine/sprite.h"
#include "support/autoplayer.h"

// The menus show no hand. A tap that comes too early is ignored, and is simply made again.
namespace lf {
namespace {

bool tapAndLook(GameRig& game, Vec2 point) {
  game.tap(point);
  game.wait(0.75);
  return true;
}

// Counted from 1: the cards before it have left to the left.
int cardInView() {
  int number = 1;
  for (const Sprite* sprite : findAll<Sprite>()) {
    const bool isCard = sprite->file().starts_with("LVL_Level") || sprite->file().starts_with("LVL_OLevel");
    if (isCard && sprite->position().x < 0) ++number;
  }
  return number;
}

bool pressPlay(GameRig& game) {
  constexpr int kArmed = 254;
  const Node* play = find("MS_Play.png");
  return play->opacity() == kArmed && tapAndLook(game, placeOf(*play));
}

bool pickWorld(GameRig& game) {
  const int pagesToGo = MainLOpen - cardInView();
  if (pagesToGo == 0) return tapAndLook(game, {512, 384});
  return tapAndLook(game, placeOf(*find(pagesToGo > 0 ? "LVL_Right.png" : "LVL_Left.png")));
}

// The mark stays where it is when the row is dragged. Whichever button is nearest to it then will do.
bool pickMarkedSubLevel(GameRig& game) {
  const Node* mark = find<ParticleSystem>();
  if (!mark) return false;
  const float x = std::clamp(placeOf(*mark).x, 200.0f, 824.0f);
  const auto distance = [x](const Button* button) { return std::abs(placeOf(*button).x - x); };
  return tapAndLook(game, placeOf(*std::ranges::min(findAll<Button>(), {}, distance)));
}

using enum ScreenId;
const Gesture kTitle{MainScreen, pressPlay};
const Gesture kCarousel{LevelScreen, pickWorld};
const Gesture kGrids{{SubLevel, SubLevel2, SubLevel3, SubLevel4, SubLevel5, SubLevel6}, pickMarkedSubLevel};

}  // namespace
}  // namespace lf
