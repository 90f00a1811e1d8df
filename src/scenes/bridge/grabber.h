#pragma once

#include <vector>

#include "scenes/shared/site.h"

namespace lf::bridge {

// The tool with which the player carries broken rocks to the dustbin. It waits off the right edge.
class Grabber : public Sprite {
 public:
  struct Rock {
    Node* onBank;
    Node* inBin;  // hidden until it has been brought
  };

  // `whenDone` starts as the last rock drops. The grabber then slides out, and the step ends.
  Grabber(Site& site, std::vector<Rock> rocks, Node* dustbin, Action whenDone);

  // Brings it in and arms it; any node may run this.
  Action slideIn();

 private:
  bool take(Vec2 point);
  void carry(Vec2 point);
  void letGo(Vec2 point);
  void dropRock();

  Site& site_;
  std::vector<Rock> rocks_;
  Node* dustbin_;
  Action whenDone_;
  Sprite* toolStone;  // the rock in its jaws
  Sprite* hitBox;     // around its jaws
  const Rock* load_ = nullptr;
  bool toolDragging = false;
  int placedCount = 0;
};

}  // namespace lf::bridge
