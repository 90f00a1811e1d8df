#include "scenes/bridge/pieces.h"

#include <algorithm>
#include <utility>

#include "scenes/shared/carrying.h"

namespace lf::bridge {
namespace {

// The parent of the pieces that are in the hand or in the air.
class Hand : public Node {
 public:
  Hand(Site& site, std::vector<Piece> pieces, Action whenDone)
      : site_(site), pieces_(std::move(pieces)), whenDone_(std::move(whenDone)) {}

  void arm() {
    for (const Piece& piece : pieces_) piece.sprite->setOpacity(kArmed);
  }

  bool take(Vec2 point) {
    const auto found = std::find_if(pieces_.rbegin(), pieces_.rend(),
                                    [&](const Piece& piece) { return canPickUp(*piece.sprite, point); });
    if (found == pieces_.rend()) return false;
    draggedPiece = &*found;
    dragSprite = pickUp(site_, found->sprite, this, found->sprite->file(), point);
    return true;
  }

  void carry(Vec2 point) {
    if (!dragSprite) return;
    dragSprite->setPosition(point);
    if (!dragSprite->boundingBox().intersects(draggedPiece->target->boundingBox())) return;
    std::exchange(dragSprite, nullptr)
        ->run(
            draggedPiece->flight, draggedPiece->landing, [this] { countLanding(); }, removeSelf());
  }

  void letGo() {
    if (dragSprite)
      std::exchange(dragSprite, nullptr)->run(glideBack(draggedPiece->sprite, [this] { arm(); }));
  }

 private:
  void countLanding() {
    if (++placedCount == std::ssize(pieces_)) run(whenDone_);
  }

  Site& site_;
  std::vector<Piece> pieces_;
  Action whenDone_;
  const Piece* draggedPiece = nullptr;
  Sprite* dragSprite = nullptr;  // only while a piece is in the hand
  int placedCount = 0;
};

}  // namespace

Action offerPieces(Site& site, std::vector<Piece> pieces, Action whenDone) {
  Hand* hand = site.make<Hand>(site, std::move(pieces), std::move(whenDone));
  site.onTouch({.began = [hand](Vec2 point) { return hand->take(point); },
                .moved = [hand](Vec2 point) { hand->carry(point); },
                .ended = [hand](Vec2) { hand->letGo(); }});
  return [hand] { hand->arm(); };
}

}  // namespace lf::bridge
