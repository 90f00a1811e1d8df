// The bridge's card on the carousel and its buttons on the grid.
#include "menus/cards.h"
#include "menus/ground.h"
#include "props/materials.h"
#include "props/tools.h"
#include "sites/bridge/dam.h"
#include "sites/bridge/footings.h"
#include "sites/bridge/litter.h"
#include "sites/bridge/span.h"
#include "sites/bridge/valley.h"

namespace art::bridge {
namespace {

constexpr int kWorld = 3;
// The view has the shape of the block's top, 450 / 256 = 1.76 against 204 / 116 = 1.76, so the pit
// is not squashed when it is shown there. Both pit steps share it and so show the same spot.
constexpr Box kPit{-110, 50, 450, 256};

void footing(Canvas& c) {
  block(c);
  apron(c);
}

// Both lists run from the highest y down, far to near, so that a nearer tree or lamp is painted
// over the one behind it.
void roadsideRow(Canvas& c) {
  for (Point foot : Points{{168, 701}, {86, 622}, {24, 556}}) c.place(cherryTree, foot + Point{0, 60});
  for (Point foot : Points{{319, 686}, {296, 625}, {266, 541}, {231, 459}})
    c.place(lamp, foot + Point{0, 42});
}

// What has been built of the bridge after a step from 7 on.
void span(Canvas& c, int step) {
  // The footings come first because the girders are painted over them.
  onBothBanks(c, footing);
  // Rods and boards show in their own step alone, hence == here and >= below. Step 9 draws boards
  // without rods; step 13 draws slab, road bed, asphalt and lines but neither of these.
  if (step == 8) deckRods(c);
  if (step == 9) deckBoards(c);
  farGirder(c);
  nearGirder(c);
  if (step >= 10) deckSlab(c);
  if (step >= 11) roadBed(c);
  if (step >= 12) asphalt(c);
  if (step >= 13) roadLines(c);
}

void finishedSite(Canvas& c) {
  meadow(c);
  onBothBanks(c, footpath);
  lining(c);
  river(c);
  span(c, 13);
  onBothBanks(c, roadsideRow);
  farRailing(c);
  nearRailing(c);
}

// The river is let in last of all, but a bridge is easier to recognise over water.
Drawing crossing(int step) {
  return ground::block(layered({meadow, river, nth(span, step)}), {160, 70, 704, 400});
}

// These steps look alike from afar, so what each is built of stands on the far bank.
Drawing crossing(int step, const Drawing& material) {
  // The box runs from y = 92 to 180 and the block's top ends at 116, so the material starts on the
  // far edge and rises above it.
  return layered({crossing(step), fitted(material, {42, 92, 120, 88})});
}

void looseRods(Canvas& c) {
  for (int i = 0; i < 4; ++i) rod(c, {22 * i, 0}, {50 + 22 * i, 84}, 9, kRodColor);
}

void looseBoards(Canvas& c) {
  // The middle board is pushed 12 to the right: the three start at x = 0, 12 and 0, each 20 higher
  // than the last.
  for (int i = 0; i < 3; ++i) plank(c, {i % 2 * 12, 20 * i, 110, 20});
}

void gravel(Canvas& c) { heap(c, {}, 130, 80, kSilver); }

// The debris has to be drawn between the back and the front of the bin to look as if it lies
// inside.
void fullBin(Canvas& c) {
  binBack(c);
  c.place(nth(debris, 4), {56, 156});
  c.place(nth(debris, 3), {108, 152});
  binFront(c);
  rock(c, {200, 4}, 96, 66, 5);
}

void hole(Canvas& c) {
  bareEarth(c);
  footingHole(c, kHoleStages);
}

void rods(Canvas& c) {
  hole(c);
  rodMat(c);
  rodCage(c);
}

void formwork(Canvas& c) {
  // Sides 2 and 1 go behind the rods and sides 3 and 4 in front, so the cage stands within the
  // boards. Drawing all four in one loop would lose that.
  for (int side : {2, 1}) formworkSide(c, side);
  rodMat(c);
  rodCage(c);
  for (int side : {3, 4}) formworkSide(c, side);
}

// The smaller copy is drawn first, so the full-size one overlaps it and it looks farther off.
Drawing pair(const Drawing& thing, double apart) { return layered({placed(thing, {apart, 0}, 0.82), thing}); }

void openDam(Canvas& c) {
  const Drawing running = layered({damView, nth(waterfall, 1), nth(outflow, 1), nth(spray, 1)});
  ground::block(running, {222, 20, 580, 330})(c);
  // Continues the block's picture upwards. The block shows 580 units on 204, a scale of 0.35, and
  // so does this piece with 452 on 160. Its corner also lands where the block would put it: (286 -
  // 222) * 0.35 is about 22 and (296 - 20) * 0.35 about 97. Change one view and the other has to
  // follow.
  c.fit(cropped(running, {286, 296, 452, 400}), {22, 96, 160, 142}, {0.5, 0});
}

// An entry's place in the list is its button's number. The entries from 7 to 13 pass that same
// number to crossing, so an entry put in before them shifts the buttons but not the numbers given
// here.
std::vector<Step> steps() {
  return {
      {kRockBreaker, fullBin},
      {kTurfCarrier, ground::turfed},
      {kExcavator, ground::block(hole, kPit)},
      {kFlatbed, ground::block(rods, kPit)},
      {kFlatbed, formwork},
      {kMixer, footing},
      {kCrane, crossing(7)},
      {kFlatbed, crossing(8, looseRods)},
      {kFlatbed, crossing(9, looseBoards)},
      {kMixer, crossing(10, trowel)},
      {kTipper, crossing(11, gravel)},
      {kRoadRoller, crossing(12)},
      {kFlatbed, crossing(13, placed(paintBrush, {}, 1, 150))},
      {kOrangeFlatbed, ground::block(layered({meadow, footpath}), {30, 400, 260, 148})},
      {kFlatbed, pair(lamp, 52)},
      {kOrangeFlatbed, pair(cherryTree, 76)},
      {kCrane,
       layered({crossing(13), fitted(cropped(nearRailing, {402, 220, 220, 120}), {14, 78, 176, 90})})},
      {kExcavator, openDam},
  };
}

void addPictures(Pack& pack) {
  addCard(pack, kWorld, finishedSite);
  addGridButtons(pack, kWorld, steps());
}

const Recipe recipe{"menus", addPictures};

}  // namespace
}  // namespace art::bridge
