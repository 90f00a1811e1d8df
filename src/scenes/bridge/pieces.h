#pragma once

#include <vector>

#include "scenes/shared/site.h"

namespace lf::bridge {

// Something that the player drags to where it belongs. Let go on the way, it glides back.
struct Piece {
  Sprite* sprite;
  Node* target;    // takes the piece out of the hand as soon as their boxes touch
  Action flight;   // the rest of its way
  Action landing;  // shows it there
};

// All its pieces are armed again after each landing but the last, and when one that was let go is back.
struct Puzzle {
  std::vector<Piece> pieces;
  Action whenDone;               // follows the last landing
  bool rearmsOnRelease = false;  // without waiting for the piece to be back
  Action whenRearmed = sequence();
};

// The pieces travel over all that has been added so far; of two under the finger, the later is picked.
// Returns the action that first arms them.
Action offerPieces(Site& site, Puzzle puzzle);

}  // namespace lf::bridge
