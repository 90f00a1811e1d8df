#include "support/monkey.h"

#include "engine/application.h"
#include "engine/random.h"
#include "support/hints.h"

namespace lf {
namespace {

bool chance(int percent) { return randomInt(1, 100) <= percent; }

Vec2 pointIn(const Rect& box) {
  return box.origin + Vec2{box.size.width * randomReal(0, 1), box.size.height * randomReal(0, 1)};
}

Vec2 backButton() { return {70 - ToolPosI5, 680}; }

// Mostly something that may answer: the hand's fingertip, or any node.
Vec2 pickPoint(const GameRig& game) {
  const Rect screen = game.scene().toWorldTransform().inverse().bounds({{}, director().visibleSize()});
  const std::vector<Node*> nodes = allNodes();
  Vec2 point = kOffScreen;
  if (const Node* hand = shownHand(); hand && chance(30)) {
    point = placeOf(*hand);
  } else if (!nodes.empty() && chance(60)) {
    point = pointIn(boxOf(*nodes[randomInt(0, static_cast<int>(nodes.size()) - 1)]));
  }
  // Going back is a whim of its own, and a rare one, or no screen would be played far.
  while (!screen.contains(point) || (point - backButton()).length() < 90) point = pointIn(screen);
  return point;
}

void visitBackground(GameRig& game) {
  Application::current()->enteredBackground();
  game.step(randomInt(0, 3));
  Application::current()->returnedToForeground();
  game.step();
}

void letGo(GameRig& game) {
  if (chance(10)) return game.cancel();
  if (chance(5)) return visitBackground(game);
  game.release();
}

void tapAnywhere(GameRig& game) {
  game.press(pickPoint(game));
  game.step(randomInt(0, 6));
  letGo(game);
}

// Several taps within one frame.
void drum(GameRig& game) {
  const Vec2 point = game.scene().toWorld(pickPoint(game));
  for (int taps = randomInt(2, 4); taps > 0; --taps) {
    director().touches().press(point);
    director().touches().release();
  }
  game.step();
}

void scribble(GameRig& game) {
  Vec2 point = pickPoint(game);
  game.press(point);
  for (int strokes = randomInt(1, 6); strokes > 0; --strokes) {
    const Vec2 next = pickPoint(game);
    slide(game, point, next);
    point = next;
  }
  letGo(game);
}

// Takes the monkey to the later stages of a screen.
void obeyHand(GameRig& game) {
  if (const std::optional<Hint> hint = watchHand(game)) follow(game, *hint);
  game.step();
}

// Goes where the hand goes, but lets go anywhere on the way, and may grab again at once.
void fumble(GameRig& game) {
  std::optional<Hint> hint = watchHand(game);
  if (!hint) return game.step();
  game.press(hint->from());
  hint->path.resize(randomInt(1, static_cast<int>(hint->path.size())));
  for (const Vec2 point : hint->path) game.move(point);
  letGo(game);
  game.step(randomInt(0, 45));
  game.tap(chance(50) ? hint->from() : hint->to());
}

void pressBack(GameRig& game) { game.tap(backButton()); }

void rest(GameRig& game) { game.step(randomInt(1, 60)); }

struct Whim {
  int percent;
  void (*act)(GameRig&);
};

constexpr Whim kWhims[]{{42, tapAnywhere}, {20, scribble}, {15, rest},     {8, obeyHand},
                        {6, fumble},       {6, drum},      {1, pressBack}, {2, visitBackground}};

void actOnAWhim(GameRig& game, BackButton back) {
  int roll = randomInt(1, 100);
  for (const Whim& whim : kWhims) {
    roll -= whim.percent;
    if (roll > 0) continue;
    return whim.act == pressBack && back == BackButton::Spared ? rest(game) : whim.act(game);
  }
}

}  // namespace

void runMonkey(GameRig& game, double seconds, BackButton back) {
  const Ticks end = director().now() + toTicks(seconds);
  game.repeatUntil([end] { return director().now() >= end; }, [&] { actOnAWhim(game, back); });
}

}  // namespace lf
