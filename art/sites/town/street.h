#pragma once

#include "kit/canvas.h"

// The street in front of the shop.
namespace art::town {

// In layer coordinates.
void farPavement(Canvas& c);
void nearPavement(Canvas& c);
void kerbStones(Canvas& c);
void roadSand(Canvas& c);
void roadConcrete(Canvas& c);
void rolledRoad(Canvas& c);

// About their own centres.
void pavingSlab(Canvas& c);
void edgingBlock(Canvas& c);
void kerbStone(Canvas& c);
void maple(Canvas& c);
void roseBush(Canvas& c);
void lamp(Canvas& c);
void potFlowers(Canvas& c);  // these two make a pot
void potTub(Canvas& c);
void flowerTub(Canvas& c);
void barrierLegs(Canvas& c);  // and these a barrier
void barrierBoard(Canvas& c);
void streetBarrier(Canvas& c);

}  // namespace art::town
