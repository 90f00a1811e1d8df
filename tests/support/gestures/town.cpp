#include <cstdlib>

#include "scenes/shared/arming.h"
#include "support/autoplayer.h"

namespace lf {
namespace {

// One stroke along the hand's way does not cover the wall, so this goes straight there and rubs to and fro.
const Gesture kPaint{ScreenId::View9, {13}, [](GameRig& game) {
                       const Node *tool = find("SV_Tool2.png"), *coat = find("V9_HouseWall2.png");
                       if (tool->opacity() != kArmed) return false;
                       game.press(placeOf(*tool));
                       for (int i = 0; coat->opacity() < 255; ++i)
                         game.move(placeOf(*coat) + Vec2{std::abs(i % 60 - 30) * 16 - 240, -60});
                       game.release();
                       return true;
                     }};

}  // namespace
}  // namespace lf
