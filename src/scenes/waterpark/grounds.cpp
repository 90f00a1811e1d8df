/*
 * Lays the road, the bridge, the lawn and the stepping stones. In the two road steps the vehicle
 * works by driving away, and the surface fades in meanwhile; in the others it delivers a load,
 * then leaves. The steps build on each other's sprites: the stepping stones bring a new lawn
 * picture and hide the one that layLawn showed.
 */
#include "engine/particle_system.h"
#include "scenes/waterpark/habits.h"
#include "scenes/waterpark/steps.h"

namespace lf::waterpark {
namespace {

// Backs a vehicle up the line of the road, behind its verge and the house.
Skeleton* backUpRoad(Site& site, Vec2 stop, Arrival arrival, SlotList cargo = {}) {
  // The vehicle reverses in from the right: a stop at x 736 means a start at x 1936.
  return site.driveIn({.scale = 0.55,
                       .cargo = std::move(cargo),
                       .behind = site.find("V8_RoadUGrass.png"),
                       .animation = "Run_Back",
                       .from = stop + kWayOut,
                       .to = stop,
                       .arrival = arrival});
}

// Driving away is the work, so the step ends with `surfacing` and not when the vehicle is gone.
Action workRoad(Site& site, Skeleton* vehicle, Action drive, Action surfacing) {
  return sequence(meanwhile(vehicle, delay(0.5), celebrate(&site), std::move(drive)),
                  underSound("Truck Start.mp3", std::move(surfacing)), voiceClip(), site.handOver());
}

}  // namespace

void pourRoad(Site& site) {
  auto* tipper = backUpRoad(site, {736, 149}, kBrakesInReverse, {"Concrete"});
  const Action surfacing = sequence(delay(0.5), appear(site.find("V8_RoadUGrass.png"), 0, 3),
                                    underLoop("Sand Fall.wav", on(site.find("V8_Road1.png"), fadeIn(3))),
                                    hideCargo(tipper, {"Concrete"}));
  static constexpr const char* kDust = "ConcerPar.plist";
  // Loaded before the tap, since pour creates the particles only in the middle of the script.
  ParticleSystem::preload(kDust);
  // Deferred, so that the slowed animation and the dust start after the load is tipped and not
  // when the script is put together. The lambda outlives this function and therefore copies tipper
  // and surfacing; site is held by reference and has to outlive the script.
  const auto pour = [=, &site] {
    tipper->setTimeScale(0.4);
    auto* concreteDust = tipper->make<ParticleSystem>(kDust);
    // Has no end of its own; the dust is hidden when the drive is over.
    concreteDust->setDuration(ParticleSystem::kEndless);
    concreteDust->setPosition({-507, 330});
    return workRoad(site, tipper, sequence(moveBy({800, 0}, 3), on(concreteDust, hide())), surfacing);
  };
  site.onTap(tipper).run({playAnimation("Sand_Eject"), queueLoop("Idle"), deferred(pour)});
}

void rollRoad(Site& site) {
  auto* roller = backUpRoad(site, {623, 148}, kIdles);
  // The surface is complete after 2.6 s, while the roller, which starts 0.5 s late, drives until 3
  // s at the earliest.
  site.onTap(roller).run({
      loopAnimation("Run_Front"),
      workRoad(site, roller, moveBy(kWayOut, 2.5), on(site.find("V8_Road2.png"), fadeIn(2.6))),
  });
}

void setBridge(Site& site) {
  auto* crane = bringCrane(site, {1037, -11}, "bridge");
  crane->play("Tap_To_Idle");
  // The bridge appears after a delay of the clip's own length, and the knock follows 0.3 s later.
  site.onTap(crane).run({
      sequence(playAnimation("Tap_To_Idle"), queueAnimation("Idle")),
      delay(crane->duration("Tap_To_Idle")),
      sequence(reveal(site.find("V8_Bridge.png")), hideCargo(crane, {"bridge"})),
      sequence(delay(0.3), knock()),
      site.driveOff(kLeavesQuietly),
  });
}

// The turf jumps down and melts into the lawn.
void layLawn(Site& site) {
  auto* truck = bringFlatbed(site, {"Garden_Part_21"}, site.find("V8_Bridge.png"));
  auto* gardenPart = site.add("Garden_Part_21.png", {806, 356}, Start::Hidden);
  // The cargo is hidden as the loose sprite is shown, so they pass for one piece. Its jump takes
  // 0.5 s; the lawn starts to appear at 0.5 s and takes 1.5 s, just as long as the turf takes to
  // fade.
  site.onTap(truck).run({
      hideCargo(truck, {"Garden_Part_21"}),
      appear(site.find("V8_SGrass.png"), 0.5, 1.5),
      on(gardenPart, show(), jumpTo({970, 82}, 250, 0.5), fadeOut(1.5)),
      knock(),
      site.driveOff(kLeavesQuietly),
  });
}

void laySteppingStones(Site& site) {
  const Slots stones{"Garden Stone %d", 11};
  auto* truck = bringFlatbed(site, {stones}, site.find("V8_Bridge.png"));
  const Thrower RoadStoneA{.picture = "Garden Stone 1.png",
                           .count = 11,
                           .from = {{692, 925}, 333},
                           .slots = {stones},
                           .to = {{843, 1006}, {55, 85}}};
  // The new lawn is complete at 0.8 + 1.5 = 2.3 s, and the old one is hidden at that moment; any
  // earlier and a gap would show through.
  site.onTap(truck).run({
      hammering(site, 1.5),
      appear(site.findAll({"V8_SGrass1.png", "V8_SGrassStone.png"}), 0.8, 1.5),
      site.after(2.3, on(site.find("V8_SGrass.png"), hide())),
      toss(site, truck, RoadStoneA),
      site.driveOff(kLeavesEmpty),
  });
}

}  // namespace lf::waterpark
