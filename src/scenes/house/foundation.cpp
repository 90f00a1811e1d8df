/*
 * Runs the ground work of the house: drilling the holes, driving the pillars, laying the formwork
 * and pouring the slab. Each step lays out its spots or pieces, brings in its vehicle and hangs
 * the work on a tap. pourConcrete finds the boards and rods by the same picture names that
 * layFormwork gives them.
 */
#include "scenes/shared/foundation.h"
#include "scenes/house/steps.h"

namespace lf::house {

// Along the front row from right to left, then along the back row.
void drillPillarHoles(Site& site) {
  constexpr struct {
    Vec2 rig, heap;
  } kSpots[]{{{740, 200}, {1052, 234}}, {{620, 200}, {922, 234}},  {{467, 200}, {771, 234}},
             {{344, 200}, {647, 234}},  {{718, 316}, {1022, 344}}, {{590, 316}, {892, 344}},
             {{467, 316}, {771, 344}},  {{344, 316}, {647, 344}}};

  // Has to hold at least eight sprites, one for each spot, in the order of kSpots.
  const auto sandHoles = site.findAll({"HV_SandHall.png"});
  auto* rig = site.driveIn({.animation = "Run_Back", .from = {-423, 210}, .to = kSpots[0].rig});
  std::vector<DrillSpot> spots;
  for (const auto& spot : kSpots) {
    // The list is empty only on the first pass, so the first heap alone starts Shown.
    auto* heap = site.add("HV_HallEXtra1.png", spot.heap, spots.empty() ? Start::Shown : Start::Hidden);
    // The size is read before the push, so the first spot takes hole 0 and the last takes hole 7.
    spots.push_back({spot.rig, sandHoles[spots.size()], heap});
  }
  site.onTap(rig).run({drillHoles(site, spots)});
}

void drivePillars(Site& site) {
  const auto pillar = [&site](int number, Vec2 driver) {
    return Pile{site.find(numbered("HV_Piller%d.png", number)), number, driver};
  };
  // Columns run from right to left, and each pairs front pillar n with back pillar n + 4. The
  // driver's entry ends at 771, 224, the place of pillar 1, so the two must be changed together.
  const std::vector<PileColumn> columns{
      {pillar(1, {771, 224}), pillar(5, {768, 331})},
      {pillar(2, {626, 224}), pillar(6, {626, 331})},
      {pillar(3, {487, 224}), pillar(7, {487, 331})},
      {pillar(4, {366, 224}), pillar(8, {366, 331})},
  };
  auto* driver = site.driveIn({.wait = 0.85, .from = {-413, 214}, .to = {771, 224}});
  site.onTap(driver).run({drivePiles(site, driver, columns)});
}

// Four boards and six rods jump off the flatbed. The front board is added last, to hide the rods' ends.
void layFormwork(Site& site) {
  auto* truck = deliver(site, {366, 364}, {{"Wood_%d", 4}, {"Rod_%d", 6}});
  // Adds the sprite, hidden, as soon as it is called, which is when the step is set up and not
  // when the piece flies.
  const auto laid = [&site](const char* pattern, int number, Vec2 place) {
    return site.add(numbered(pattern, number), place, Start::Hidden);
  };
  const auto board = [&](int number, Vec2 place) {
    return flight(site, truck, formworkBoard(number, laid("HV_Wood%d.png", number, place)));
  };
  const auto rod = [&](int number, Vec2 place) {
    return flight(site, truck, formworkRod(number, laid("HV_Road%d.png", number, place)));
  };
  // A braced list is evaluated from left to right, which is what guarantees that board 4 is added
  // last.
  const Action pieces =
      together({board(1, {846, 431}), board(2, {1103, 325}), board(3, {588, 330}), rod(1, {846, 422}),
                rod(2, {843, 327}), rod(3, {993, 345}), rod(4, {838, 345}), rod(5, {708, 345}),
                rod(6, {845, 258}), board(4, {845, 229})});
  site.onTap(truck).run({sound("Wood And Metal.mp3"), pieces, site.driveOff(kHurriesOn)});
}

void pourConcrete(Site& site) {
  Formwork formwork{.covered = site.findAll(numbered("HV_Road%d.png", 1, 6)),
                    .slab = site.find("HV_Rcc2.png"),
                    .boards = site.findAll(numbered("HV_Wood%d.png", 1, 4))};
  formwork.covered.push_back(site.find("HV_SandPush.png"));

  const Entry backsIn = mixerBacksTo({621, 344}, formwork.boards.front());
  auto* mixer = site.driveIn(backsIn);
  // The chute gets the mixer's own entry, so a change to the way in reaches both.
  auto* chute = driveInChute(site, backsIn);
  site.onTap(mixer).run({pourSlab(site, chute, formwork)});
}

}  // namespace lf::house
