/*
 * Runs the garden steps: lawn and back wall, trees and pots, the pool with its front wall, and the
 * gate. Each step delivers a truck, prepares its throws, and lists them for the tap together with
 * the fades and sounds that go with them. The throws are built while the step is set up, so the
 * sprites they become must be in the site by then, and their slot names must match the delivery.
 */
#include "scenes/house/steps.h"
#include "scenes/shared/building.h"
#include "scenes/shared/unloading.h"

namespace lf::house {
namespace {

Action throwFurniture(Site& site, Skeleton* truck) {
  const auto piece = [&site](float wait, const char* picture, const char* slot, const char* standing) {
    return Flight{.wait = wait,
                  .picture = picture,
                  .from = {296, 251},
                  .slots = {slot},
                  .becomes = site.find(standing),
                  .seconds = 0.5};
  };
  // HV_TChair3.png and HV_TChair4.png are the flying pictures of the table and the umbrella. The
  // umbrella leaves last, at 1.6 seconds, and lands at 2.1.
  const std::vector<Flight> pieces{
      piece(1.0, "HV_TChair1.png", "Chair_1", "HV_Chair1.png"),
      piece(1.2, "HV_TChair2.png", "Chair_2", "HV_Chair2.png"),
      piece(1.4, "HV_TChair3.png", "Table", "HV_Table.png"),
      piece(1.6, "HV_TChair4.png", "Umbrella", "HV_Umbrella.png"),
  };
  return flights(site, truck, pieces);
}

Action throwHousePots(Site& site, Skeleton* truck) {
  // One number selects the flying picture, the slot and the standing pot: for 3 they are
  // HV_THousePot3.png, House_Pot_3 and HV_HousePot3.png.
  const auto pot = [&site](int number, float wait) {
    return Flight{.wait = wait,
                  .picture = numbered("HV_THousePot%d.png", number),
                  .from = {262, 265},
                  .slots = {numbered("House_Pot_%d", number)},
                  .becomes = site.find(numbered("HV_HousePot%d.png", number)),
                  .turn = rotateTo(90, 0.8),
                  .landing = sound("Swip.wav")};
  };
  return flights(site, truck, {pot(1, 0), pot(2, 0.2), pot(3, 0.4), pot(4, 0.6)});
}

}  // namespace

// A patch of grass turns the plot into lawn; then come the bed along the house and the back wall.
void layGarden(Site& site) {
  // Garden part 21 is the turf that tossTurf throws. The first thrower takes parts 1 to 20, so the
  // two do not share a slot.
  auto* truck = deliver(site, {224, 22}, {{"Garden_Part_%d", 21}, {"Back_Wall_%d", 19}});
  const Action grassPatch = tossTurf(site, truck, "Garden_Part_21", {149, 291}, {166, 368});
  const Thrower DownWallA{.picture = "BaseWallPart%d.png",
                          .count = 20,
                          .from = {56, 291},
                          .slots = {{"Garden_Part_%d", 20}},
                          .to = {{496, 1046}, 178},
                          .turn = quarterTurn()};
  const Thrower BckWallA{.picture = "BackWallPart%d.png",
                         .count = 19,
                         .from = {264, 271},
                         .slots = {{"Back_Wall_%d", 19}},
                         .to = {{-91, 474}, 484},
                         .turn = quarterTurn()};
  // The back wall's fade has its own wait inside the delay: 2.3 + 0.8 = 3.1 seconds pass before it
  // begins, and it then takes 1.5.
  site.onTap(truck).run({
      grassPatch,
      on(site.find("V4BG2.png"), fadeOut(0.5)),
      site.after(0.5, sound("Rock Brick.mp3")),
      appear(site.find("HV_HouseDown.png"), 0.8, 1.5),
      site.after(2.3, appear(site.find("HV_BackWall.png"), 0.8, 1.5)),
      thrower(site, truck, DownWallA),
      site.after(0.1, sound("Rock.mp3")),
      thrower(site, truck, BckWallA),
      site.driveOff(kDrivesOn),
  });
}

// Two trees and three pots, of which the truck shows three.
void plantTrees(Site& site) {
  auto* truck = deliver(site, {294, 22}, {{"Tree_Plant_%d", 3}});
  constexpr Vec2 kTrees{141, 319}, kPots{247, 288};
  // The waits, not the order of the rows, set the take-offs: the second tree leaves at 0.2
  // seconds, before the first pot at 0.4. Rows with empty slots are the tree and the pot that the
  // truck does not show.
  const std::vector<Flight> plants{
      {0.0, "UBckTree.png", kTrees, {}, site.find("HV_BckTree1.png")},
      {0.4, "HV_UFPot.png", kPots, {}, site.find("HV_FPot1.png")},
      {0.2, "UBckTree.png", kTrees, {"Tree_Plant_3"}, site.find("HV_BckTree2.png")},
      {0.6, "HV_UFPot.png", kPots, {"Tree_Plant_2"}, site.find("HV_FPot2.png")},
      {0.8, "HV_Pot.png", kPots, {"Tree_Plant_1"}, site.find("HV_HousePot.png")},
  };
  site.onTap(truck).run({
      site.after(1.1, sound("Tree Place.wav")),
      flights(site, truck, plants),
      site.driveOff(kDrivesOn),
  });
}

// The pool, its furniture and then the front wall.
void buildPool(Site& site) {
  const Slots tiles{"Swim_Pool_%d", 16}, blocks{"Back_Wall_%d", 19}, posts{"Piller_%d", 3};
  auto* truck = deliver(site, {374, 2}, {tiles, {"Chair_%d", 2}, "Table", "Umbrella", blocks, posts});
  const Thrower poolLoad{.picture = "HV_SwimPoolPart%d.png",
                         .count = 16,
                         .from = {184, 271},
                         .slots = {tiles},
                         .to = {{-91, 253}, 233},
                         .turn = quarterTurn()};
  const Action SwimPoolA = thrower(site, truck, poolLoad);
  const Action furniture = throwFurniture(site, truck);
  // The 22 pieces come from two groups of slots, 19 blocks and 3 posts, so the count must change
  // with either.
  const Thrower wallLoad{.picture = "HV_FrntWallPart%d.png",
                         .count = 22,
                         .from = {430, 269},
                         .slots = {blocks, posts},
                         .to = {{-97, 1136}, 234}};
  const Action FrontWallA = thrower(site, truck, wallLoad);
  // Sprites added later cover earlier ones, as with the front board in layFormwork, so moving this
  // line can change what the wall hides. The result is kept because the wall fades in below.
  const auto wall = site.add(frontWall());
  site.onTap(truck).run({
      site.after(1, sound("Sweeming Pool.mp3")),
      appear(site.find("HV_Pool.png"), 0.8, 1.5),
      SwimPoolA,
      furniture,
      appear(wall, 0.8, 1.7),
      FrontWallA,
      site.driveOff(kDrivesOn),
  });
}

// Four pots for the house, then the two leaves of the gate.
void hangGate(Site& site) {
  // Used for both the delivery and the gate's thrower, whose count of 12 has to match.
  const Slots bars{"Gate_%d", 12};
  auto* truck = deliver(site, {374, 2}, {bars, {"House_Pot_%d", 4}});
  const Action pots = throwHousePots(site, truck);
  const Thrower gateLoad{.picture = "HV_GatePart%d.png",
                         .count = 12,
                         .from = {410, 292},
                         .slots = {bars},
                         .to = {{588, 837}, 62}};
  const Action GateA = thrower(site, truck, gateLoad);
  // The wall was built in buildPool, so here it is added without a fade.
  site.add(frontWall());
  // The metal sound and the gate's fade both wait 0.8 seconds and last 1.7, so they should be
  // changed together.
  site.onTap(truck).run({
      pots,
      site.after(0.8, underLoop("Metal hit.wav", delay(1.7))),
      appear(site.findAll({"HV_Gate.png"}), 0.8, 1.7),
      GateA,
      site.driveOff(kDrivesOn),
  });
}

}  // namespace lf::house
