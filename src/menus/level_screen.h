#pragma once

#include <vector>

#include "app/screen.h"

namespace lf {

// The carousel: one card at a time, out of one for each world and a last that says more is coming.
class LevelScreen : public Screen {
 public:
  LevelScreen();

 protected:
  void onTouchBegan(Vec2 point) override;

 private:
  void addCards();
  // `direction` is 1 for the next card and -1 for the one before.
  void turnPage(int direction, Sprite* pressed, Sprite* opposite);
  void chooseWorld(int number);

  std::vector<Sprite*> cards;
  Sprite* rightArrow = nullptr;
  Sprite* leftArrow = nullptr;
  int pageIndex = 0;  // of the card in view
};

}  // namespace lf
