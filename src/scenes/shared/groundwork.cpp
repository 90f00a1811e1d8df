/*
 * Composes the tap scripts for breaking rock, clearing wrecks, digging, tipping, levelling and
 * rolling. The tapped vehicle runs the script, so bare animations and moves are its own, and
 * rocks, heaps and surfaces are reached through on, meanwhile and appear. Most timings are tuned
 * to one another across those parallel parts. rollOutTurf differs in that it brings in its vehicle
 * and sets up the tap itself.
 */
#include "scenes/shared/groundwork.h"

namespace lf {

Action hammerRock(Site& site, Sprite* rock, Vec2 chipsAt, const Action& cracks) {
  const Action chips = puff(&site, "HV_DrillPar.plist", chipsAt, 1.2);
  // One blow shakes the rock for 5 x 0.2 = 1 s. The first starts at 2 s and the second at 3.5 +
  // 0.5 + 1.5 = 5.5 s, so `cracks` follows at about 6.5 s, before the script ends at 7.5 s.
  const Action blow = sequence(sound("Drill.wav"), chips, repeat(5, scaleTo(0.97, 0.1), scaleTo(1, 0.1)));
  return sequence({
      sequence(playAnimation("Idle2"), queueAnimation("Stone_Break")),
      meanwhile(rock, delay(2), blow),
      sequence(delay(3.5), loopAnimation("Idle2"), delay(0.5), queueAnimation("Stone_Break")),
      meanwhile(rock, delay(1.5), blow, cracks),
      sequence(delay(3.5), loopAnimation("Idle2")),
  });
}

Action loadWreck(Skeleton* truck, Node* wreck, Vec2 spot, Slots slots) {
  // The wreck is hidden and the cargo shown only after the jump, so that one seems to turn into
  // the other.
  return on(wreck, together(jumpTo(spot, 250, 0.5), scaleTo(0.7, 0.5)), sound("Place.mp3"), hide(),
            showCargo(truck, {std::move(slots)}));
}

void rollOutTurf(Site& site) {
  // The picture has to come from the site's scenery table, because find searches nothing else and
  // throws if it is missing.
  Sprite* grassRoll = site.find("GrassRollA1.png");
  grassRoll->run(delay(0.6), show(), animate(numbered("GrassRollA%d.png", 1, 9), 0.25));
  auto* roller = site.driveIn(rolling({.animation = "Tap", .from = {-560, 172}, .to = {140, 172}}));

  const Exit rollsOn{.animation = "Tap", .by = {1200, 0}, .seconds = 3.5, .voice = Voice::AtEnd};
  site.onTap(roller).run({
      meanwhile(grassRoll, delay(0.1), animate(numbered("GrassRollA%d.png", 10, 18), 0.22)),
      underLoop("Grass Roll.wav", site.departure(rollsOn)),
      site.handOver(),
  });
}

Action digPit(Site& site, const std::vector<Sprite*>& first, Sprite* pit, const std::string& deeper,
              const std::string& deepest, float fadeSeconds) {
  const Action scoop = sound("Floor Flat.wav");
  return sequence({
      loopAnimation("Tap"),
      sequence(delay(0.5), scoop, appear(first, 0, fadeSeconds)),
      sequence(delay(1), scoop, on(pit, changePicture(deeper))),
      sequence(delay(1), scoop, on(pit, changePicture(deepest))),
      sequence(playAnimation("Idle"), queueLoop("Run_Back")),
      site.driveOff(reversesOut(1, nullptr)),
  });
}

Action tipSand(Site& site, Skeleton* tipper, Node* heap, const char* afterwards) {
  return sequence({
      sequence(playAnimation("Sand_Eject"), queueLoop(afterwards), delay(0.5)),
      underLoop("Sand Fall.wav", on(heap, fadeIn(1))),
      hideCargo(tipper, {"Truck_Sand"}),
      site.driveOff({.by = {-900, 0}, .seconds = 2, .hides = false}),
  });
}

Action levelSand(Site& site, Node* heap, Node* flat) {
  // Three pushes of 2 s make 6 s, the length of both fades, and bring the bulldozer back to where
  // it began. The heap's 0.2 s wait matches that of `flat`, which makes it a cross-fade.
  const Action pushes = repeat(3, moveBy({-100, 0}, 1), moveBy({100, 0}, 1));
  return sequence({
      loopAnimation("Tap"),
      appear(flat, 0.2, 6),
      underLoop("Floor Flat.wav", together(pushes, on(heap, delay(0.2), fadeOut(6)))),
      sequence(playAnimation("Idle"), queueLoop("Run_Back")),
      site.driveOff(reversesOut(1, nullptr)),
  });
}

Action pauseAndLeave(Site& site) {
  return sequence(playAnimation("Idle"), queueLoop("Run_Front"),
                  site.driveOff({.animation = nullptr, .by = {-900, 0}, .voice = Voice::None}));
}

Action rollSurface(Site& site, Node* surface, Vec2 middle, Vec2 end) {
  return sequence({
      sequence(site.startEngine(), appear(surface, 0, 5)),
      sequence(moveTo(middle, 2.5), celebrate(&site), moveTo(end, 2.5)),
      sequence(voiceClip(), loopAnimation("Idle"), site.stopEngine(), site.handOver()),
  });
}

}  // namespace lf
