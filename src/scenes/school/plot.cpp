/*
 * Clears the plot and turns it into a pit of levelled sand, in steps that each place their vehicle
 * and pictures and then give the vehicle a script to run on a tap. A step adds afresh what the one
 * before left behind, so its positions, angles and percentages must match how that one ended.
 * Progress bars stand for the pit and its sand until the sprites of the scenery table take over in
 * step 6. Timings are taken from the vehicles' animations where a picture has to change in time
 * with them.
 */
#include "engine/progress_timer.h"
#include "scenes/school/steps.h"
#include "scenes/shared/groundwork.h"

namespace lf::school {
namespace {

constexpr Arrival kRestless{nullptr, "Idle2"};

// A picture that is uncovered from right to left.
ProgressTimer* addBar(Site& site, const char* picture, float percentage) {
  // The bar is anchored at its right edge, and its rate of {1, 0} lets only its width grow.
  auto* bar = site.make<ProgressTimer>(picture, Vec2{1, 0.5}, Vec2{1, 0});
  bar->setPosition(kFoundation);
  bar->setPercentage(percentage);
  return bar;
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
  // The fall starts 0.6 s before the swing ends and takes 0.5 s, so the obstacle lies flat 0.1 s
  // before the arm is done.
  const auto knockOver = [&](Sprite* obstacle) {
    return sequence({
        sequence(playAnimation("Tap_1"), queueLoop("Idle2"), site.after(0.3, sound("Metal hit.wav"))),
        delay(swing - 0.6f),
        meanwhile(obstacle, together(rotateBy(-90, 0.5), moveBy({0, -100}, 0.5))),
        pause,
    });
  };
  // The drill's sound starts 0.3 s late and is shortened by as much, so it stops just as the
  // picture changes to the broken one.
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
  // Each stop belongs to the obstacle that is worked on next, so a stop and its blow must be
  // changed together.
  site.onTap(digger).run({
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
  // The wrecks lie where knockDownObstacles left them, 100 lower than they stood: 505 became 405,
  // 469 became 369 and 479 became 379. The outer two are turned by the same -90 degrees.
  auto* obstacleMain = site.add("SV_Obj11.png", {490, 405});
  auto* obstacleLeft = site.add("SV_Obj2.png", {108, 369});
  auto* obstacleRight = site.add("SV_Obj2.png", {861, 379});
  obstacleLeft->setRotation(-90);
  obstacleRight->setRotation(-90);

  constexpr Vec2 kOnTop{758, 635};
  site.onTap(truck).run({
      loadWreck(truck, obstacleLeft, kOnTop, "Tree_1"),
      loadWreck(truck, obstacleMain, kOnTop, {"Break_House_%d", 16}),
      loadWreck(truck, obstacleRight, kOnTop, "Tree_2"),
      site.driveOff({.by = {900, 0}, .voice = Voice::None}),
  });
}

// The excavator backs along the pit, opening a quarter of it with each scoop.
void digTrench(Site& site) {
  auto* pitBar1 = addBar(site, "SV_Hall1.png", 0);
  auto* pitBar2 = addBar(site, "SV_Hall2.png", 0);
  auto* excavator = site.driveIn({.from = {-412, 231}, .to = {488, 231}, .arrival = kRestless});

  const float digging = excavator->duration("Tap") - 0.2f;
  // One scoop lasts one run of "Tap": 0.2 s of standing still and then the rest, in which the
  // digging and both bars advance together. Four scoops of 177 take the excavator from x 488 to
  // -220.
  const auto scoop = [=](float percentage) {
    const Action open = progressTo(percentage, digging);
    return sequence(loopAnimation("Tap"), delay(0.2),
                    together(moveBy({-177, 0}, digging), on(pitBar1, open), on(pitBar2, open)));
  };
  site.onTap(excavator).run({
      scoop(25),
      scoop(50),
      scoop(75),
      scoop(100),
      site.driveOff({.animation = "Run_Back", .by = {-900, 0}, .voice = Voice::None}),
  });
}

// The tipper pours as it drives along the pit.
void pourSand(Site& site) {
  // The pit is whole from the start, as digTrench left it. The sand is added between its two
  // pictures, in the order that the scenery table has too.
  addBar(site, "SV_Hall1.png", 100);
  auto* sandBar = addBar(site, "SV_Sand.png", 0);
  addBar(site, "SV_Hall2.png", 100);
  auto* tipper = site.driveIn(rolling(backsInWith("Truck_Sand", {-372, 254}, {428, 254})));

  const float pouring = tipper->duration("Sand_Eject");
  // The sand starts 0.2 s after the tipper and runs for 0.4 s less, so it is complete 0.2 s before
  // the tipper stops. Only then does the load vanish from the truck.
  site.onTap(tipper).run({
      loopAnimation("Sand_Eject"),
      meanwhile(sandBar, delay(0.2), progressTo(100, pouring - 0.4f), hideCargo(tipper, {"Truck_Sand"})),
      moveTo({-51, 251}, pouring),
      pauseAndLeave(site),
  });
}

// The levelled ground fades in during the same 3 s in which the pit and loose sand fade out and
// the bulldozer crosses, so no gap shows between the two states.
void flattenSand(Site& site) {
  auto* bulldozer = site.driveIn(rolling({.animation = "Run_Back", .from = {-536, 287}, .to = {264, 287}}));
  const auto pit = site.findAll({"SV_Hall1.png", "SV_Hall2.png", "SV_Sand.png"});
  site.onTap(bulldozer).run({
      loopAnimation("Tap"),
      appear(site.find("SV_Hall3.png"), 0, 3),
      together(moveTo({-127, 287}, 3), fadeAll(pit, 0, 3)),
      pauseAndLeave(site),
  });
}

}  // namespace lf::school
