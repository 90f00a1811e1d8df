#pragma once

#include "kit/canvas.h"

// The cake shop, layer by layer, in layer coordinates unless a drawing is said to be about its own centre.
namespace art::town {

inline constexpr Point kShopCentre{511, 466};
inline constexpr double kFloor = 290;
inline constexpr Color kTrim = 0xfffaf0, kTrimLine = 0xb9a58a, kSlate = 0x8272c9, kJoinery = 0x2f9f9a;

void timberFrame(Canvas& c);
void brickWalls(Canvas& c);
void plasteredWalls(Canvas& c);
void paintedWalls(Canvas& c);
void roof(Canvas& c);

// Windows 1 to 4: the right wing's, the left wing's, the shop window and the glazed door. Each is fitted in
// two parts: the middle one, its frame with the flower box or tiles below, and the upper one, its fanlight.
Box windowBox(int number);
Point fanlightFoot(int number);
Shape windowHole(int number);             // with its fanlight
void windowFrame(Canvas& c, int number);  // without it
void middleWindow(Canvas& c, int number);
void fittedWindow(Canvas& c, int number);
void fanlight(Canvas& c, Point foot, double radius);
inline constexpr double kFanlightRadius = 42;
void entranceSteps(Canvas& c);  // up to the door, on the walls
void ladder(Canvas& c);
void titleBoard(Canvas& c);

// Pieces that fly, each with the point of the drawing at which its picture is placed.
void upperWindow(Canvas& c);  // the fanlight, from its foot
inline constexpr Point kUpperWindow{0, 20};
void carriedUpperWindow(Canvas& c);  // leaning, as it rides on the truck
void ladderHalf(Canvas& c);          // drawn off centre, to land where the ladder stands
inline constexpr Point kLadderHalf{-128, -62};

// About their own centres.
void wallBlock(Canvas& c);
void roofPiece(Canvas& c, int number);         // 1 to 7
void carriedRoofPiece(Canvas& c, int number);  // as it rides on the truck, leaning
// The wall blocks and the pieces that crown the wall start to fly from one point, four times a block and a
// piece at once, the piece drawn over the block. So the block's picture is placed at a point 14 above the
// block, and each piece's at one 9 to 14 below the piece: they set off apart, as they lie on the truck, and
// the piece hides next to nothing of the block.
inline constexpr Point kWallBlockAt{0, 14};
inline constexpr Point roofPieceAt(int number) { return {0, -14 + 1.5 * (number - 1)}; }
void brush(Canvas& c);

// Fittings 1 to 5: the awning, two air conditioners, the pavement board and the cakes in the window.
void fitting(Canvas& c, int number);  // about its centre
// Fittings 1 to 4 as they ride on the truck, leaning so that their flight's turn stands them upright.
void carriedFitting(Canvas& c, int number);
inline constexpr Point kFittingPlaces[]{{403, 468}, {907, 537}, {147, 538}, {259, 265}, {403, 406}};

}  // namespace art::town
