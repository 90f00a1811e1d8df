#include "scenes/school/steps.h"
#include "scenes/shared/rub_tool.h"

namespace lf::school {
namespace {

// Fourteen windows and the door. The truck shows one slot for each kind, which goes with the last of it.
Action throwOpenings(Site& site, Skeleton* truck) {
  constexpr const char* kSlots[]{"School_Window_1", "School_Window_2", "School_Window_3", "School_Door"};
  constexpr int kSilentWindow = 6;

  std::vector<Flight> openings;
  int kind = 0;
  for (const char* slot : kSlots) {
    for (Sprite* placed : site.findAll({numbered("SV_Window%d.png", ++kind)})) {
      openings.push_back(setInPlace(placed, {164, 274}, 0.2f * static_cast<float>(openings.size())));
    }
    openings.back().landing = sequence(openings.back().landing, hideCargo(truck, {slot}));
  }
  openings[kSilentWindow - 1].landing = sequence();
  return flights(site, truck, openings);
}

}  // namespace

void raiseFrame(Site& site) {
  const Slots beams{"House_Wood_%d", 12};
  auto* truck = deliver(site, {843, 0}, {beams});
  const Action WoodA = thrower(site, truck,
                               {.picture = "HV_HouseWood%d.png",
                                .count = 12,
                                .from = {822, 209},
                                .slots = {beams},
                                .to = {{116, 870}, {448, 637}},
                                .turn = quarterTurn()});
  site.onTap(truck, {
                        site.after(0.9, sound("Wood.wav")),
                        appear(site.find("SV_SSchool.png"), 0.8, 1.7),
                        WoodA,
                        site.driveOff(kDrivesOn),
                    });
}

void setRoof(Site& site) {
  auto* crane = site.driveIn({.cargo = {"School_Roof"}, .wait = 0.85, .from = {-963, 71}, .to = {37, 71}});
  site.onTap(crane, {lowerRoof(site, crane, "School_Roof", site.find("SV_SchoolRoof.png"))});
}

// Bricks, trim, windows and door; when the truck has gone, the player plasters the walls.
void buildWalls(Site& site) {
  const Slots bricks{"Brick_%d", 16}, trim{"School_Wood_%d", 5};
  auto* truck = deliver(site, {294, 22}, {bricks, trim, {"School_Window_%d", 3}, "School_Door"});
  const Area facade{{118, 871}, {181, 487}};
  const Action BrickA = thrower(site, truck,
                                {.picture = "HV_Brick.png",
                                 .count = 16,
                                 .from = {333, 266},
                                 .slots = {bricks},
                                 .to = facade,
                                 .turn = quarterTurn()});
  const Action TSWoodV = thrower(site, truck,
                                 {.picture = "SV_TSWood.png",
                                  .count = 5,
                                  .from = {61, 292},
                                  .slots = {trim},
                                  .to = facade,
                                  .turn = quarterTurn()});
  const Action openings = throwOpenings(site, truck);
  const Action plastering = offerCoat(site, {.tool = site.add("SV_Tool2.png", {-514, 162}),
                                             .area = addLargeHitBox(site, {482, 369}),
                                             .coat = site.find("SV_SchoolU2.png"),
                                             .covered = site.find("SV_SchoolU.png")});
  site.onTap(truck, {
                        site.after(0.5, sound("Door Wood Metal.mp3")),
                        appear(site.findAll({"SV_SchoolB.png", "SV_SchoolU.png"}), 0.8, 2.6),
                        appear(site.find("SV_SchoolWood.png"), 2.8, 0.3),
                        BrickA,
                        TSWoodV,
                        openings,
                        site.departure({.wait = 0.8, .by = {1400, 0}, .voice = Voice::None}),
                        plastering,
                    });
}

// The roller leaves the truck, runs along each storey and goes back.
void paintWalls(Site& site) {
  constexpr Vec2 kOnTruck{353, 289};
  auto* truck = deliver(site, {294, 22}, {{"Paint_%d", 4}});
  auto* handTool = site.add("SV_ColorTool.png", kOnTruck, Start::Hidden);

  const Action strokes = sequence(moveTo({273, 429}, 1), moveTo({953, 426}, 1), flipX(true),
                                  moveTo({737, 253}, 1), moveTo({23, 247}, 1));
  site.onTap(truck, {
                        hideCargo(truck, {"Paint_2"}),
                        appear(site.find("SV_SchoolU3.png"), 1, 3),
                        on(handTool, show(), strokes, moveTo(kOnTruck, 0.5), hide()),
                        showCargo(truck, {"Paint_2"}),
                        delay(0.3),
                        site.driveOff(reversesOut(0.2)),
                    });
}

}  // namespace lf::school
