/*
 * Reads the pointing hand and turns what it shows into touches. watchHand steps the game while it
 * looks, and follow then replays the hint; slide and rub make strokes for gestures that need more.
 * A node can vanish during a step, so the hand is held through a Handle and checked again
 * afterwards.
 */
#include "support/hints.h"

#include <cmath>

#include "app/sprite_helper.h"
#include "scenes/shared/arming.h"

namespace lf {
namespace {

// A travelling hand takes a second or more; a shorter way was not seen from its start.
constexpr std::size_t kShortestWay = 59;
// Lets the screen answer before the hand is looked at again.
constexpr double kPauseAfterTap = 0.25;

bool isOnScreen(const Node& node) {
  return Rect{{}, director().visibleSize()}.contains(node.parent()->toWorld(node.position()));
}

std::optional<Hint> watchWay(Rig& game, const Handle<Node>& hand, Vec2 start) {
  Hint hint{{start}};
  while (hand.get()) {
    hint.path.push_back(placeOf(*hand.get()));
    // A hidden hand's place is still recorded, as the end of the way.
    if (!hand.get()->visible()) break;
    game.step();
  }
  // A hand that was removed rather than hidden gives no hint, however long its way.
  if (!hand.get() || hint.path.size() < kShortestWay) return std::nullopt;
  return hint;
}

}  // namespace

Node* shownHand() {
  Node* newest = nullptr;
  for (Node* node : allNodes()) {
    // The last match in drawing order wins.
    if (node->tag() == SpriteHelper::kHintTag && isShown(*node) && isOnScreen(*node)) newest = node;
  }
  return newest;
}

Node* findArmed(const std::string& file) {
  for (Node* node : findAll(file)) {
    if (isShown(*node) && node->opacity() == kArmed) return node;
  }
  return nullptr;
}

std::optional<Hint> watchHand(Rig& game) {
  Node* node = shownHand();
  if (!node) return std::nullopt;
  const Handle hand(node);
  const Vec2 place = placeOf(*node), scale = node->scale();
  game.step();
  if (!hand.get()) return std::nullopt;
  // A changed scale means a tap and is tested first, so a hand that also moves counts as a tap.
  if (node->scale() != scale) return Hint{{placeOf(*node)}};
  if (placeOf(*node) != place) return watchWay(game, hand, place);
  return std::nullopt;
}

void follow(Rig& game, const Hint& hint) {
  game.press(hint.from());
  for (std::size_t i = 1; i < hint.path.size(); ++i) game.move(hint.path[i]);
  game.release();
  if (!hint.isDrag()) game.wait(kPauseAfterTap);
}

void slide(Rig& game, Vec2 from, Vec2 to) {
  constexpr int kMoves = 20;
  for (int i = 1; i <= kMoves; ++i) game.move(mix(from, to, static_cast<float>(i) / kMoves));
}

void rub(Rig& game, Vec2 from, Vec2 spot, const std::function<bool()>& done, Size reach) {
  constexpr int kMostMoves = 20 * 60, kDegreesPerMove = 12;
  game.press(from);
  slide(game, from, spot);
  // Thirty moves of 12 degrees make a round, so this ends after 40 rounds even if `done` never
  // holds. If `done` holds from the start, only the slide is made.
  for (int i = 0; i < kMostMoves && !done(); ++i) {
    const float angle = radians(static_cast<float>(i * kDegreesPerMove));
    game.move(spot + Vec2{reach.width * std::cos(angle), reach.height * std::sin(angle)});
  }
  game.release();
}

}  // namespace lf
