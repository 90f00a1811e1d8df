/*
 * Runs a drag puzzle: a touch picks up a piece, dragging it onto its target sends it flying home,
 * and releasing it early sends it back. offerPieces puts one Hand into the site and routes touches
 * to take, carry and letGo, while the action it returns arms the pieces. The Hand counts landings,
 * and the last one runs whenDone.
 */
#include "scenes/bridge/pieces.h"

#include <algorithm>
#include <utility>

#include "scenes/shared/carrying.h"

namespace lf::bridge {
namespace {

// The parent of the pieces that are in the hand or in the air.
class Hand : public Node {
 public:
  Hand(Site& site, Puzzle puzzle) : site_(site), puzzle_(std::move(puzzle)) {}

  void arm() {
    for (const Piece& piece : puzzle_.pieces) piece.sprite->setOpacity(kArmed);
  }

  bool take(Vec2 point) {
    const std::vector<Piece>& pieces = puzzle_.pieces;
    const auto found = std::find_if(pieces.rbegin(), pieces.rend(),
                                    [&](const Piece& piece) { return canPickUp(*piece.sprite, point); });
    if (found == pieces.rend()) return false;
    // Points into puzzle_.pieces, so that vector must not change once a piece can be picked.
    draggedPiece = &*found;
    dragSprite = pickUp(site_, found->sprite, this, found->sprite->file(), point);
    return true;
  }

  void carry(Vec2 point) {
    if (!dragSprite) return;
    dragSprite->setPosition(point);
    if (!touches(dragSprite, draggedPiece->target)) return;
    const Action landing = sequence(draggedPiece->landing, [this] { countLanding(); });
    // dragSprite is emptied before the flight starts, so later move and release events of the same
    // touch do nothing.
    std::exchange(dragSprite, nullptr)->run(draggedPiece->flight, landing, removeSelf());
  }

  void letGo() {
    if (!dragSprite) return;
    // Either the end of the glide rearms the pieces or the release itself does, not both.
    const Action whenBack = puzzle_.rearmsOnRelease ? sequence() : Action([this] { rearm(); });
    std::exchange(dragSprite, nullptr)->run(glideBack(draggedPiece->sprite, whenBack));
    if (puzzle_.rearmsOnRelease) rearm();
  }

 private:
  void rearm() {
    arm();
    run(puzzle_.whenRearmed);
  }

  void countLanding() {
    // With three pieces, landings one and two rearm and the third ends the puzzle.
    if (++placedCount < std::ssize(puzzle_.pieces)) {
      rearm();
    } else {
      run(puzzle_.whenDone);
    }
  }

  Site& site_;
  Puzzle puzzle_;
  const Piece* draggedPiece = nullptr;
  Sprite* dragSprite = nullptr;  // only while a piece is in the hand
  int placedCount = 0;
};

}  // namespace

Action offerPieces(Site& site, Puzzle puzzle) {
  Hand* hand = site.make<Hand>(site, std::move(puzzle));
  site.onTouch({.began = [hand](Vec2 point) { return hand->take(point); },
                .moved = [hand](Vec2 point) { hand->carry(point); },
                .ended = [hand](Vec2) { hand->letGo(); }});
  return [hand] { hand->arm(); };
}

}  // namespace lf::bridge
