#include "scenes/house/steps.h"
#include "scenes/shared/groundwork.h"

namespace lf::house {

// The loader lifts three trees into a tipper that has backed in from the right.
void clearTrees(Site& site) {
  auto* tree3 = site.add("HBV_Tree3.png", {791, 522});
  site.add("HBV_stone.png", {766, 293});
  auto* tree1 = site.add("HBV_Tree1.png", {923, 394});
  auto* tree2 = site.add("HBV_Tree2.png", {580, 450});
  auto* loader = site.driveIn({.scale = 0.8, .from = {-259, 139}, .to = {441, 139}, .arrival = kIdles});
  auto* tipper = site.driveIn({.vehicle = Tipper,
                               .scale = 0.75,
                               .animation = "Run_Back",
                               .from = {1827, 0},
                               .to = {927, 0},
                               .sounds = false,
                               .fades = false,
                               .arrival = kIdles,
                               .hints = false});

  const auto lift = [=](int number, Sprite* tree) {
    return sequence({
        playAnimation(numbered("Tree_%d_Eject", number)),
        sequence(delay(0.2), on(tree, hide()), sound("Wood Roof.wav")),
        sequence(delay(1.3), showCargo(tipper, {numbered("Tree_%d", number)}), sound("Tree load.wav")),
        on(tipper, playAnimation("Fill_Bucket"), queueLoop("Idle")),
        delay(0.5),
    });
  };
  const Action shift = moveBy({-180, 0}, 0.5);
  site.onTap(loader, {
                         lift(1, tree1),
                         lift(2, tree3),
                         together(shift, on(tipper, shift)),
                         lift(3, tree2),
                         meanwhile(tipper, loopAnimation("Run_Front"), moveBy({1100, 0}, 3), hide()),
                         site.driveOff({.by = {1100, 0}}),
                     });
}

// The breaker hammers the rock twice; the second blow splits it.
void breakRock(Site& site) {
  auto* rock = site.add("HBV_stone.png", {608, 204}, Start::Hidden);
  auto* brokenRock = site.add("HBV_stone2.png", {608, 204}, Start::Hidden);
  auto* breaker = site.driveIn({.from = {-460, 149}, .to = {240, 149}, .arrival = kKeepsRunning});
  rock->run(delay(0.1), show());

  site.onTap(breaker,
             {
                 hammerRock(site, rock, {598, 195}, sequence(hide(), reveal(brokenRock))),
                 sequence(celebrate(&site), voiceClip()),
                 site.driveOff({.wait = 0.5, .by = {1200, 0}, .voice = Voice::None, .celebrates = false}),
             });
}

void digHole(Site& site) {
  auto* hole = site.find("HV_Hall1.png");
  auto* excavator = site.driveIn({.from = {-519, 201}, .to = {381, 201}});
  site.onTap(excavator,
             {digPit(site, {hole, site.find("HV_Hall4.png")}, hole, "HV_Hall2.png", "HV_Hall3.png")});
}

void fillHole(Site& site) {
  auto* tipper = site.driveIn({.mirrored = true,
                               .cargo = {"Truck_Sand"},
                               .animation = "Run_Back",
                               .from = {-559, 62},
                               .to = {341, 62},
                               .arrival = kBrakesInReverse});
  site.onTap(tipper, {tipSand(site, tipper, site.find("HV_HallSand.png"))});
}

void flattenSand(Site& site) {
  auto* bulldozer = site.driveIn({.from = {-503, 238}, .to = {397, 238}});
  site.onTap(bulldozer, {levelSand(site, site.find("HV_HallSand.png"), site.find("HV_SandPush.png"))});
}

// Along the front row from right to left, then along the back row.
void drillPillarHoles(Site& site) {
  constexpr struct {
    Vec2 rig, heap;
  } kSpots[]{{{740, 200}, {1052, 234}}, {{620, 200}, {922, 234}},  {{467, 200}, {771, 234}},
             {{344, 200}, {647, 234}},  {{718, 316}, {1022, 344}}, {{590, 316}, {892, 344}},
             {{467, 316}, {771, 344}},  {{344, 316}, {647, 344}}};

  const auto sandHoles = site.findAll({"HV_SandHall.png"});
  auto* rig = site.driveIn({.animation = "Run_Back", .from = {-423, 210}, .to = kSpots[0].rig});
  std::vector<DrillSpot> spots;
  for (const auto& spot : kSpots) {
    auto* heap = site.add("HV_HallEXtra1.png", spot.heap, spots.empty() ? Start::Shown : Start::Hidden);
    spots.push_back({spot.rig, sandHoles[spots.size()], heap});
  }
  site.onTap(rig, {drillHoles(site, spots)});
}

void drivePillars(Site& site) {
  const auto pillar = [&site](int number, Vec2 driver) {
    return Pile{site.find(numbered("HV_Piller%d.png", number)), number, driver};
  };
  const std::vector<PileColumn> columns{
      {pillar(1, {771, 224}), pillar(5, {768, 331})},
      {pillar(2, {626, 224}), pillar(6, {626, 331})},
      {pillar(3, {487, 224}), pillar(7, {487, 331})},
      {pillar(4, {366, 224}), pillar(8, {366, 331})},
  };
  auto* driver = site.driveIn({.wait = 0.85, .from = {-413, 214}, .to = {771, 224}});
  site.onTap(driver, {drivePiles(site, driver, columns)});
}

// Four boards and six rods jump off the flatbed. The front board is added last, to hide the rods' ends.
void layFormwork(Site& site) {
  auto* truck = deliver(site, {366, 364}, {{"Wood_%d", 4}, {"Rod_%d", 6}});
  const auto board = [&](int number, Vec2 place) {
    return flight(site, truck,
                  formworkBoard(number, site.add(numbered("HV_Wood%d.png", number), place, Start::Hidden)));
  };
  const auto rod = [&](int number, Vec2 place) {
    return flight(site, truck,
                  formworkRod(number, site.add(numbered("HV_Road%d.png", number), place, Start::Hidden)));
  };
  const Action pieces =
      together({board(1, {846, 431}), board(2, {1103, 325}), board(3, {588, 330}), rod(1, {846, 422}),
                rod(2, {843, 327}), rod(3, {993, 345}), rod(4, {838, 345}), rod(5, {708, 345}),
                rod(6, {845, 258}), board(4, {845, 229})});
  site.onTap(truck, {sound("Wood And Metal.mp3"), pieces,
                     site.driveOff({.wait = 0.2, .by = {1400, 0}, .seconds = 2})});
}

void pourConcrete(Site& site) {
  Formwork formwork{.covered = site.findAll(numbered("HV_Road%d.png", 1, 6)),
                    .slab = site.find("HV_Rcc2.png"),
                    .boards = site.findAll(numbered("HV_Wood%d.png", 1, 4))};
  formwork.covered.push_back(site.find("HV_SandPush.png"));

  const Entry backsIn{.mirrored = true,
                      .smokes = false,
                      .behind = formwork.boards.front(),
                      .wait = 0.85,
                      .animation = "Run_Back",
                      .from = {-279, 344},
                      .to = {621, 344},
                      .arrival = kBrakesInReverse};
  auto* mixer = site.driveIn(backsIn);
  auto* chute = driveInChute(site, backsIn);
  site.onTap(mixer, {pourSlab(site, chute, formwork)});
}

}  // namespace lf::house
