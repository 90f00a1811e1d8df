#include "engine/particle_system.h"
#include "scenes/waterpark/steps.h"
#include "scenes/waterpark/traffic.h"

namespace lf::waterpark {

// The crane, which is the one to tap, lifts the old house onto the low-loader. Each leaves to its own cheers.
void liftOldHouse(Site& site) {
  const Entry craneEntry{.vehicle = Crane,
                         .scale = 0.8,
                         .mirrored = true,
                         .from = {2000, 189},
                         .to = {800, 189},
                         .arrival = kKeepsRunning};
  auto* crane = site.park(craneEntry);
  auto* truck = site.driveIn(arrivingAt({838, 82}, {.scale = 1, .hints = false}));
  crane->run(site.entrance(craneEntry), on(truck, loopAnimation("Idle2")));

  const auto backsOut = [](float wait) {
    return Exit{.wait = wait, .animation = "Run_Back", .by = kWayOut, .seconds = 2};
  };
  site.onTap(crane, {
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
void clearDebris(Site& site) {
  auto* truck = site.driveIn(arrivingAt({888, 88}, {.scale = 0.8, .animation = "Run_Back"}));
  const auto load = [&](const char* picture, Slots slots) {
    return on(site.find(picture), together(jumpTo({841, 346}, 250, 0.5), scaleTo(0.7, 0.5)),
              sound("Place.mp3"), hide(), showCargo(truck, {std::move(slots)}));
  };
  site.onTap(truck, {
                        load("V8_Base.png", {"House Stone %d", 7}),
                        load("V8_Tree.png", "Tree Waste"),
                        site.driveOff(kLeavesQuietly),
                    });
}

void layBase(Site& site) {
  const Slots stones{"House_Stone_%d", 26};
  auto* truck = deliver(site, {stones});
  const Action stoneA = thrower(site, truck,
                                {.picture = "HV_HouseStone.png",
                                 .count = 26,
                                 .from = {{640, 933}, 333},
                                 .slots = {stones},
                                 .to = {{19, 546}, {185, 214}}});
  site.onTap(truck, {
                        site.after(0.5, underSound("Rock.mp3", delay(4))),
                        appear(site.find("V8_Base2.png"), 0, 4),
                        stoneA,
                        site.driveOff(kLeavesEmpty),
                    });
}

// Two scoops in a cloud of dust take the rock and its waterfall away.
void clearWaterfall(Site& site) {
  auto* excavator = site.driveIn(arrivingAt({483, 50}, {.mirrored = true}));
  const Action fade = fadeOut(2 * excavator->duration("Tap"));
  const Action scoops =
      together(on(site.find("V8_WFStone.png"), fade), on(site.find("V8_WFWaterA1.png"), fade));
  static constexpr const char* kDust = "V8_SmokePar.plist";
  ParticleSystem::preload(kDust);
  const auto dig = [=, &site] {
    auto* dust = site.make<ParticleSystem>(kDust);
    dust->setPosition({-88, 201});
    return sequence(delay(0.25), sound("Floor Flat.wav"), scoops, [dust] { dust->stop(); });
  };
  site.onTap(excavator, {loopAnimation("Tap"), delay(0.25), deferred(dig), site.driveOff(kLeavesQuietly)});
}

void plantBank(Site& site) {
  auto* truck = deliver(site, {{"River Stone %d", 2}, {"River Plant %d", 2}});
  const auto toBank = [&](const char* picture, Vec2 from, const char* slot) {
    return handDown(site, truck, {.picture = picture, .from = from, .slots = {slot}, .to = Vec2{-71, 40}});
  };
  site.onTap(truck, {
                        appear(site.find("V8_StoneGrass.png"), 0, 2.2),
                        toBank("River Stone 1.png", {680, 331}, "River Stone 1"),
                        toBank("River Stone 1.png", {680, 331}, "River Stone 2"),
                        toBank("River Plant 1.png", {847, 320}, "River Plant 1"),
                        toBank("River Plant 1.png", {847, 320}, "River Plant 2"),
                        site.driveOff(kLeavesQuietly),
                    });
}

}  // namespace lf::waterpark
