// The title screen.
#include "kit/pack.h"
#include "props/buildings.h"
#include "props/landscape.h"
#include "props/materials.h"
#include "props/plants.h"
#include "props/sky.h"
#include "props/street.h"

namespace art {
namespace {

// Painted from the sky forwards. The far town and the crane must come before the countryside, and
// each shadow before the thing that casts it. sky and countryside are given the same 390 and
// should be changed together.
void titleLandscape(Canvas& c) {
  sky(c, 390);
  weather(c, {.sun = {{-10, 672}},
              .clouds = {{{190, 690}, 0.7}, {{470, 590}, 0.5}, {{1090, 440}, 0.7}},
              .birds = {{{420, 715}}, {{455, 690}, 0.7}}});
  distantTown(c, {40, 400, 560, 190}, 5);
  towerCrane(c, {170, 400}, 0.8, lighter(kOrange, 0.2));
  countryside(c, 390);
  // The fence runs 10 past the screen on either side so that its ends stay out of sight.
  picketFence(c, {kScreen.x - 10, 345, kScreen.w + 20, 52});
  c.shadow({655, 335}, 76);
  cottage(c, {655, 335}, 0.52);
  c.shadow({1060, 318}, 50);
  appleTree(c, {1060, 318}, 0.8);
  const Shape yard =
      blob({{-260, 250}, {80, 296}, {520, 280}, {900, 296}, {1260, 230}, {1200, -90}, {-200, -90}});
  // The same outline moved up by 13 and painted darker leaves a thin rim above the sand that is
  // laid over it.
  c.fill(yard.moved({0, 13}), darker(kSand, 0.07));
  sandGround(c, yard);
  c.shadow({190, 199}, 300, 18);
  c.shadow({480, 62}, 76);
  brickPile(c, {480, 62}, 3, 0.9);
  c.shadow({-60, 46}, 40);
  cone(c, {-60, 46});
}

void lantern(Canvas& c, Point centre, double scale) {
  // While scope lives, drawing is relative to the centre and scaled, so the shapes below are all
  // given about the lantern's own origin.
  const auto scope = c.at(centre, scale);
  c.glow({}, 62, alpha(0xfff6c2, 0.9));
  c.tube(arc({0, 30}, 14, 0, 180), kSteel, 2.5, 1.5);
  c.solid(rect(-21, -24, 42, 46, 14), 0xffe680, 3, outlineOf(kRed));
  c.fill(Path({0, 15}).bend({22, -18}, {-22, -18}, {0, 15}).close().scaled(1.5, 1), kOrange);
  c.fill(ellipse({0, -3}, 3.5, 5.5), kWhite);
  c.solid(polygon({{-24, 19}, {24, 19}, {10, 34}, {-10, 34}}, 4), kRed, 3);
  c.solid(rect(-22, -32, 44, 11, 4), kRed, 3);
}

// Drawn about the point where the game places the texts.
void titleBoard(Canvas& c) {
  // The chains come before the board, which covers their lowest links: link 0 is centred at y =
  // 118 and the frame's top edge is at 114. Each link moves 21 up and 4 inwards, so the chains
  // lean together from x = 190 to 162.
  for (int side : {-1, 1})
    for (int link = 0; link < 8; ++link) {
      const Point at{side * (190 - 4 * link), 118 + 21 * link};
      // Odd links are seen edge on as a short bar and even ones face on as a ring with a hole, as
      // in a real chain.
      if (link % 2)
        c.tube({at - Point{0, 11}, at + Point{0, 11}}, kSilver, 4, 2);
      else
        c.solid(rect(around(at, 20, 30), 10) - rect(around(at, 4, 14), 2), kSilver, 2);
    }
  // The cream panel is 38 smaller in both directions, which leaves a striped band of 19 all round.
  const Shape frame = rect(around({}, 552, 228), 34);
  stripes(c, frame, kYellow, kCharcoal, 24);
  c.stroke(frame, outlineOf(kYellow), 5);
  c.shaded(rect(around({}, 514, 190), 20), kCream);
}

void titleWord(Canvas& c) {
  const Drawing word = [](Canvas& c) {
    // This copy lies 6 lower and is painted first, so it shows below the letters as their
    // thickness. It must have the same words and size as the lettering.
    c.text("Lanternfold", {0, -6}, 90, outlineOf(kOrange), 7, outlineOf(kOrange));
    const Shape letters = lettering("Lanternfold", {}, 90);
    // The stroke goes under the fill. It is 14 wide with its middle on the outline, so 7 of it
    // stays visible outside the letters.
    c.stroke(letters, outlineOf(kOrange), 14);
    c.gradient(letters, kOrange, lighter(kYellow, 0.15));
  };
  // The word is scaled into the box, so the 90 above sets its proportions to the strokes and not
  // its final size.
  c.fit(word, around({0, -30}, 488, 110));
}

void titleEmblem(Canvas& c) {
  lantern(c, {0, 62}, 1.15);
  // Three stars on each side, mirrored by the sign of side, shrink from 21 to 17 to 13 as they get
  // farther from the lantern.
  for (int side : {-1, 1}) {
    c.solid(star({side * 82, 54}, 21, 11, 5, 3), kBlue, 2.5);
    c.solid(star({side * 140, 52}, 17, 9, 5, 3), kGrass, 2.5);
    c.solid(star({side * 190, 50}, 13, 7, 5, 2), kRed, 2.5);
  }
}

void addTitle(Pack& pack) {
  pack.screen("MS_BG.png", titleLandscape);
  pack.cut("MS_Ralling.png", {461, 219}, [](Canvas& c) {
    c.shadow({500, 166}, 84);
    barrier(c, {500, 166});
  });
  pack.cut("MS_Sand.png", {174, 122}, [](Canvas& c) {
    c.shadow({174, 70}, 150);
    // The handle starts at y = 100, inside the heap's outline, and is drawn before it, so the heap
    // hides its lower end.
    c.tube({{250, 100}, {282, 176}}, kWood, 7, 2.5);
    c.tube({{269, 182}, {295, 171}}, kRed, 8, 2.5);
    heap(c, {174, 70}, 280, 92);
  });
  pack.cut("MS_Tree.png", {1031, 109}, [](Canvas& c) {
    c.shadow({1050, 26}, 125);
    roundTree(c, {1078, 34}, 1.15);
    floweringBush(c, {996, 20}, 1.05);
    flowerBed(c, {1060, 10, 80, 14}, 4);
  });
  // titleBoard is drawn about its own centre and has to be moved into the picture. Its seventh
  // link then lies at 186 + 244 = 430, above the height of 420, so the chains run off the top.
  pack.picture("MS_TitleBoard.png", {598, 420}, placed(titleBoard, {281, 186}));
  pack.centred("MS_TitleText1.png", {510, 190}, titleWord);
  pack.cut("MS_TitleText2.png", {}, titleEmblem);
}

const Recipe recipe{"menus", addTitle};

}  // namespace
}  // namespace art
