#include "scenes/shared/groundwork.h"
#include "scenes/town/steps.h"

namespace lf::town {

// The excavator backs away as it digs.
void digHole(Site& site) {
  auto* holeSprite = site.find("V9_Hall1.png");
  auto* excavator = site.driveIn({.from = {-519, 226}, .to = {381, 226}});
  site.onTap(excavator, {
                            meanwhile(excavator, delay(0.5), moveBy({-500, 0}, 2.3)),
                            digPit(site, {holeSprite, site.find("V9_Hall4.png")}, holeSprite, "V9_Hall2.png",
                                   "V9_Hall3.png", 2),
                        });
}

void fillHole(Site& site) {
  auto* tipper = site.driveIn({.mirrored = true,
                               .cargo = {"Truck_Sand"},
                               .animation = "Run_Back",
                               .from = {-559, 112},
                               .to = {341, 112},
                               .arrival = kBrakesInReverse});
  site.onTap(tipper, {tipSand(site, tipper, site.find("V9_Sand.png"))});
}

void flattenSand(Site& site) {
  auto* bulldozer = site.driveIn({.from = {-503, 238}, .to = {397, 238}});
  site.onTap(bulldozer, {
                            meanwhile(site.find("V9_Hall4.png"), delay(0.2), fadeOut(6)),
                            levelSand(site, site.find("V9_Sand.png"), site.find("V9_Hall1.png")),
                        });
}

// Along the front row from right to left, then along the back row.
void drillPillarHoles(Site& site) {
  constexpr Vec2 kStops[]{{536, 251}, {358, 243}, {156, 244}, {-17, 241}, {-178, 241},
                          {522, 311}, {344, 311}, {157, 311}, {2, 311},   {-138, 311}};

  const auto drillHoleSprites = site.add(foundation());
  auto* rig = site.driveIn({.shown = true, .animation = "Run_Back", .from = {-423, 210}, .to = kStops[0]});
  std::vector<DrillSpot> spots;
  for (Sprite* hole : drillHoleSprites) {
    auto* heap = site.add("HV_HallEXtra1.png", hole->position() - Vec2{0, 22}, Start::Hidden);
    spots.push_back({kStops[spots.size()], hole, heap});
  }
  site.onTap(rig, {drillHoles(site, spots)});
}

void drivePillars(Site& site) {
  site.add(foundation());
  const auto pillar = [&site](int number, Vec2 driver) {
    return Pile{site.find(numbered("HV_Piller%d.png", number)), number, driver};
  };
  const std::vector<PileColumn> columns{
      {pillar(1, {564, 251}), pillar(6, {544, 316})},    {pillar(2, {382, 252}), pillar(7, {374, 316})},
      {pillar(3, {187, 245}), pillar(8, {186, 323})},    {pillar(4, {13, 251}), pillar(9, {26, 310})},
      {pillar(5, {-148, 225}), pillar(10, {-107, 315})},
  };
  auto* driver = site.driveIn({.from = {-413, 224}, .to = {564, 251}});
  site.onTap(driver, {drivePiles(site, driver, columns)});
}

// Four boards and six rods jump down behind the pillars, while the formwork and the grid fade in.
void layFormwork(Site& site) {
  auto* truck = deliverInOrange(site, {366, 364}, {{"Wood_%d", 4}, {"Rod_%d", 6}});
  std::vector<Flight> load;
  for (int number = 1; number <= 4; ++number) load.emplace_back(formworkBoard(number, nullptr)).to = kSlab;
  for (int number = 1; number <= 6; ++number) load.emplace_back(formworkRod(number, nullptr)).to = kRodGrid;
  const Action pieces = flights(site, truck, load);
  site.add(foundation());
  site.onTap(truck, {
                        sound("Wood And Metal.mp3"),
                        appear(site.findAll({"V9_Wood1.png", "V9_Wood2.png", "V9_Road.png"}), 0.8, 2.5),
                        pieces,
                        site.driveOff({.wait = 0.2, .by = {1400, 0}, .seconds = 2}),
                    });
}

void pourConcrete(Site& site) {
  const Entry backsIn{.mirrored = true,
                      .smokes = false,
                      .wait = 0.85,
                      .animation = "Run_Back",
                      .from = {-479, 344},
                      .to = {421, 344},
                      .arrival = kBrakesInReverse};
  auto* mixer = site.driveIn(backsIn);
  site.add(foundation());
  auto* secondMixer = driveInChute(site, backsIn);
  site.onTap(mixer, {pourSlab(site, secondMixer,
                              {.covered = {site.find("V9_Road.png")},
                               .slab = site.find("V9_Rcc2.png"),
                               .boards = site.findAll({"V9_Wood1.png", "V9_Wood2.png"}),
                               .hasSides = false})});
}

}  // namespace lf::town
