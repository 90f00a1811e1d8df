#pragma once

#include "kit/pack.h"

// The river valley in spring, seen from above and downstream, in layer coordinates.
namespace art::bridge {

inline constexpr double kMiddle = 512;
inline constexpr Point kCentre{kMiddle, 384};

// Draws what stands on the left bank, and its mirror image on the right.
void onBothBanks(Canvas& c, const Drawing& left);

// The ground, before and after the grass is laid.
void bareEarth(Canvas& c);
void meadow(Canvas& c);
void footpath(Canvas& c);  // the left one

// The river's course: dry, lined with cement, and full.
void dryChannel(Canvas& c);
void lining(Canvas& c);
void river(Canvas& c);

// About their centres, upright.
inline constexpr Size kLampSize{50, 104}, kTreeSize{132, 118}, kTileSize{62, 44};
void lamp(Canvas& c);
void cherryTree(Canvas& c);
// The same without the shadow at the foot, for where they lie on their side: turned, a shadow would stand as
// a grey smear beside the post or the trunk.
void shadowlessLamp(Canvas& c);
void shadowlessCherryTree(Canvas& c);
void tile(Canvas& c, int number);

}  // namespace art::bridge
