#pragma once

#include "kit/canvas.h"

// The town's setting, the old yard and the foundation, in layer coordinates unless a drawing takes a place.
namespace art::town {

void backdrop(Canvas& c);  // the whole background

// The garden: two patches of turf in flower, each just where the truck's patch lands, so that the patch
// stays as it lands. They are part of the background, which the fading turf reveals; dead leaves and then
// the turf hide them until then. The road would bury them, so the pavements draw each again over it: the
// first on the far side, the second on the near side.
inline constexpr Point kGardenBeds[]{{117, 200}, {-7, 62}};
void garden(Canvas& c);
void gardenBed(Canvas& c, int number);  // 1 or 2
void deadLeaves(Canvas& c);
void fallenLeaf(Canvas& c, Point centre, int number, double scale = 1);

void oldPaving(Canvas& c);
void factory(Canvas& c);     // with its chimney and sheds
void ruinedYard(Canvas& c);  // what is left of it
// Its pieces, each drawn where the game places its picture: at `kFallenTopAt`, `kFallenFootAt`, `kRuinAt`.
void fallenTop(Canvas& c);
void fallenFoot(Canvas& c);
void ruin(Canvas& c);
inline constexpr Point kFallenTopAt{311, 359}, kFallenFootAt{471, 369}, kRuinAt{538, 325};
void scrubPicture(Canvas& c);  // about the point where the game places it
void leafPile(Canvas& c);      // about its middle
void scrub(Canvas& c, Point foot);
void deadTree(Canvas& c, Point foot);
void chimneyPiece(Canvas& c, Box box);
void oldWall(Canvas& c, const Shape& wall);

void slab(Canvas& c);

inline constexpr Color kAutumn[]{0xf7b04e, 0xf08c5a, 0xf6cf5f, 0xa9cf6a};
inline constexpr Color kOldBrick = 0xb9705a, kOldTar = 0x9a9aa0, kOldDoor = 0x6f9a94;

}  // namespace art::town
