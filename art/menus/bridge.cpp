// The bridge's card on the carousel and its buttons on the grid.
#include "menus/cards.h"
#include "props/materials.h"
#include "sites/bridge/dam.h"
#include "sites/bridge/footings.h"
#include "sites/bridge/litter.h"
#include "sites/bridge/span.h"
#include "sites/bridge/valley.h"

namespace art::bridge {
namespace {

constexpr int kWorld = 3;
constexpr Box kPit{-110, 30, 440, 320}, kOverTheRiver{150, 60, 724, 480}, kCrown{330, 170, 364, 290};

void footing(Canvas& c) {
  block(c);
  apron(c);
}

void roadsideRow(Canvas& c) {
  for (Point foot : Points{{168, 701}, {86, 622}, {24, 556}}) c.place(cherryTree, foot + Point{0, 60});
  for (Point foot : Points{{319, 686}, {296, 625}, {266, 541}, {231, 459}})
    c.place(lamp, foot + Point{0, 42});
}

// The crossing as it stands after a step from 7 on.
Drawing after(int step) {
  return [step](Canvas& c) {
    meadow(c);
    if (step >= 14) onBothBanks(c, footpath);
    lining(c);
    if (step >= 18) river(c);
    onBothBanks(c, footing);
    if (step == 8) deckRods(c);
    if (step == 9) deckBoards(c);
    farGirder(c);
    nearGirder(c);
    if (step >= 10) deckSlab(c);
    if (step >= 11) roadBed(c);
    if (step >= 12) asphalt(c);
    if (step >= 13) roadLines(c);
    if (step < 17) return;
    onBothBanks(c, roadsideRow);
    farRailing(c);
    nearRailing(c);
  };
}

void fullBin(Canvas& c) {
  binBack(c);
  c.place(nth(debris, 4), {56, 156});
  c.place(nth(debris, 3), {108, 152});
  binFront(c);
  rock(c, {200, 4}, 96, 66, 5);
}

void grassBank(Canvas& c) {
  meadow(c);
  dryChannel(c);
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
  for (int side : {2, 1}) formworkSide(c, side);
  rodMat(c);
  rodCage(c);
  for (int side : {3, 4}) formworkSide(c, side);
}

Drawing pair(Drawing thing, double apart) {
  return [=](Canvas& c) {
    c.place(thing, {apart, 0}, 0.82);
    thing(c);
  };
}

void openDam(Canvas& c) {
  damView(c);
  waterfall(c, 1);
  outflow(c, 1);
  spray(c, 1);
}

std::vector<Step> steps() {
  return {
      {kRockBreaker, fullBin},
      {kTurfCarrier, closeUp(grassBank, {-128, 0, 350, 300})},
      {kExcavator, closeUp(hole, kPit)},
      {kFlatbed, closeUp(rods, kPit)},
      {kFlatbed, formwork},
      {kMixer, footing},
      {kCrane, closeUp(after(7), kOverTheRiver)},
      {kFlatbed, closeUp(after(8), kCrown)},
      {kFlatbed, closeUp(after(9), kCrown)},
      {kMixer, closeUp(after(10), kOverTheRiver)},
      {kTipper, closeUp(after(11), kCrown)},
      {kRoadRoller, closeUp(after(12), kCrown)},
      {kFlatbed, closeUp(after(13), kCrown)},
      {kOrangeFlatbed, closeUp(after(14), {40, 330, 320, 290})},
      {kFlatbed, pair(lamp, 52)},
      {kOrangeFlatbed, pair(cherryTree, 76)},
      {kCrane, closeUp(after(17), kCrown)},
      {kExcavator, closeUp(openDam, {200, 150, 624, 600})},
  };
}

void addPictures(Pack& pack) {
  addCard(pack, kWorld, after(18));
  addGridButtons(pack, kWorld, steps());
}

const Recipe recipe{"menus", addPictures};

}  // namespace
}  // namespace art::bridge
