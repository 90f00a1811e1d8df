/*
 * Plays the steps that put up the school, from the frame to the paint. A vehicle brings the parts
 * as named cargo slots, and the actions for the tap send them to the building while sprites from
 * the scenery come into view. The names in the cargo have to match those in the throws and
 * flights. In buildWalls the player has work left after the truck is gone.
 */
#include "scenes/shared/building.h"
#include "scenes/school/habits.h"
#include "scenes/school/steps.h"
#include "scenes/shared/rub_tool.h"

namespace lf::school {
namespace {

// Fourteen windows and the door.
Action throwOpenings(Site& site, Skeleton* truck) {
  constexpr int kSilentWindow = 6;
  // Each kind pairs a picture with the slot it leaves. The door is the fourth picture but has a
  // slot of its own, School_Door, which buildWalls loads next to the three window slots.
  const std::vector<Kind> kinds{{"SV_Window1.png", "School_Window_1"},
                                {"SV_Window2.png", "School_Window_2"},
                                {"SV_Window3.png", "School_Window_3"},
                                {"SV_Window4.png", "School_Door"}};
  std::vector<Flight> openings = setKindsInPlace(site, truck, kinds, {164, 274});
  // The constant counts from 1, so this is index 5, the sixth flight. An empty sequence replaces
  // its landing, and this has to happen before flights() turns the list into an action.
  openings[kSilentWindow - 1].landing = sequence();
  return flights(site, truck, openings);
}

}  // namespace

void raiseFrame(Site& site) {
  // The truck carries what frameBeams() names, and throwBeams spreads the beams over x from 116 to
  // 870 and y from 448 to 637.
  auto* truck = deliver(site, {843, 0}, {frameBeams()});
  site.onTap(truck).run({
      throwBeams(site, truck, {822, 209}, {{116, 870}, {448, 637}}, site.find("SV_SSchool.png")),
      site.driveOff(kDrivesOn),
  });
}

void setRoof(Site& site) {
  auto* crane = site.driveIn({.cargo = {"School_Roof"}, .wait = 0.85, .from = {-963, 71}, .to = {37, 71}});
  // The slot name is the same as in the cargo above, so the roof that hangs on the crane is the
  // one that is lowered.
  site.onTap(crane).run({lowerRoof(site, crane, "School_Roof", site.find("SV_SchoolRoof.png"))});
}

// Bricks, trim, windows and door; when the truck has gone, the player plasters the walls.
void buildWalls(Site& site) {
  const Slots bricks{"Brick_%d", 16}, trim{"School_Wood_%d", 5};
  auto* truck = deliver(site, {294, 22}, {bricks, trim, {"School_Window_%d", 3}, "School_Door"});
  // Bricks and trim are thrown at the same area, so a change here moves both.
  const Area facade{{118, 871}, {181, 487}};
  const Thrower brickLoad{.picture = "HV_Brick.png",
                          .count = 16,
                          .from = {333, 266},
                          .slots = {bricks},
                          .to = facade,
                          .turn = quarterTurn()};
  const Action BrickA = thrower(site, truck, brickLoad);
  const Thrower trimLoad{.picture = "SV_TSWood.png",
                         .count = 5,
                         .from = {61, 292},
                         .slots = {trim},
                         .to = facade,
                         .turn = quarterTurn()};
  const Action TSWoodV = thrower(site, truck, trimLoad);
  const Action openings = throwOpenings(site, truck);
  // The tool waits at x = -514, out of view on the left. The plaster goes over SV_SchoolU.png,
  // which comes into view earlier in the same run.
  const Coat plaster{.tool = site.add("SV_Tool2.png", {-514, 162}),
                     .area = addHitBox(&site, {482, 369}, 10),
                     .coat = site.find("SV_SchoolU2.png"),
                     .covered = site.find("SV_SchoolU.png")};
  // The step goes on after the truck, so it leaves by site.departure without a voice, and
  // offerCoat comes last.
  site.onTap(truck).run({
      site.after(0.5, sound("Door Wood Metal.mp3")),
      appear(site.findAll({"SV_SchoolB.png", "SV_SchoolU.png"}), 0.8, 2.6),
      appear(site.find("SV_SchoolWood.png"), 2.8, 0.3),
      BrickA,
      TSWoodV,
      openings,
      site.departure({.wait = 0.8, .by = {1400, 0}, .voice = Voice::None}),
      offerCoat(site, plaster),
  });
}

// The roller leaves the truck, runs along each storey and goes back.
void paintWalls(Site& site) {
  constexpr Vec2 kOnTruck{353, 289};
  auto* truck = deliver(site, {294, 22}, {{"Paint_%d", 4}});
  auto* handTool = site.add("SV_ColorTool.png", kOnTruck, Start::Hidden);

  // The roller runs to the right along the upper storey, is mirrored and comes back along the
  // lower one. The four moves take 4 s; the paint waits 1 s, while the roller travels to the wall,
  // and then takes 3 s, so both finish together.
  const Action strokes = sequence(moveTo({273, 429}, 1), moveTo({953, 426}, 1), flipX(true),
                                  moveTo({737, 253}, 1), moveTo({23, 247}, 1));
  // Paint_2 is hidden just before the hand tool shows up at kOnTruck and comes back once the tool
  // has returned there, so the roller is not seen twice.
  site.onTap(truck).run({
      hideCargo(truck, {"Paint_2"}),
      appear(site.find("SV_SchoolU3.png"), 1, 3),
      on(handTool, show(), strokes, moveTo(kOnTruck, 0.5), hide()),
      showCargo(truck, {"Paint_2"}),
      delay(0.3),
      site.driveOff(reversesOut(0.2)),
  });
}

}  // namespace lf::school
