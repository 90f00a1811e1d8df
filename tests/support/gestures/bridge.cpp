#include "engine/format.h"
#include "support/autoplayer.h"
#include "support/hints.h"

namespace lf {
namespace {

// The hand shows only the first piece of debris. The others go the same way.
bool binDebris(GameRig& game) {
  if (find("Indication.png")) return false;
  for (const std::string& file : numbered("BV_Dst%d.png", 1, 7)) {
    Node* piece = findArmed(file);
    if (!piece) continue;
    game.drag(placeOf(*piece), placeOf(*find("BV_DustBin.png")), 30);
    return true;
  }
  return false;
}

// The grabber is held above and to the right of its jaws.
bool grabRock(GameRig& game) {
  constexpr Vec2 kJawsToFinger{48, 141};
  Node* grabber = findArmed("BV_Tool1.png");
  if (!grabber) return false;
  const Vec2 start = placeOf(*grabber), rock = placeOf(*findShown("BV_Stone2.png")) + kJawsToFinger;
  game.press(start);
  slide(game, start, rock);
  slide(game, rock, placeOf(*find("BV_DustBin.png")) + kJawsToFinger);
  game.release();
  return true;
}

// Rubs where the hand ends, for as long as one patch needs.
bool plaster(GameRig& game) {
  if (!findArmed("BV_PlastTool.png")) return false;
  if (const std::optional<Hint> hint = watchHand(game)) {
    rub(game, hint->from(), hint->to(), [moves = 0]() mutable { return ++moves > 50; });
  }
  return true;
}

// After the first, which the hand shows, each piece of the railing goes straight up.
bool fitRailing(GameRig& game) {
  Node* piece = findArmed("BV_PopupP.png");
  if (!piece || find("Indication.png")) return false;
  game.drag(placeOf(*piece), placeOf(*piece) + Vec2{0, 270}, 30);
  return true;
}

const Gesture kBinDebris{ScreenId::View6, {1}, binDebris};
const Gesture kGrabRock{ScreenId::View6, {1}, grabRock};
const Gesture kPlaster{ScreenId::View6, {6}, plaster};
const Gesture kFitRailing{ScreenId::View6, {17}, fitRailing};

}  // namespace
}  // namespace lf
