#include <algorithm>

#include "engine/audio.h"
#include "engine/button.h"
#include "scenes/shared/arming.h"
#include "support/autoplayer.h"
#include "support/hints.h"

// The petrol station needs no gesture: there the hand shows every move.
namespace lf {
namespace {

// Where the part on a thumbnail belongs: its picture waits there, too small to be seen.
Vec2 targetOf(const Button& thumb) {
  const std::string part = "V1_MainObj" + fileOf(thumb).substr(std::string("V1_Thumb").size());
  const std::vector<Node*> copies = findAll(part);
  return placeOf(**std::ranges::find(copies, Vec2{}, &Node::scale));
}

// The hand shows only the first part. After that, the top one of the panel goes to its place.
bool placeNextPart(GameRig& game) {
  const std::vector<Button*> thumbs = findAll<Button>();
  const bool allArmed = std::ranges::all_of(thumbs, [](Button* thumb) { return thumb->opacity() == kArmed; });
  const auto next = std::ranges::find(thumbs, true, &Node::visible);
  const bool begun = find("Indication.png") == nullptr;
  if (!begun || !allArmed || next == thumbs.end()) return false;
  game.drag(placeOf(**next), targetOf(**next), 30);
  return true;
}

// Foam and shower are rubbed where the hand ends, until their sound stops.
bool spray(GameRig& game) {
  const std::optional<Hint> hint = watchHand(game);
  if (!hint) return true;
  if (hint->isDrag()) {
    rub(game, hint->from(), hint->to(), [] { return audio().loops().empty(); });
  } else {
    follow(game, *hint);
  }
  return true;
}

const Gesture kPlaceNextPart{ScreenId::View1, placeNextPart};
const Gesture kSpray{ScreenId::View3, spray};

}  // namespace
}  // namespace lf
