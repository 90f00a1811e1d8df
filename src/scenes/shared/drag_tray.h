#pragma once

#include <string>
#include <vector>

#include "scenes/shared/site.h"

namespace lf {

// A pop-up over the dimmed site, from whose tray the player drags items onto one target, in any order. From a
// pick-up until the items are armed again it holds the site's input lock; after the last item, for good.
//
// Make it with `site.make<DragTray>(site, rules)` after all that it is to cover.
class DragTray : public Node {
 public:
  struct Rules {
    Vec2 target;
    float hop = 0;  // how high an item jumps on its way into the target
    // Seconds until the items are armed: from the pop-up standing open, from a landing, from letting go.
    float afterOpening = 0, afterLanding = 0, afterRelease = 0;
    int firstPage = 0;    // if the tray has two pages: how many items the first holds
    float afterPage = 0;  // in place of `afterLanding`, as the page turns
  };

  struct Item {
    std::string thumbnail;
    Vec2 place;
    std::string carried;  // the picture at the finger
    Action landing;       // shows it on the pop-up
  };

  DragTray(Site& site, const Rules& rules);

  // Each adds to the pop-up, over what is there.
  Sprite* add(const std::string& file, Vec2 position, Start start = Start::Shown);
  void add(Item item);

  // Opens the pop-up and goes straight on. `whenDone` follows the last item's landing.
  Action open(Action whenDone);
  // Takes 0.5 s.
  Action close();

 private:
  struct Slot {
    Item item;
    Sprite* thumbnail;
    bool placed = false;
  };

  Action armAfter(float seconds);
  void showHint();
  bool take(Vec2 point);
  void carry(Vec2 point);
  void letGo();
  Action afterLanding();

  Site& site_;
  Rules rules_;
  Sprite* dimmer;
  Node* popupLayer;
  Sprite *hitBox, *bigHitBox;  // around the finger and around the target
  std::vector<Slot> slots_;
  Action whenDone_ = sequence();
  Sprite* dragSprite = nullptr;  // only while an item is in the hand
  int draggedItem = 0, placedCount = 0;
};

}  // namespace lf
