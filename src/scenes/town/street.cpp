/*
 * Plays the street's steps: a vehicle drives in, the near divider is added and a prepared script
 * runs at the tap. Loaded flatbeds come through deliverByRoad; toss describes the flight of one
 * piece and oneByOne strings such flights together, while the two pouring steps differ only in
 * their load and layer. What is added later is drawn in front, so the order of vehicle and divider
 * matters.
 */
#include "scenes/shared/groundwork.h"
#include "scenes/shared/unloading.h"
#include "scenes/town/steps.h"

namespace lf::town {
namespace {

// Brings a loaded flatbed down the street, at height `y`.
Skeleton* deliverByRoad(Site& site, float y, SlotList cargo) {
  return site.driveIn(
      {.cargo = std::move(cargo), .shown = true, .wait = 0.85, .from = {-564.f, y}, .to = {636.f, y}});
}

// A piece that tumbles from the load to its place. `twin` has no flight of its own and is shown with it.
Flight toss(std::string picture, Vec2 from, Slots slots, Node* placed, Node* twin = nullptr) {
  // Both arms of the choice need one type, so without a twin an empty sequence follows the sound.
  return {.picture = std::move(picture),
          .from = from,
          .slots = {std::move(slots)},
          .becomes = placed,
          .height = 200,
          .turn = rotateBy(-30, 0.8),
          .landing = sequence(sound("Place.mp3"), twin ? reveal(twin) : sequence())};
}

// Each piece takes off as the one before it lands.
Action oneByOne(Site& site, Skeleton* truck, const std::vector<Flight>& pieces) {
  Actions script;
  for (const Flight& piece : pieces) script.push_back(flight(site, truck, piece));
  return sequence(std::move(script));
}

// The tipper backs down the street and pours its load on the way out again.
void pourRoad(Site& site, const char* load, const char* layer) {
  auto* tipper = site.driveIn(rolling(backsInWith(load, {-198, 71}, {702, 71})));
  // Added after the tipper, which drives at height 71 and so passes behind the divider at 52.
  site.add(nearDivider());
  // One pass of the animation times the whole pour. If it took 2 s, the layer would fade in from
  // 0.2 s to 1.8 s, and the load would vanish 0.2 s before the tipper stops. It has to last longer
  // than 0.4 s, or the fade gets no time.
  const float pouring = tipper->duration("Sand_Eject");
  site.onTap(tipper).run({
      loopAnimation("Sand_Eject"),
      meanwhile(site.find(layer), delay(0.2), fadeIn(pouring - 0.4f), hideCargo(tipper, {load})),
      underLoop("Sand Fall.wav", moveTo({-51, 71}, pouring)),
      pauseAndLeave(site),
  });
}

}  // namespace

// Two rows of blocks make the dividers; the third lands on the kerb stones.
void setDividers(Site& site) {
  // The counts are tied to other numbers: 9 to the sprites made for each of the first two rows, 8
  // to the V9_DividerStone.png places in the scenery and to the count of the third throw.
  const Slots rowA{"A%d", 9}, rowB{"B%d", 9}, rowC{"C%d", 8};
  const auto dividerStones = site.findAll({"V9_DividerStone.png"});
  // Here the divider comes before the truck, which drives at -10 and so on the near side of it. It
  // must also be in before the script is built, because that looks up V9_Divider2.png.
  site.add(nearDivider());
  auto* truck = deliverByRoad(site, -10, {rowA, rowB, rowC});

  std::vector<Sprite*> dividerPiecesA, dividerPiecesB;
  for (int i = 0; i < 9; ++i) {
    dividerPiecesA.push_back(site.add("V9_A1.png", {757, 253}, Start::Hidden));
    dividerPiecesB.push_back(site.add("V9_B1.png", {468, 234}, Start::Hidden));
  }
  // Makes the throw for one row out of sprites that exist already; the third row goes through
  // `thrower` instead, which is given a picture and a count.
  const auto strew = [truck](const std::vector<Sprite*>& pieces, const Slots& slots) {
    const Thrower row{.slots = {slots}, .to = {{100, 921}, {205, 292}}, .turn = quarterTurn()};
    return throwPieces(truck, pieces, row);
  };
  // The third row aims at the stones' own positions, so moving a stone in the scenery moves its
  // target too.
  std::vector<Vec2> stonePlaces;
  stonePlaces.reserve(dividerStones.size());
  for (const Sprite* stone : dividerStones) stonePlaces.push_back(stone->position());
  const Action ABrickA = strew(dividerPiecesA, rowA), BBrickA = strew(dividerPiecesB, rowB);
  const Thrower CBrickA{.picture = "V9_C1.png",
                        .count = 8,
                        .from = {472, 268},
                        .slots = {rowC},
                        .targets = stonePlaces,
                        .turn = quarterTurn()};
  site.onTap(truck).run({
      site.after(0.5, sound("Door Wood Metal.mp3")),
      appear(site.findAll({"V9_Divider1.png", "V9_Divider2.png"}), 0.8, 2.6),
      sequence(ABrickA, delay(0.2), BBrickA),
      appear(dividerStones, 0.8, 1.3),
      sequence(delay(0.2), thrower(site, truck, CBrickA)),
      site.driveOff(kDrivesOn),
  });
}

// Each pouring step fades in the layer whose scenery range begins with it: V9_RoadSand.png at 18,
// V9_Road1N.png at 19.
void pourRoadSand(Site& site) { pourRoad(site, "Truck_Sand_3", "V9_RoadSand.png"); }

void pourRoadConcrete(Site& site) { pourRoad(site, "Concrete", "V9_Road1N.png"); }

// One pass, from the left edge out at the right.
void rollRoad(Site& site) {
  auto* roller = site.driveIn(briskly({.animation = "Run_Back", .from = {-886, 75}, .to = {14, 75}}));
  site.add(nearDivider());
  site.onTap(roller).run({
      loopAnimation("Run_Front"),
      rollSurface(site, site.find("V9_Road2N.png"), {900, 75}, {1400, 75}),
  });
}

// The awning, two air conditioners and a board for the pavement, with which the shop window is filled.
void fitOutShop(Site& site) {
  // The index is the picture's number less one. V9_Obj5.png, at index 4, has no slot on the truck
  // and appears as the twin of the board.
  const auto objects = site.findAll(numbered("V9_Obj%d.png", 1, 5));
  auto* truck = deliverByRoad(site, 71, {"Saja", {"AC%d", 2}, "Board"});
  const std::vector<Flight> fittings{
      toss("V9_TObj1.png", {452, 315}, "Saja", objects[0]),
      toss("V9_TObj2.png", {652, 327}, "AC1", objects[1]),
      toss("V9_TObj3.png", {712, 304}, "AC2", objects[2]),
      toss("V9_TObj4.png", {527, 327}, "Board", objects[3], objects[4]),
  };
  site.onTap(truck).run({oneByOne(site, truck, fittings), site.driveOff(kDrivesOn)});
  // This may come after onTap, as it only has to follow the truck's arrival in the drawing order.
  site.add(nearDivider());
}

// Trees, bushes, lamps, pots and barriers.
void furnishStreet(Site& site) {
  constexpr const char *kTree = "V9_Tree2.png", *kBush = "V9_BTree.png", *kLamp = "V9_Lamp.png",
                       *kPot = "V9_Pot.png", *kBarrier = "V9_Cellobstacle.png";
  // The scenery gives 4 trees, 2 bushes, 5 lamps, 2 pots and 2 barriers, just as many as the
  // indexes below use. With a place fewer they would run past the end.
  const auto trees = site.findAll({kTree}), bushes = site.findAll({kBush}), lamps = site.findAll({kLamp}),
             pots = site.findAll({kPot}), barriers = site.findAll({kBarrier});
  auto* truck = deliverByRoad(
      site, 71, {{"Tree%d", 4}, "Back Flower1", {"Lamp%d", 5}, {"Flower%d", 4}, {"Support%d", 4}});
  site.add(nearDivider());
  const std::vector<Flight> treeTosses{
      toss(kTree, {436, 411}, "Tree1", trees[0]),
      toss(kTree, {527, 418}, "Tree2", trees[1]),
      toss(kTree, {597, 421}, "Tree3", trees[2]),
      toss(kTree, {677, 415}, "Tree4", trees[3]),
  };
  // A pot or a barrier takes two slots off the truck at once: Flower1 and Flower2 leave with the
  // first pot, Flower3 and Flower4 with the second.
  const std::vector<Flight> furnitureTosses{
      toss(kLamp, {570, 316}, "Lamp1", lamps[0]),
      toss(kLamp, {588, 323}, "Lamp2", lamps[1]),
      toss(kLamp, {610, 310}, "Lamp3", lamps[2]),
      toss(kLamp, {627, 321}, "Lamp4", lamps[3]),
      toss(kLamp, {647, 321}, "Lamp5", lamps[4]),
      toss(kPot, {477, 299}, {"Flower%d", 1, 2}, pots[0]),
      toss(kPot, {590, 302}, {"Flower%d", 3, 4}, pots[1]),
      toss(kBarrier, {634, 314}, {"Support%d", 1, 2}, barriers[0]),
      toss(kBarrier, {514, 309}, {"Support%d", 3, 4}, barriers[1]),
  };
  const Action planting = oneByOne(site, truck, treeTosses);
  const Action furniture = oneByOne(site, truck, furnitureTosses);
  // The load has a single bush for two places, so one flies and the other is shown when it lands.
  const Action bush = flight(site, truck, toss(kBush, {695, 298}, "Back Flower1", bushes[0], bushes[1]));
  site.onTap(truck).run({planting, bush, furniture, site.driveOff(kDrivesOn)});
}

}  // namespace lf::town
