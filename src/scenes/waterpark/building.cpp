/*
 * Builds the mill's house in steps that share one form: a vehicle brings a load, and a tap on it
 * runs a script that moves the load, shows the finished pictures and sends the vehicle away.
 * Single pieces go through fit, which flies them one by one to the sprites they become. Timber,
 * stones and tiles go through tossAndBuild, where the thrown pieces only suggest the work and the
 * walls or roofs fade in by themselves. The top roof hangs on a crane and is swapped for its
 * picture.
 */
#include "scenes/waterpark/habits.h"
#include "scenes/waterpark/steps.h"

namespace lf::waterpark {
namespace {

// Where the timber and the stones of the walls come down.
const Area kHouseFront{{14, 554}, {200, 546}};

// A copy of a numbered picture flies from the truck to where that picture stands.
Action fit(Site& site, Skeleton* truck, const char* pictures, const char* slots, int number, Vec2 from,
           float height) {
  // The one name serves for the flying copy and for finding the sprite it becomes, so the two look
  // the same on landing.
  const std::string picture = numbered(pictures, number);
  const Flight piece{.picture = picture,
                     .from = from,
                     .slots = {numbered(slots, number)},
                     .becomes = site.find(picture),
                     .height = height};
  return handDown(site, truck, piece);
}

// The load flies off to the hammer's sound as what it builds fades in, from 0.8 s on, and the truck leaves.
void tossAndBuild(Site& site, Skeleton* truck, const Thrower& load, const std::vector<Sprite*>& built,
                  float hammerSeconds, float fadeSeconds) {
  // The hammering stands first because it does not hold up the script: it knocks while the entries
  // after it run.
  site.onTap(truck).run({
      hammering(site, hammerSeconds),
      appear(built, 0.8f, fadeSeconds),
      toss(site, truck, load),
      site.driveOff(kLeavesEmpty),
  });
}

}  // namespace

// The machinery comes first, and the house is built around it.
void assembleMill(Site& site) {
  auto* truck = bringOrangeFlatbed(site, {{"mill_motor_%d", 4}});
  const auto part = [&](int number, Vec2 from) {
    return fit(site, truck, "V8_Fan%d.png", "mill_motor_%d", number, from, 260);
  };
  const Action parts[]{part(1, {651, 328}), part(2, {698, 364}), part(3, {745, 378}), part(4, {812, 384})};
  // The parts are listed by number but handed down as 4, 1, 2, 3.
  site.onTap(truck).run({parts[3], parts[0], parts[1], parts[2], site.driveOff(kLeavesQuietly)});
}

void raiseFrame(Site& site) {
  // The 23 timbers shown as cargo are the 23 that the thrower takes from these slots; the two
  // counts have to agree.
  const Slots timbers{"H_W_%d", 23};
  auto* truck = site.driveIn(arrivingAt({895, 104}, {.scale = 1, .cargo = {timbers}, .shown = true}));
  const Thrower WoodA{
      .picture = "H_W_1.png", .count = 23, .from = {{692, 875}, 344}, .slots = {timbers}, .to = kHouseFront};
  tossAndBuild(site, truck, WoodA, site.findAll(numbered("V8_Wood%d.png", 1, 4)), 3.3f, 3.3f);
}

void buildWalls(Site& site) {
  const Slots stones{"Garden Stone %d", 11};
  auto* truck = bringFlatbed(site, {stones});
  const Thrower WStoneA{.picture = "Garden Stone 1.png",
                        .count = 11,
                        .from = {{657, 943}, {337, 381}},
                        .slots = {stones},
                        .to = kHouseFront};
  tossAndBuild(site, truck, WStoneA, site.findAll(numbered("V8_HWall%d.png", 1, 4)), 1.5f, 1.5f);
}

void tileRoofs(Site& site) {
  const Slots tiles{"Roof Brick %d", 18};
  auto* truck = bringFlatbed(site, {tiles});
  const Thrower RoofStoneA{.picture = "Roof Brick 1.png",
                           .count = 18,
                           .from = {{613, 958}, 333},
                           .slots = {tiles},
                           .to = {{-36, 572}, {325, 391}}};
  // The knocking ends at 0.8 + 1.5 = 2.3 s and the roofs are complete at 0.8 + 1.7 = 2.5 s.
  tossAndBuild(site, truck, RoofStoneA, site.findAll(numbered("V8Roof%d.png", 1, 3)), 1.5f, 1.7f);
}

void setTopRoof(Site& site) {
  auto* crane = bringCrane(site, {741, 151}, "Roof 2");
  // The delay lasts as long as the clip, so the roof is swapped only when the crane's movement is
  // over. Hiding the load and showing the roof share one entry, so that neither two roofs nor none
  // are seen.
  site.onTap(crane).run({
      sequence(playAnimation("Idle_To_Tap"), queueLoop("Idle")),
      delay(crane->duration("Idle_To_Tap")),
      sequence(hideCargo(crane, {"Roof 2"}), reveal(site.find("V8Roof4.png"))),
      sequence(delay(0.3), knock()),
      site.driveOff(kLeavesQuietly),
  });
}

void fitWindows(Site& site) {
  auto* truck = bringOrangeFlatbed(site, {{"Window Wall %d", 3}});
  const auto window = [&](int number, Vec2 from) {
    return fit(site, truck, "V8_Window%d.png", "Window Wall %d", number, from, 250);
  };
  site.onTap(truck).run({
      window(1, {651, 355}),
      window(2, {806, 363}),
      window(3, {732, 341}),
      site.driveOff(kLeavesQuietly),
  });
}

}  // namespace lf::waterpark
