#include "scenes/shared/foundation.h"
#include "scenes/school/steps.h"
#include "scenes/shared/rub_tool.h"

namespace lf::school {
namespace {

constexpr int kPiles = 10;

// Each of the six rods adds a sixth of the mesh, rounded down: it ends at 252.
Action thickenMesh(Sprite* rodMesh) {
  return [rodMesh] { rodMesh->setOpacity(rodMesh->opacity() + 255 / 6); };
}

}  // namespace

// Along the front row from right to left, then along the back row.
void drillPillarHoles(Site& site) {
  constexpr Vec2 kStops[kPiles]{{520, 278}, {377, 270}, {-56, 269}, {-188, 268}, {486, 338},
                                {366, 338}, {226, 339}, {93, 336},  {-34, 334},  {-148, 335}};

  auto* rig = site.driveIn({.animation = "Run_Back", .from = {-423, 210}, .to = kStops[0]});
  std::vector<DrillSpot> spots;
  for (Sprite* sandHole : site.findAll({"SV_SandHall.png"})) {
    auto* drillMark = site.add("SV_HallEXtra1.png", sandHole->position() - Vec2{0, 15}, Start::Hidden);
    spots.push_back({.rig = kStops[spots.size()], .hole = sandHole, .heap = drillMark, .heapStays = false});
  }
  site.onTap(rig).run({drillHoles(site, spots)});
}

// One blow sinks a pile, and a collar takes the place of its hole.
void drivePillars(Site& site) {
  const auto sandHoles = site.findAll({"SV_SandHall.png"});
  const auto pileHoles = site.findAll(numbered("SV_PillerH%d.png", 1, kPiles));
  const auto oneBlow = [&](Skeleton* driver, const Pile& pile) {
    return sequence({
        sequence(playAnimation("Tap_1"), queueLoop("Idle"), sound("Metal hit.wav")),
        delay(driver->duration("Tap_1")),
        sequence(on(sandHoles[pile.number - 1], hide()), reveal(pileHoles[pile.number - 1])),
        on(pile.sprite, changePicture(numbered("SV_Piller%dA1.png", pile.number)), moveBy({0, -55}, 0)),
    });
  };
  const auto pile = [&site](int number, Vec2 driver) {
    return Pile{site.find(numbered("SV_Piller%d.png", number)), number, driver};
  };
  const std::vector<PileColumn> pairs{
      {pile(1, {570, 248}), pile(5, {533, 302})},    {pile(2, {428, 232}), pile(6, {414, 299})},
      {pile(7, {281, 293}), pile(8, {143, 291})},    {pile(3, {-8, 223}), pile(9, {18, 291})},
      {pile(4, {-148, 232}), pile(10, {-102, 298})},
  };
  auto* driver = site.driveIn({.wait = 0.85, .from = {-413, 214}, .to = {570, 248}});
  site.onTap(driver).run({drivePiles(site, driver, pairs, oneBlow)});
}

// Four boards and six rods jump off the flatbed and vanish into the formwork and its mesh.
void layFormwork(Site& site) {
  const auto formworkWood = site.findAll({"SV_Wood1.png", "SV_Wood2.png"});
  auto* rodMesh = site.find("SV_Road.png");
  auto* truck = deliver(site, {366, 364}, {{"Wood_%d", 4}, {"Rod_%d", 6}});

  std::vector<Flight> pieces;
  for (int board = 1; board <= 4; ++board) {
    pieces.push_back(formworkBoard(board, formworkWood[(board - 1) % 2]));
  }
  for (int rod = 1; rod <= 6; ++rod) {
    pieces.push_back(formworkRod(rod, rodMesh));
    pieces.back().landing = thickenMesh(rodMesh);
  }
  site.onTap(truck).run({
      sound("Wood And Metal.mp3"),
      appear(formworkWood, 0, 4.4),
      flights(site, truck, pieces),
      site.driveOff(kHurriesOn),
  });
}

// The mixer fills the formwork; when it has gone, the player smooths the slab.
void pourConcrete(Site& site) {
  const Entry backsIn = mixerBacksTo({351, 344}, site.find("SV_Wood1.png"));
  auto* mixer = site.driveIn(backsIn);
  auto* chute = driveInChute(site, backsIn);
  auto* smoothingTool = site.add("SV_Tool1.png", {-529, 203});

  auto* concrete = site.find("SV_RCC.png");
  Formwork formwork{.covered = {site.find("SV_Road.png")},
                    .slab = concrete,
                    .boards = site.findAll({"SV_Wood1.png", "SV_Wood2.png"}),
                    .hasSides = false};
  for (const char* family : {"SV_PillerH%d.png", "SV_Piller%dA1.png"}) {
    for (Sprite* piece : site.findAll(numbered(family, 1, kPiles))) formwork.covered.push_back(piece);
  }
  auto* slabColour = site.find("SV_RCCColor.png");
  const Coat smoothing{
      .tool = smoothingTool, .area = slabColour, .coat = slabColour, .covered = concrete, .hints = false};
  site.onTap(mixer).run({
      pour(chute, formwork),
      foldAway(formwork),
      pullAway(site, chute),
      offerCoat(site, smoothing),
  });
}

}  // namespace lf::school
