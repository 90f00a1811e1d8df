#include "engine/progress_timer.h"
#include "scenes/school/steps.h"

namespace lf::school {
namespace {

constexpr Arrival kRestless{nullptr, "Idle2"};

// A picture that is uncovered from right to left.
ProgressTimer* addBar(Site& site, const char* picture, float percentage) {
  auto* bar = site.make<ProgressTimer>(picture, Vec2{1, 0.5}, Vec2{1, 0});
  bar->setPosition(kFoundation);
  bar->setPercentage(percentage);
  return bar;
}

// The work done, the vehicle leaves to the left without a cheer.
Action leaveToTheLeft(Site& site, const char* animation) {
  return site.driveOff({.animation = animation, .by = {-900, 0}, .voice = Voice::None});
}

Action pauseAndLeave(Site& site) {
  return sequence(playAnimation("Idle"), queueLoop("Run_Front"), leaveToTheLeft(site, nullptr));
}

}  // namespace

// The digger knocks the left obstacle over, drills the middle one to pieces and knocks the right one over.
void knockDownObstacles(Site& site) {
  auto* obstacleMain = site.add("SV_Obj1.png", {490, 505});
  auto* obstacleLeft = site.add("SV_Obj2.png", {108, 469});
  auto* obstacleRight = site.add("SV_Obj2.png", {861, 479});
  auto* digger =
      site.driveIn({.scale = 1, .mirrored = true, .from = {1788, 48}, .to = {588, 48}, .arrival = kRestless});

  const float swing = digger->duration("Tap_1"), untilBroken = digger->duration("Tap_3") - 0.6f;
  const Action pause = delay(swing + digger->duration("Idle2"));
  const auto knockOver = [&](Sprite* obstacle) {
    return sequence({
        sequence(playAnimation("Tap_1"), queueLoop("Idle2"), site.after(0.3, sound("Metal hit.wav"))),
        delay(swing - 0.6f),
        meanwhile(obstacle, together(rotateBy(-90, 0.5), moveBy({0, -100}, 0.5))),
        pause,
    });
  };
  const Action breakUp = sequence({
      sequence(playAnimation("Tap_3"), queueLoop("Idle2")),
      site.after(0.3, underLoop("Floor Drill.wav", delay(untilBroken - 0.3f))),
      delay(untilBroken),
      on(obstacleMain, changePicture("SV_Obj11.png"), place({490, 405})),
      pause,
  });
  const auto backUpTo = [](Vec2 stop) {
    return sequence(loopAnimation("Run_Back"), moveTo(stop, 1.5), loopAnimation("Idle2"), delay(0.2));
  };
  site.onTap(digger, {
                         knockOver(obstacleLeft),
                         backUpTo({832, 195}),
                         breakUp,
                         backUpTo({1183, 82}),
                         knockOver(obstacleRight),
                         site.driveOff({.animation = "Run_Back", .by = {900, 0}, .voice = Voice::None}),
                     });
}

// The three wrecks jump into the waste truck, one after another.
void loadDebris(Site& site) {
  auto* truck = site.driveIn(
      {.scale = 0.8, .animation = "Run_Back", .from = {-400, 342}, .to = {800, 342}, .arrival = kRestless});
  auto* obstacleMain = site.add("SV_Obj11.png", {490, 405});
  auto* obstacleLeft = site.add("SV_Obj2.png", {108, 369});
  auto* obstacleRight = site.add("SV_Obj2.png", {861, 379});
  obstacleLeft->setRotation(-90);
  obstacleRight->setRotation(-90);

  const auto toss = [truck](Sprite* piece, Slots becomes) {
    return on(piece, together(jumpTo({758, 635}, 250, 0.5), scaleTo(0.7, 0.5)), sound("Place.mp3"), hide(),
              showCargo(truck, {std::move(becomes)}));
  };
  site.onTap(truck, {
                        toss(obstacleLeft, "Tree_1"),
                        toss(obstacleMain, {"Break_House_%d", 16}),
                        toss(obstacleRight, "Tree_2"),
                        site.driveOff({.by = {900, 0}, .voice = Voice::None}),
                    });
}

// The excavator backs along the pit, opening a quarter of it with each scoop.
void digTrench(Site& site) {
  auto* pitBar1 = addBar(site, "SV_Hall1.png", 0);
  auto* pitBar2 = addBar(site, "SV_Hall2.png", 0);
  auto* excavator = site.driveIn({.from = {-412, 231}, .to = {488, 231}, .arrival = kRestless});

  const float digging = excavator->duration("Tap") - 0.2f;
  const auto scoop = [=](float percentage) {
    const Action open = progressTo(percentage, digging);
    return sequence(loopAnimation("Tap"), delay(0.2),
                    together(moveBy({-177, 0}, digging), on(pitBar1, open), on(pitBar2, open)));
  };
  site.onTap(excavator, {scoop(25), scoop(50), scoop(75), scoop(100), leaveToTheLeft(site, "Run_Back")});
}

// The tipper pours as it drives along the pit.
void pourSand(Site& site) {
  addBar(site, "SV_Hall1.png", 100);
  auto* sandBar = addBar(site, "SV_Sand.png", 0);
  addBar(site, "SV_Hall2.png", 100);
  auto* tipper = site.driveIn({.mirrored = true,
                               .cargo = {"Truck_Sand"},
                               .animation = "Run_Back",
                               .from = {-372, 254},
                               .to = {428, 254},
                               .seconds = 2.2,
                               .rolls = true,
                               .arrival = kIdles});

  const float pouring = tipper->duration("Sand_Eject");
  site.onTap(tipper, {
                         loopAnimation("Sand_Eject"),
                         meanwhile(sandBar, delay(0.2), progressTo(100, pouring - 0.4f),
                                   hideCargo(tipper, {"Truck_Sand"})),
                         moveTo({-51, 251}, pouring),
                         pauseAndLeave(site),
                     });
}

void levelGround(Site& site) {
  auto* bulldozer = site.driveIn({.animation = "Run_Back",
                                  .from = {-536, 287},
                                  .to = {264, 287},
                                  .seconds = 2.2,
                                  .rolls = true,
                                  .arrival = kIdles});
  const auto flatten = [&site](const char* picture) { return on(site.find(picture), fadeOut(3)); };
  site.onTap(bulldozer, {
                            loopAnimation("Tap"),
                            appear(site.find("SV_Hall3.png"), 0, 3),
                            together(moveTo({-127, 287}, 3), flatten("SV_Hall1.png"), flatten("SV_Hall2.png"),
                                     flatten("SV_Sand.png")),
                            pauseAndLeave(site),
                        });
}

}  // namespace lf::school
