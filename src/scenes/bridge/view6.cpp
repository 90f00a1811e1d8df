#include "scenes/bridge/view6.h"

#include "app/game_state.h"
#include "scenes/bridge/steps.h"

namespace lf {

using namespace bridge;

View6::View6()
    : Site({.world = 3,
            .scenery = RSCENENO == kDamStep ? dam() : crossing(),
            .steps = {clearBanks, layGrass, digHoles, setRods, buildFormwork, pourBlocks, setBridgePart,
                      layDeckRods, layDeckWood, pourDeck, spreadRoadSand, rollRoad, paintRoadLine,
                      layFootpaths, raiseLights, plantTrees, setRailings, openSluice, fillRiver},
            .lockedFor = kLockSeconds}) {}

Skeleton* bridge::arrive(Site& site, Entry entry) {
  entry.seconds = kEntrySeconds;
  entry.arrival = kIdles;
  return site.driveIn(entry);
}

}  // namespace lf
