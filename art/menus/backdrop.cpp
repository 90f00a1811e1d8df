// The backdrop of the carousel and the grids, and the coming-soon card.
#include "menus/cards.h"
#include "props/buildings.h"
#include "props/landscape.h"
#include "props/materials.h"
#include "props/plants.h"
#include "props/sky.h"
#include "props/street.h"

namespace art {
namespace {

// Painted from back to front, each thing over the earlier ones, so the order of the calls matters.
// Sky and countryside get the same height, 230, and should change together.
void menuLandscape(Canvas& c) {
  sky(c, 230);
  cloud(c, {1050, 690});
  for (Point foot : Points{{150, 660}, {560, 690}, {830, 630}, {-40, 500}}) cloud(c, foot, 0.8);
  distantTown(c, {kScreen.x, 240, kScreen.w, 220}, 2);
  towerCrane(c, {-50, 240}, 0.72, lighter(kOrange, 0.2));
  countryside(c, 230);
  road(c, {kScreen.x, 40, kScreen.w, 84});
  for (int x : {-60, 1090}) appleTree(c, {x, 140}, 0.85);
  for (int x : {60, 970}) floweringBush(c, {x, 136}, 0.65);
  flowerBed(c, {kScreen.x, 2, kScreen.w, 8}, 22, 1, 0.6);
}

void unbuiltSite(Canvas& c) {
  fairWeather(c, 300);
  distantTown(c, {kScreen.x, 300, kScreen.w, 210}, 8);
  towerCrane(c, {30, 290}, 1.15, kOrange);
  countryside(c, 300);
  sandGround(c, groundBelow(250, 16));
  heap(c, {880, 150}, 330, 130);
  brickPile(c, {130, 150}, 3, 1.5);
  barrier(c, {512, 70}, 2);
  // The cones stand 252 to either side of the barrier's middle at 512.
  for (int x : {260, 764}) cone(c, {x, 60}, 1.6);
}

void comingSoon(Canvas& c) {
  // The board reaches from -10 to 110 in height. The cut is made about the origin, so the picture
  // comes out more than 220 high, with clear space below the board.
  c.shaded(rect(around({0, 50}, 470, 120), 26), kYellow, 5);
  c.text("Coming soon", {0, 56}, 62, kWhite, 5, outlineOf(kYellow));
}

void addPictures(Pack& pack) {
  pack.screen("LVL_BG.png", menuLandscape);
  // In spite of the name this is a thin blue tint.
  pack.screen("LVL_BlackBG.png", [](Canvas& c) { c.fill(rect(kScreen), alpha(0x2a8fe0, 0.16)); });
  addCard(pack, 7, unbuiltSite);
  pack.cut("Lvl_ComingTxt.png", {}, comingSoon);
}

// Its constructor enlists the pictures as the program starts; nothing here calls addPictures
// directly.
const Recipe recipe{"menus", addPictures};

}  // namespace
}  // namespace art
