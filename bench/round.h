#pragma once

#include <string>

#include "support/game_rig.h"

namespace lf::bench {

// Has the autoplayer play every sub-level of every world. Throws if an asset is missing.
void playRound(GameRig& game);
// Throws if the game has reported a problem with an asset: a figure without that asset would flatter.
void requireAssets(GameRig& game);
// A screen's name with the world and the sub-level that are current: "View4 1.12".
std::string placeName(const std::string& screen);

}  // namespace lf::bench
