// The school on the carousel, and its eighteen steps on the grid.
#include "props/cards.h"
#include "props/landscape.h"
#include "sites/house/pieces.h"
#include "sites/house/plot.h"
#include "sites/park/park.h"
#include "sites/school/building.h"
#include "sites/school/plot.h"
#include "sites/school/yard.h"
#include "vehicles/standing.h"

namespace art::school {
namespace {

constexpr int kWorld = 4;

Drawing placed(Drawing drawing, Point origin, double scale = 1) {
  // Drawing, origin and scale are copied, so the result can outlive the temporaries it was made
  // from.
  return [=](Canvas& c) { c.place(drawing, origin, scale); };
}

// A thing at a place left of the path, and its mirror image to the right.
Drawing eitherSide(Drawing thing, Point left) {
  return [=](Canvas& c) {
    c.place(thing, left);
    // The mirror holds until the lambda ends, so the same coordinates now land on the other side:
    // a thing at 343 appears at 2 * 493 - 343 = 643.
    const auto right = c.mirror(kSchoolCentre.x);
    c.place(thing, left);
  };
}

Drawing plant(int kind) {
  return [=](Canvas& c) { pottedPlant(c, kind); };
}

// The order is what stands in front of what. The slab's top, dropped by 100, spans 184 to 294, so
// the walls' foot at 237 rests on it. The openings cover the holes that the walls leave, and the
// roof covers the upper edge of the walls.
Drawing walled(Drawing walls) { return layered({placed(slab, kDrop), walls, trim, openings, roof}); }

void front(Canvas& c) {
  for (int half : {1, 2}) {
    frontWall(c, half);
    gateLeaf(c, half);
  }
}

Drawing withPath() {
  return layered({park::meadow, backWall, walled(paintedWalls), path, eitherSide(plant(2), {343, 220}),
                  eitherSide(plant(1), {186, 189}), eitherSide(plant(5), {-29, 506})});
}

Drawing finishedSite() {
  // The front wall and gate come last because they stand nearer than the yard and hide part of it.
  return layered({withPath(), eitherSide(yardBench, {36, 355}), eitherSide(yardBench, {-23, 285}), front});
}

// The foundation is too long for a button: it is shown on a piece of lawn, as if from higher up.
Drawing fromAbove(Drawing work) {
  return [=](Canvas& c) {
    // Only heights are stretched, and about zero, so the slab's far edge at 394 moves to about
    // 1024. Lawn and work are both drawn under this scale and keep together.
    const auto taller = c.scale(1, 2.6);
    lawn(c, rect(16, 228, 956, 222, 40));
    work(c);
  };
}

Drawing onTheSand(Drawing thing) {
  return [=](Canvas& c) {
    fromAbove(levelSand)(c);
    // The far row is drawn after the near one. These heights are already stretched: 940 / 2.6 is
    // about 361 and 780 / 2.6 is 300, both on the sand. The stretch ended with the call above, so
    // the things keep their own proportions.
    for (int y : {940, 780}) {
      for (int x : {260, 494, 728}) c.place(thing, {x + (y > 800 ? 30 : -30), y}, 3);
    }
  };
}

struct Step {
  int vehicle;
  Drawing work;
};

// The place in this list gives the button its number, so moving a step renumbers those after it.
std::vector<Step> steps() {
  const Drawing turf = [](Canvas& c) { house::turf(c, 800); };
  const Drawing drivenPile = layered({collar, [](Canvas& c) { pile(c, 60); }});
  return {
      {15, layered({placed(deadTree, {190, 70}, 1.3), ruin})},
      {12, layered({placed(deadTree, {110, 100}), ruinRubble})},
      {3, closeUp(layered({house::meadow, turf}), {420, 10, 560, 520})},
      {4, fromAbove(layered({pit, pitEdge}))},
      {16, fromAbove(layered({pit, looseSand, pitEdge}))},
      {6, fromAbove(levelSand)},
      {7, onTheSand(drilledHole)},
      {8, onTheSand(drivenPile)},
      {9, fromAbove(layered({backFormwork, mesh, frontFormwork}))},
      {10, layered({fromAbove(wetConcrete), placed(trowel, {520, 1040}, 3)})},
      {9, layered({placed(slab, kDrop), timberFrame})},
      {11, layered({placed(slab, kDrop), timberFrame, roof})},
      {9, walled(brickWalls)},
      {9, layered({walled(paintedWalls), placed(house::paintBrush, {830, 400}, 3)})},
      {17, closeUp(layered({park::meadow, backWall, walled(paintedWalls)}), {740, 300, 400, 380})},
      {9, closeUp(withPath(), {270, 0, 446, 420})},
      {9, layered({placed(plant(3), {76, -16}), yardBench})},
      {17, closeUp(finishedSite(), {305, -4, 414, 390})},
  };
}

const Recipe recipe{"school", [](Pack& pack) {
                      addCard(pack, kWorld, finishedSite(), {-88, 0, 1162, 768});
                      int number = 0;
                      // The list is a temporary that lives only as long as this loop, so the
                      // vehicle's number is copied into the button's drawing.
                      for (const Step& step : steps())
                        addGridButton(
                            pack, kWorld, ++number,
                            [vehicle = step.vehicle](Canvas& c) { standingVehicle(vehicle)(c); }, step.work);
                    }};

}  // namespace
}  // namespace art::school
