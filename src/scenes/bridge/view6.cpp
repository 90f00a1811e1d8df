/*
 * Sets up the bridge level: RSCENENO selects the dam's scenery for step 18 and the crossing's
 * otherwise, and the functions stand in step order, so openSluice is the eighteenth.
 */
#include "app/game_state.h"
#include "scenes/bridge/steps.h"
#include "scenes/sites.h"

namespace lf {

using namespace bridge;

View6::View6()
    : Site({.world = 3,
            .scenery = RSCENENO == kDamStep ? dam() : crossing(),
            .steps = {clearBanks, layGrass, digHoles, setRods, buildFormwork, pourBlocks, setBridgePart,
                      layDeckRods, layDeckWood, pourDeck, spreadRoadSand, rollRoad, paintRoadLine,
                      layFootpaths, raiseLights, plantTrees, setRailings, openSluice, fillRiver},
            .lockedFor = kOpeningLock}) {}

}  // namespace lf
