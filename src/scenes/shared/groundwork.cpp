#include "scenes/shared/groundwork.h"

#include "app/sprite_helper.h"

namespace lf {
namespace {

constexpr Vec2 kOverTheLoad{337, 640};

Action drill(const DrillSpot& spot) {
  const Action heap = spot.heapStays ? reveal(spot.heap) : meanwhile(spot.heap, show(), delay(1), hide());
  return sequence(heap, playAnimation("Tap"), queueLoop("Idle"), sound("Floor Drill.wav"),
                  appear(spot.hole, 0, 1));
}

Action drop(const PileColumn& column) {
  return together(on(column.front.sprite, moveBy({0, -900}, 0.25)),
                  on(column.back.sprite, moveBy({0, -900}, 0.35)));
}

Flight formworkPiece(int order, const char* picture, std::string slot, Node* laid, float seconds) {
  return {.wait = 0.2f * static_cast<float>(order),
          .picture = picture,
          .from = kOverTheLoad,
          .slots = {std::move(slot)},
          .becomes = laid,
          .height = 200,
          .seconds = seconds,
          .rotation = -70,
          .turn = sequence(rotateTo(0, 0.2), rotate3dTo(300, seconds - 0.2f)),
          .vanish = place(kOffScreen)};
}

bool isSideBoard(int number) { return number == 2 || number == 3; }

}  // namespace

Action hammerRock(Site& site, Sprite* rock, Vec2 chipsAt, const Action& cracks) {
  static constexpr const char* kChips = "HV_DrillPar.plist";
  ParticleSystem::preload(kChips);
  const auto chips = [&site, chipsAt] { SH.PlayParticle(&site, kChips, chipsAt, 1.2, 0, 1); };
  const Action blow = sequence(sound("Drill.wav"), chips, repeat(5, scaleTo(0.97, 0.1), scaleTo(1, 0.1)));
  return sequence({
      sequence(playAnimation("Idle2"), queueAnimation("Stone_Break")),
      meanwhile(rock, delay(2), blow),
      sequence(delay(3.5), loopAnimation("Idle2"), delay(0.5), queueAnimation("Stone_Break")),
      meanwhile(rock, delay(1.5), blow, cracks),
      sequence(delay(3.5), loopAnimation("Idle2")),
  });
}

void rollOutTurf(Site& site) {
  Sprite* grassRoll = site.find("GrassRollA1.png");
  grassRoll->run(delay(0.6), show(), animate(numbered("GrassRollA%d.png", 1, 9), 0.25));
  auto* roller = site.driveIn({.animation = "Tap",
                               .from = {-560, 172},
                               .to = {140, 172},
                               .seconds = 2.2,
                               .rolls = true,
                               .arrival = kIdles});

  const Exit rollsOn{.animation = "Tap", .by = {1200, 0}, .seconds = 3.5, .voice = Voice::AtEnd};
  site.onTap(roller,
             {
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
  const Action pushes = repeat(3, moveBy({-100, 0}, 1), moveBy({100, 0}, 1));
  return sequence({
      loopAnimation("Tap"),
      appear(flat, 0.2, 6),
      underLoop("Floor Flat.wav", together(pushes, on(heap, delay(0.2), fadeOut(6)))),
      sequence(playAnimation("Idle"), queueLoop("Run_Back")),
      site.driveOff(reversesOut(1, nullptr)),
  });
}

Action drillHoles(Site& site, const std::vector<DrillSpot>& spots) {
  Actions script;
  for (const DrillSpot& spot : spots) {
    if (!script.empty()) script.push_back(sequence(delay(1), loopAnimation("Run_Back"), moveTo(spot.rig, 1)));
    script.push_back(drill(spot));
  }
  script.push_back(site.driveOff(reversesOut(1)));
  return sequence(std::move(script));
}

Action twoBlows(Skeleton* driver, const Pile& pile) {
  const auto blow = [&](const char* animation, const char* picture) {
    return sequence(sound("Metal hit.wav"), delay(driver->duration(animation)),
                    on(pile.sprite, changePicture(numbered(picture, pile.number))));
  };
  return sequence(playAnimation("Tap_1"), queueAnimation("Tap_2"), queueLoop("Idle"),
                  blow("Tap_1", "HV_Piller%dA1.png"), blow("Tap_2", "HV_Piller%dA2.png"));
}

Action drivePiles(Site& site, Skeleton* driver, const std::vector<PileColumn>& columns,
                  const Hammering& hammer) {
  site.run(delay(0.5), drop(columns.front()));

  Actions script;
  for (const PileColumn& column : columns) {
    if (!script.empty()) {
      script.push_back(
          sequence(delay(0.5), loopAnimation("Run_Back"), moveTo(column.front.driver, 1.2), drop(column)));
    }
    script.push_back(hammer(driver, column.front));
    script.push_back(sequence(delay(0.5), moveTo(column.back.driver, 0.5)));
    script.push_back(hammer(driver, column.back));
  }
  script.push_back(site.driveOff(reversesOut(0.5)));
  return sequence(std::move(script));
}

Flight formworkBoard(int number, Node* laid) {
  Flight board = formworkPiece(number - 1, "HV_Wood1.png", numbered("Wood_%d", number), laid, 0.8);
  if (isSideBoard(number)) board.turn = rotate3dTo(90, 0.8);
  return board;
}

Flight formworkRod(int number, Node* laid) {
  return formworkPiece(number + 3, "HV_Road1.png", numbered("Rod_%d", number), laid, 0.5);
}

void hideAllButChute(Skeleton* mixer) {
  hideSlots(mixer, {"Petrol_Tank_Cap",
                    "Petrol_Tank",
                    "Body",
                    "Chessis_Back",
                    "Chessis",
                    "Hood_Wheel",
                    "Mirror",
                    "Mixer_1",
                    {"Tyre_%d", 3, 5},
                    {"Suspension_%d", 2}});
}

Skeleton* driveInChute(Site& site, Entry mixer) {
  mixer.behind = nullptr;
  mixer.smokes = true;
  mixer.sounds = mixer.hints = false;
  Skeleton* chute = site.driveIn(mixer);
  hideAllButChute(chute);
  return chute;
}

Action pourSlab(Site& site, Skeleton* chute, const Formwork& formwork) {
  const float pouring = chute->duration("Tap");
  Actions script = listOf(on(chute, playAnimation("Tap"), queueLoop("Idle")));
  for (Sprite* piece : formwork.covered) script.push_back(meanwhile(piece, fadeOut(pouring)));
  script.push_back(underLoop("concrete.wav", on(formwork.slab, fadeIn(pouring))));

  int number = 0;
  for (Sprite* board : formwork.boards) {
    const bool isSide = formwork.hasSides && isSideBoard(++number);
    script.push_back(meanwhile(board, scaleTo(isSide ? Vec2{0, 1} : Vec2{1, 0}, 0.5), hide()));
  }
  script.push_back(meanwhile(chute, delay(0.2), loopAnimation("Run_Front"), moveBy({-900, 0}, 2), hide()));
  script.push_back(site.departure({.wait = 0.2, .by = {-900, 0}, .seconds = 2}));
  script.push_back(formwork.afterwards.value_or(site.handOver()));
  return sequence(std::move(script));
}

}  // namespace lf
