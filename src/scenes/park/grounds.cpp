/*
 * Plays the steps that lay the path and the lawn and furnish the back of the park. Each function
 * finds sprites that the scenery table has placed, rolls a vehicle in and gives the site the
 * actions for the tap on it. What a step adds is mostly in place from its start, hidden or clear,
 * and the actions bring it into view while loose pieces fly off the truck. The table takes over
 * the end state, so a change to the last picture or opacity here needs the same change there.
 */
#include "scenes/park/habits.h"
#include "scenes/park/steps.h"

namespace lf::park {
namespace {

// The three pictures lie on one spot. tipPathSand brings them up and rollPath fades them out
// again, so both have to work on the same set.
std::vector<Sprite*> sandPiles(const Site& site) { return site.findAll(numbered("PV_Send%d.png", 1, 3)); }

// A short hop from the load to the back of the park.
Flight hop(float wait, std::string picture, Vec2 from, std::string slot, Node* standing, float height = 200) {
  // The sprite passed as standing is a hidden one from the scenery table, which takes over from
  // the flying picture. Callers space the waits 0.2 s apart while a hop lasts 0.5 s, so one piece
  // is still in the air when the next sets off.
  return {.wait = wait,
          .picture = std::move(picture),
          .from = from,
          .slots = {std::move(slot)},
          .becomes = standing,
          .height = height,
          .seconds = 0.5,
          .landing = sound("Swip.wav")};
}

}  // namespace

// The excavator digs the bed of the path in three stretches, backing away from each.
void digPath(Site& site) {
  auto* roadDrill = site.find("PV_RoadDrillA1.png");
  auto* excavator = rollIn(site, {.from = {-153, 207}});

  const auto dig = [roadDrill](Action result) {
    return sequence(playAnimation("Tap"), queueLoop("Run_Back"), delay(1.5),
                    on(roadDrill, std::move(result)));
  };
  // rollIn stops the excavator at (647, 207), and the two moves take it on to the left. The last
  // picture, PV_RoadDrillA3.png, is the one the table shows from step 5 on.
  const Action stretches = sequence({
      dig(show()),
      sequence(delay(0.5), moveTo({202, 159}, 1.5)),
      dig(changePicture("PV_RoadDrillA2.png")),
      sequence(delay(0.5), moveTo({-1, 15}, 1.5)),
      dig(changePicture("PV_RoadDrillA3.png")),
  });
  // No animation is passed for the exit, because the last dig has left Run_Back looping.
  site.onTap(excavator).run({underLoop("Swip.wav", stretches), site.driveOff(backsOut(0.5, nullptr))});
}

// The tipper pours as it pulls away along the path.
void tipPathSand(Site& site) {
  auto* tipper = backInWithSand(site, {-147, 167});
  site.onTap(tipper).run({
      sequence(playAnimation("Sand_Eject"), queueLoop("Run_Back")),
      appear(sandPiles(site), 0, 1.5),
      underLoop("Sand Fall.wav", sequence(delay(0.25), moveTo({279, 109}, 0.4), moveTo({139, 0}, 0.4))),
      hideCargo(tipper, {"Truck_Sand"}),
      site.driveOff({.by = {-900, 0}, .seconds = 2}),
  });
}

void pavePath(Site& site) {
  // The same slots serve as cargo and as the source of the throw, so the 20 bricks seen on the
  // truck are the 20 that fly.
  const Slots bricks{"Road_Brick_%d", 20};
  auto* truck = rollIn(site, {.cargo = {bricks}, .from = {-647, 169}});
  const Thrower stoneA{.picture = "PV_RoadBrick.png",
                       .count = 20,
                       .from = {106, 407},
                       .slots = {bricks},
                       .to = {{427, 921}, {131, 315}},
                       .height = 300};
  throwBricks(site, truck, stoneA, appear(site.find("PV_Stone1.png"), 0, 3.2),
              {.wait = 0.8, .animation = "Run_Back", .by = {-900, 0}});
}

// Three passes press the sand in between the stones.
void rollPath(Site& site) {
  auto* roller = rollIn(site, {.from = {-647, 169}});
  // A pass goes 400 out and 400 back, so the roller ends where it began, at x = 153. Three passes
  // take 3 x 1.4 = 4.2 s, and the sand has faded after 2.1 s, halfway through.
  const Action passes = repeat(3, moveBy({400, 0}, 0.7), moveBy({-400, 0}, 0.7));
  site.onTap(roller).run({
      loopAnimation("Run_Front"),
      underLoop("Grass Roll.wav", together(passes, fadeAll(sandPiles(site), 0, 2.1))),
      site.driveOff(rollsOn(0, nullptr)),
  });
}

// The lawn is in the background all along: each roll of turf fades away half of the earth that covers it.
void layLawn(Site& site) {
  // Both sprites stay in the table up to step 17, and clearAfter(8) there keeps them clear once
  // this step has faded them.
  const auto earth = site.findAll({"GrassRollA18.png", "PV_BGUp.png"});
  auto* truck = rollIn(site, {.cargo = {{"Grass_Role_%d", 2}}, .from = {-300, 163}});
  auto* turfRoll = site.add("PV_TruckGrass.png", {402, 405}, Start::Hidden);

  // One sprite does for both rolls: it ends hidden, and place() puts it at the start of the second
  // throw before the toss shows it again.
  const Action toss = sequence(show(), jumpTo({14, 270}, 300, 0.8), sound("Floor Flat.wav"), hide());
  site.onTap(truck).run({
      on(turfRoll, hideCargo(truck, {"Grass_Role_1"}), toss),
      fadeAll(earth, 127, 0.5),
      on(turfRoll, place({557, 403}), hideCargo(truck, {"Grass_Role_2"}), toss),
      fadeAll(earth, 0, 0.5),
      site.driveOff(rollsOn()),
  });
}

void buildBackWall(Site& site) {
  const Slots bricks{"Wall_Brick_%d", 24};
  auto* truck = rollIn(site, {.cargo = {bricks}, .from = {-647, 169}});
  // A pair in braces is a range and a single number is fixed: the bricks start at y = 402 with x
  // between -28 and 161, and land between y = 511 and 534.
  const Thrower BrickA{.picture = "PV_WallBrick.png",
                       .count = 24,
                       .from = {{-28, 161}, 402},
                       .slots = {bricks},
                       .to = {{-16, 960}, {511, 534}}};
  throwBricks(site, truck, BrickA, appear(site.find("PV_BackWall.png"), 0, 2.5),
              {.wait = 0.8, .animation = "Run_Back", .by = {1200, 0}});
}

void placeBenchAndLamps(Site& site) {
  // The lamps come in the order of the table, from left to right, as do their starting points on
  // the truck. The table must keep four places, since lights[0] to lights[3] are read without a
  // check.
  const auto lights = site.findAll({"PV_RoadLight.png"});
  auto* truck = rollIn(site, {.cargo = {"Bench", {"Light_%d", 4}}, .from = {-300, 163}});
  const std::vector<Flight> pieces{
      hop(1.0, "PV_Bench.png", {378, 413}, "Bench", site.find("PV_Bench.png"), 260),
      hop(1.2, "PV_RoadLight.png", {476, 420}, "Light_1", lights[0]),
      hop(1.4, "PV_RoadLight.png", {512, 423}, "Light_2", lights[1]),
      hop(1.6, "PV_RoadLight.png", {550, 421}, "Light_3", lights[2]),
      hop(1.8, "PV_RoadLight.png", {587, 419}, "Light_4", lights[3]),
  };
  site.onTap(truck).run({flights(site, truck, pieces), site.driveOff(rollsOn())});
}

void plantTrees(Site& site) {
  // Two trees come first and then the plant, in line with slots 3, 4 and 5. The three indexes
  // below rely on this order and on there being three sprites.
  const auto planted = site.findAll({"PV_TreeN.png", "PV_Plant.png"});
  auto* truck = rollIn(site, {.cargo = {{"Tree_Plant_%d", 3, 5}}, .from = {-300, 163}});
  const std::vector<Flight> plants{
      hop(1.0, "Tree_Plant_3.png", {346, 440}, "Tree_Plant_3", planted[0], 260),
      hop(1.2, "Tree_Plant_4.png", {458, 442}, "Tree_Plant_4", planted[1]),
      hop(1.4, "Tree_Plant_5.png", {540, 401}, "Tree_Plant_5", planted[2]),
  };
  site.onTap(truck).run({flights(site, truck, plants), site.driveOff(rollsOn())});
}

}  // namespace lf::park
