#pragma once

#include <array>

#include "app/screen.h"

namespace lf {

// The title screen: a truck, a swinging title board, Play and the sound switch.
class MainScreen : public Screen {
 public:
  MainScreen();

 protected:
  void onTouchBegan(Vec2 point) override;

 private:
  void addLandscape();
  void addTitleBoard();
  void addButtons();

  void pressPlay();
  void toggleSound();
  void bounceTitle();

  Sprite* titleBoard = nullptr;
  std::array<Sprite*, 2> titleTexts{};
  Sprite* playButton = nullptr;
  Sprite* soundButton = nullptr;
};

}  // namespace lf
