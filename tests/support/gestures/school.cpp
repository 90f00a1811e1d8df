#include "scenes/shared/arming.h"
#include "support/autoplayer.h"
#include "support/hints.h"

namespace lf {
namespace {

// Takes an armed tool to the middle of a coat and rubs until that is whole.
bool rubIn(GameRig& game, const char* toolPicture, const char* coatPicture) {
  const Node *tool = find(toolPicture), *coat = find(coatPicture);
  if (!tool || tool->opacity() != kArmed) return false;
  rub(game, placeOf(*tool), placeOf(*coat), [coat] { return coat->opacity() == 255; }, {240, 30});
  return true;
}

// No hand points at the slab's tool, and one stroke along the hand's way does not plaster the walls.
const Gesture kRub{ScreenId::View7, {10, 13}, [](GameRig& game) {
                     return rubIn(game, "SV_Tool1.png", "SV_RCCColor.png") ||
                            rubIn(game, "SV_Tool2.png", "SV_SchoolU2.png");
                   }};

}  // namespace
}  // namespace lf
