#include <cmath>
#include <cstdlib>

#include "support/autoplayer.h"
#include "support/hints.h"

// The rub tools. One stroke along the hand's way does not make a coat whole, and the slab's tool has no hand.
namespace lf {
namespace {

using Strokes = void (*)(GameRig&, Vec2 tool, const Node& coat);

// Rubs the tool round and round over the coat. The hand first carries it to where its circles start, so that
// it never leaps a circle's width in one move.
void inCircles(GameRig& game, Vec2 tool, const Node& coat) {
  constexpr int kMostMoves = 20 * 60, kDegreesPerMove = 12;
  constexpr Size kReach{240, 30};
  const Vec2 middle = placeOf(coat);
  game.press(tool);
  slide(game, tool, middle + Vec2{kReach.width, 0});
  for (int i = 1; i < kMostMoves && coat.opacity() < 255; ++i) {
    const float angle = radians(static_cast<float>(i * kDegreesPerMove));
    game.move(middle + Vec2{kReach.width * std::cos(angle), kReach.height * std::sin(angle)});
  }
  game.release();
}

// Carries the tool to the coat as a hand would, a little each frame, then strokes it to and fro.
void toAndFro(GameRig& game, Vec2 tool, const Node& coat) {
  constexpr int kMovesThere = 60;
  const auto stroke = [&](int i) { return placeOf(coat) + Vec2{std::abs(i % 60 - 30) * 16.f - 240, -60}; };
  game.press(tool);
  for (int i = 1; i <= kMovesThere; ++i) game.move(mix(tool, stroke(0), static_cast<float>(i) / kMovesThere));
  for (int i = 1; coat.opacity() < 255; ++i) game.move(stroke(i));
  game.release();
}

// Once the tool is armed, rubs it over the coat until that is whole.
Gesture::Act rubIn(const char* toolPicture, const char* coatPicture, Strokes strokes) {
  return [=](GameRig& game) {
    const Node* tool = findArmed(toolPicture);
    if (tool) strokes(game, placeOf(*tool), *find(coatPicture));
    return tool != nullptr;
  };
}

const Gesture kSchoolSlab{ScreenId::View7, {10}, rubIn("SV_Tool1.png", "SV_RCCColor.png", inCircles)};
const Gesture kSchoolWalls{ScreenId::View7, {13}, rubIn("SV_Tool2.png", "SV_SchoolU2.png", inCircles)};
const Gesture kTownWall{ScreenId::View9, {13}, rubIn("SV_Tool2.png", "V9_HouseWall2.png", toAndFro)};

}  // namespace
}  // namespace lf
