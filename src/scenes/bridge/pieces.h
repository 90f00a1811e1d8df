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

// The pieces travel over all that has been added so far; of two under the finger, the later is picked.
// Returns the action that arms them. `whenDone` follows the last landing.
Action offerPieces(Site& site, std::vector<Piece> pieces, Action whenDone);

}  // namespace lf::bridge
