/*
 * Stages the first five steps on the plot. Each function brings its vehicles on at once and gives
 * the site a list of actions that runs in order when the one to tap is tapped, ending with that
 * vehicle's exit. The pictures that vanish or appear come from the scenery table and are found by
 * file name, so a name changed there must change here too.
 */
#include "engine/particle_system.h"
#include "scenes/shared/building.h"
#include "scenes/shared/groundwork.h"
#include "scenes/waterpark/habits.h"
#include "scenes/waterpark/steps.h"

namespace lf::waterpark {

// The crane, which is the one to tap, lifts the old house onto the low-loader. Each leaves to its own cheers.
void liftOldHouse(Site& site) {
  // One entry serves both park and entrance below, so the crane's path is changed in a single
  // place.
  const Entry craneEntry{.vehicle = Crane,
                         .scale = 0.8,
                         .mirrored = true,
                         .from = {2000, 189},
                         .to = {800, 189},
                         .arrival = kKeepsRunning};
  auto* crane = site.park(craneEntry);
  auto* truck = site.driveIn(arrivingAt({838, 82}, {.scale = 1, .hints = false}));
  crane->run(site.entrance(craneEntry), on(truck, loopAnimation("Idle2")));

  // Both vehicles leave by the same route; only the wait differs, 0.8 s for the truck and 0 for
  // the crane.
  const auto backsOut = [](float wait) {
    return Exit{.wait = wait, .animation = "Run_Back", .by = kWayOut, .seconds = 2};
  };
  // The house changes hands twice, from picture to crane and from crane to truck. Each time the
  // hiding and the showing share one sequence, so that it is neither doubled nor missing. The
  // second comes 0.3 s before Tap_To_Idle would end.
  site.onTap(crane).run({
      playAnimation("Idle_To_Tap"),
      sequence(showCargo(crane, {"rop-with-house"}), on(site.find("V8_House.png"), hide())),
      sequence(delay(crane->duration("Idle_To_Tap")), knock(), moveTo({1202, 219}, 2)),
      sequence(playAnimation("Tap_To_Idle"), queueLoop("Idle")),
      delay(crane->duration("Tap_To_Idle") - 0.3f),
      sequence(hideCargo(crane, {"rop-with-house"}), showCargo(truck, {"house"})),
      delay(2),
      meanwhile(truck, site.departure(backsOut(0.8))),
      site.driveOff(backsOut(0)),
  });
}

// The old foundation jumps into the waste truck, and the old tree after it.
void loadDebris(Site& site) {
  auto* truck = site.driveIn(arrivingAt({888, 88}, {.scale = 0.8, .animation = "Run_Back"}));
  // Foundation and tree head for the same point. Their table rows end with step 2, so step 3
  // starts without them.
  constexpr Vec2 kOnTop{841, 346};
  site.onTap(truck).run({
      loadWreck(truck, site.find("V8_Base.png"), kOnTop, {"House Stone %d", 7}),
      loadWreck(truck, site.find("V8_Tree.png"), kOnTop, "Tree Waste"),
      site.driveOff(kLeavesQuietly),
  });
}

void layStones(Site& site) {
  auto* truck = bringFlatbed(site, {baseStones()});
  site.onTap(truck).run({
      throwStones(site, truck, {{640, 933}, 333}, {{19, 546}, {185, 214}}, site.find("V8_Base2.png")),
      site.driveOff(kLeavesEmpty),
  });
}

// Two scoops in a cloud of dust take the rock and its waterfall away.
void clearWaterfall(Site& site) {
  auto* excavator = site.driveIn(arrivingAt({483, 50}, {.mirrored = true}));
  // The fade spans two rounds of the looping Tap animation: if one took 1 s, rock and water would
  // be gone after 2.
  const Action scoops =
      fadeAll(site.findAll({"V8_WFStone.png", "V8_WFWaterA1.png"}), 0, 2 * excavator->duration("Tap"));
  static constexpr const char* kDust = "V8_SmokePar.plist";
  // Loaded during setup, so that the first burst does not have to fetch it after the tap.
  ParticleSystem::preload(kDust);
  // Deferred, so the dust is made when its turn comes and not while the list is built. By then
  // this function has returned, which is why the locals are captured by copy.
  const auto dig = [=, &site] {
    auto* dust = site.make<ParticleSystem>(kDust);
    dust->setPosition({-88, 201});
    return sequence(delay(0.25), sound("Floor Flat.wav"), scoops, [dust] { dust->stop(); });
  };
  site.onTap(excavator).run({
      loopAnimation("Tap"),
      delay(0.25),
      deferred(dig),
      site.driveOff(kLeavesQuietly),
  });
}

void plantBank(Site& site) {
  auto* truck = bringFlatbed(site, {{"River Stone %d", 2}, {"River Plant %d", 2}});
  // Called only while the list is being built, so capturing the locals by reference is enough. The
  // two stones share a picture and a starting point, as do the two plants; just the slot differs.
  const auto toBank = [&](const char* picture, Vec2 from, const char* slot) {
    return handDown(site, truck, {.picture = picture, .from = from, .slots = {slot}, .to = Vec2{-71, 40}});
  };
  site.onTap(truck).run({
      appear(site.find("V8_StoneGrass.png"), 0, 2.2),
      toBank("River Stone 1.png", {680, 331}, "River Stone 1"),
      toBank("River Stone 1.png", {680, 331}, "River Stone 2"),
      toBank("River Plant 1.png", {847, 320}, "River Plant 1"),
      toBank("River Plant 1.png", {847, 320}, "River Plant 2"),
      site.driveOff(kLeavesQuietly),
  });
}

}  // namespace lf::waterpark
