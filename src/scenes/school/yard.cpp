/*
 * Finishes the school's yard with a back wall, a path with plants, benches and a front wall with a
 * gate. Each step has a truck deliver named slots, prepares the flights of the pieces, and then
 * sets the script that a tap on the truck starts. Pieces either scatter into an area while a
 * picture of the finished work fades in, or land exactly on sprites that the scenery table has
 * placed hidden. The slots that are delivered and those that are thrown must agree, since each
 * piece seems to come out of the load.
 */
#include "scenes/school/habits.h"
#include "scenes/school/steps.h"
#include "scenes/shared/building.h"

namespace lf::school {
namespace {

// The truck brings one brick more than it throws.
Slots loadedBricks() { return {"Garden_Part_%d", 4, 14}; }

// Throws slots 4 to 13, ten bricks in all, so slot 14 of the load stays on the truck.
Action throwBricks(Site& site, Skeleton* truck, Area from, Area to) {
  const Thrower load{.picture = "SV_BWallBrick.png",
                     .count = 10,
                     .from = from,
                     .slots = {{"Garden_Part_%d", 4, 13}},
                     .to = to,
                     .turn = quarterTurn()};
  return thrower(site, truck, load);
}

// Five kinds of plant, a pair of each.
Action throwPlants(Site& site, Skeleton* truck) {
  // Each slot named here has to be part of the load that layPath orders. With two sprites to a
  // kind, the ten flights start from 0 to 1.8 s.
  const std::vector<Kind> kinds{{"SV_Pot2.png", "Tree_Plant_5"},
                                {"SV_Pot1.png", "Tree_Plant_6"},
                                {"SV_Pot5.png", "Tree"},
                                {"SV_Pot4.png", "Tree_Plant_2"},
                                {"SV_Pot3.png", "Tree_Plant_1"}};
  return flights(site, truck, setKindsInPlace(site, truck, kinds, {776, 226}));
}

}  // namespace

// A patch of grass turns the plot into lawn; then the wall goes up behind the school.
void buildBackWall(Site& site) {
  auto* truck = deliver(site, {294, 22}, {loadedBricks(), "Garden_Part_21"});
  // Both throws are prepared before the tap, because their pieces join the site as soon as the
  // actions are made.
  const Action grassPiece = tossTurf(site, truck, "Garden_Part_21", {254, 304}, {-34, 327});
  const Action BckWall = throwBricks(site, truck, {128, 308}, {{-13, 987}, {430, 460}});
  site.onTap(truck).run({
      grassPiece,
      on(site.find("GrassRollA18.png"), fadeOut(0.5)),
      site.after(0.5, sound("Rock Brick.mp3")),
      appear(site.find("SV_BckWall.png"), 0.8, 1.5),
      BckWall,
      site.driveOff(kDrivesOn),
  });
}

// Twelve tiles for the path, then the potted plants.
void layPath(Site& site) {
  // One value serves both the delivery and the throwing, so the twelve tiles on the truck are the
  // twelve that fly.
  const Slots tiles{"Stile_%d", 12};
  // Besides the tiles, the load shows "Tree" and plants 1, 2, 5 and 6, the five slots that
  // throwPlants empties.
  auto* truck = deliver(site, {880, -10}, {tiles, "Tree", {"Tree_Plant_%d", 2}, {"Tree_Plant_%d", 5, 6}});
  // Made before the tiles' action, so the plants' pieces join the site first although they fly
  // last.
  const Action plants = throwPlants(site, truck);
  const Thrower RoadTile{.picture = "SV_RoadTile%d.png",
                         .count = 12,
                         .from = {776, 226},
                         .slots = {tiles},
                         .to = {{450, 622}, {5, 208}},
                         .turn = quarterTurn()};
  site.onTap(truck).run({
      site.after(0.5, sound("Door Wood Metal.mp3")),
      appear(site.find("SV_Road2.png"), 0.8, 2),
      thrower(site, truck, RoadTile),
      plants,
      site.driveOff(kDrivesOn),
  });
}

// Each bench stays on the truck until its copy has landed.
void setBenches(Site& site) {
  auto* truck = deliver(site, {880, -10}, {{"Bench_%d", 6}});
  std::vector<Flight> benches;
  int number = 0;
  for (Sprite* placed : site.findAll({"SV_Bench.png"})) {
    // The number goes up first, so that it starts at 1 and also fits the slot's name on the next
    // line. The six benches start at 0.2 to 1.2 s and fly for 0.5 s; the last lands at 1.7 s,
    // before the truck leaves at 2 s.
    Flight bench = setInPlace(placed, Area{{698, 940}, 221}.pick(), 0.2f * static_cast<float>(++number));
    bench.landing = sequence(bench.landing, hideCargo(truck, {numbered("Bench_%d", number)}));
    benches.push_back(bench);
  }
  site.onTap(truck).run({
      together(flights(site, truck, benches), site.driveOff({.wait = 2, .by = {1400, 0}})),
  });
}

// The front wall and its gate, which stand in front of the truck. Then the bell rings.
void buildGate(Site& site) {
  // Kept as values because the delivery and the throws below must name the same slots.
  const Slots blocks{"Gate_Wall_%d", 6}, bars{"Gate_%d", 6};
  auto* truck = deliver(site, {294, 22}, {loadedBricks(), blocks, bars});
  const Area frontEdge{{118, 871}, 12};
  const Action BrickA2 = throwBricks(site, truck, {139, 318}, frontEdge);
  // The pieces of wall and gate each have a picture of their own, so they are added one by one,
  // hidden at their place on the truck, and thrown as ready sprites.
  std::vector<Sprite*> gateWallPieces, gateRods;
  for (int number = 1; number <= 6; ++number) {
    gateWallPieces.push_back(site.add(numbered("SV_GateWall%d.png", number), {171, 258}, Start::Hidden));
    gateRods.push_back(site.add(numbered("SV_GateS%d.png", number), {327, 267}, Start::Hidden));
  }
  const Action GateBrickA =
      throwPieces(truck, gateWallPieces, {.slots = {blocks}, .to = frontEdge, .turn = quarterTurn()});
  const Action GateRod =
      throwPieces(truck, gateRods, {.slots = {bars}, .to = frontEdge, .turn = quarterTurn()});

  // These pictures have no row in the scenery table: this is the last step, and no later one has
  // to show them again.
  std::vector<Sprite*> frontWallLayers, frontGateLayers;
  for (int half : {1, 2}) {
    frontWallLayers.push_back(site.add(numbered("SV_FrntWall%d.png", half), {512, 128}, Start::Clear));
    frontGateLayers.push_back(site.add(numbered("SV_FrntGate%d.png", half), {512, 128}, Start::Clear));
  }
  // The fades do not hold up the script. The wall fades in from 0.8 to 4.3 s and the gate from 3.8
  // to 4.8 s, while the pieces fly. Departure and hand-over are separate here, so that the bell
  // can ring for 2.5 s before the step ends.
  site.onTap(truck).run({
      site.after(0.5, sound("Door Wood Metal.mp3")),
      appear(frontWallLayers, 0.8, 3.5),
      appear(frontGateLayers, 3.8, 1),
      sequence(BrickA2, delay(0.2), GateBrickA, delay(0.2), GateRod),
      site.departure(kDrivesOn),
      underSound("SV_SchoolBellRingingSFX.mp3", delay(2.5)),
      site.handOver(),
  });
}

}  // namespace lf::school
