#pragma once

#include "scenes/shared/site.h"

namespace lf::park {

// What stands on the site in each step.
const SceneryTable& scenery();

// The plot: steps 1 and 2.
void demolish(Site& site);
void loadDebris(Site& site);

// The path and the lawn: steps 4 to 8.
void digPath(Site& site);
void tipPathSand(Site& site);
void pavePath(Site& site);
void rollPath(Site& site);
void layLawn(Site& site);

// Along the back: steps 9 to 11.
void buildBackWall(Site& site);
void placeBenchAndLamps(Site& site);
void plantTrees(Site& site);

// The playground: steps 12 to 17.
void fillSandpit(Site& site);
void wallSandpit(Site& site);
void topSandpitWall(Site& site);
void assembleRide(Site& site);
void placeSeesawAndBall(Site& site);
void placeSecondRide(Site& site);

}  // namespace lf::park
