/*
 * Steps that lay the town's foundation: holes, pillars, formwork and concrete. Each adds the
 * `foundation()` table for itself, and the moment at which it does so matters twice: `find` can
 * return the table's pictures only afterwards, and whatever is added later is drawn over them.
 */
#include "scenes/shared/foundation.h"
#include "scenes/town/habits.h"
#include "scenes/town/steps.h"

namespace lf::town {

// Along the front row from right to left, then along the back row.
void drillPillarHoles(Site& site) {
  constexpr Vec2 kStops[]{{536, 251}, {358, 243}, {156, 244}, {-17, 241}, {-178, 241},
                          {522, 311}, {344, 311}, {157, 311}, {2, 311},   {-138, 311}};

  const auto drillHoleSprites = site.add(foundation());
  auto* rig = site.driveIn({.shown = true, .animation = "Run_Back", .from = {-423, 210}, .to = kStops[0]});
  // The number of spots so far is the index of the next stop, so hole 1 gets `kStops[0]`. The
  // table's rows must keep the order of `kStops` and number no more than its ten points.
  std::vector<DrillSpot> spots;
  for (Sprite* hole : drillHoleSprites) {
    auto* heap = site.add("HV_HallEXtra1.png", hole->position() - Vec2{0, 22}, Start::Hidden);
    spots.push_back({kStops[spots.size()], hole, heap});
  }
  site.onTap(rig).run({drillHoles(site, spots)});
}

void drivePillars(Site& site) {
  site.add(foundation());
  const auto pillar = [&site](int number, Vec2 driver) {
    return Pile{site.find(numbered("HV_Piller%d.png", number)), number, driver};
  };
  // Each column pairs a front pillar with the one behind it, n with n + 5. The driver's entry
  // stops at pillar 1's point, so change the two together.
  const std::vector<PileColumn> columns{
      {pillar(1, {564, 251}), pillar(6, {544, 316})},    {pillar(2, {382, 252}), pillar(7, {374, 316})},
      {pillar(3, {187, 245}), pillar(8, {186, 323})},    {pillar(4, {13, 251}), pillar(9, {26, 310})},
      {pillar(5, {-148, 225}), pillar(10, {-107, 315})},
  };
  auto* driver = site.driveIn({.from = {-413, 224}, .to = {564, 251}});
  site.onTap(driver).run({drivePiles(site, driver, columns)});
}

// Four boards and six rods jump down behind the pillars, while the formwork and the grid fade in.
void layFormwork(Site& site) {
  auto* truck = deliverInOrange(site, {366, 364}, {{"Wood_%d", 4}, {"Rod_%d", 6}});
  std::vector<Flight> load;
  // `emplace_back` returns the new piece, whose target is then set, so that `flight` need not take
  // it from `becomes`.
  for (int number = 1; number <= 4; ++number) load.emplace_back(formworkBoard(number, nullptr)).to = kSlab;
  for (int number = 1; number <= 6; ++number) load.emplace_back(formworkRod(number, nullptr)).to = kRodGrid;
  // Adds the flying pieces, so it has to stay ahead of the foundation for the pillars to cover
  // them.
  const Action pieces = flights(site, truck, load);
  site.add(foundation());
  site.onTap(truck).run({
      sound("Wood And Metal.mp3"),
      appear(site.findAll({"V9_Wood1.png", "V9_Wood2.png", "V9_Road.png"}), 0.8, 2.5),
      pieces,
      site.driveOff(kHurriesOn),
  });
}

void pourConcrete(Site& site) {
  const Entry backsIn = mixerBacksTo({421, 344});
  auto* mixer = site.driveIn(backsIn);
  // Added between the two vehicles, so the foundation covers the first mixer and lies under what
  // `driveInChute` adds. Both use the same entry, which keeps them in step.
  site.add(foundation());
  auto* secondMixer = driveInChute(site, backsIn);
  const Formwork formwork{.covered = {site.find("V9_Road.png")},
                          .slab = site.find("V9_Rcc2.png"),
                          .boards = site.findAll({"V9_Wood1.png", "V9_Wood2.png"}),
                          .hasSides = false};
  // The tap is taken by the first mixer, but the pouring is done with the second.
  site.onTap(mixer).run({pourSlab(site, secondMixer, formwork)});
}

}  // namespace lf::town
