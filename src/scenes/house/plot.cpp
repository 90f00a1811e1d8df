/*
 * Plays the steps that clear and level the plot. Each function adds sprites or finds the ones the
 * scenery table has placed, drives its vehicle in, and gives the site a list of actions to run
 * when that vehicle is tapped. The names passed to site.find match rows that the table lists for
 * the same step. Nothing else is shared between the functions.
 */
#include "scenes/house/steps.h"
#include "scenes/shared/groundwork.h"

namespace lf::house {

// The loader lifts three trees into a tipper that has backed in from the right.
void clearTrees(Site& site) {
  auto* tree3 = site.add("HBV_Tree3.png", {791, 522});
  site.add("HBV_stone.png", {766, 293});
  auto* tree1 = site.add("HBV_Tree1.png", {923, 394});
  auto* tree2 = site.add("HBV_Tree2.png", {580, 450});
  auto* loader = site.driveIn({.scale = 0.8, .from = {-259, 139}, .to = {441, 139}, .arrival = kIdles});
  auto* tipper = site.driveIn({.vehicle = Tipper,
                               .scale = 0.75,
                               .animation = "Run_Back",
                               .from = {1827, 0},
                               .to = {927, 0},
                               .sounds = false,
                               .fades = false,
                               .arrival = kIdles,
                               .hints = false});

  // The number picks the animation and the cargo slot, not the sprite: lift(2, tree3) plays
  // Tree_2_Eject on the loader, hides tree3 and shows Tree_2 on the tipper.
  const auto lift = [=](int number, Sprite* tree) {
    return sequence({
        playAnimation(numbered("Tree_%d_Eject", number)),
        sequence(delay(0.2), on(tree, hide()), sound("Wood Roof.wav")),
        sequence(delay(1.3), showCargo(tipper, {numbered("Tree_%d", number)}), sound("Tree load.wav")),
        on(tipper, playAnimation("Fill_Bucket"), queueLoop("Idle")),
        delay(0.5),
    });
  };
  // Both vehicles take this same move, so the gap between them stays as it was: the loader goes
  // from x = 441 to 261 and the tipper from 927 to 747, which brings them to tree2 at 580.
  const Action shift = moveBy({-180, 0}, 0.5);
  site.onTap(loader).run({
      lift(1, tree1),
      lift(2, tree3),
      together(shift, on(tipper, shift)),
      lift(3, tree2),
      meanwhile(tipper, loopAnimation("Run_Front"), moveBy({1100, 0}, 3), hide()),
      site.driveOff({.by = {1100, 0}}),
  });
}

// The breaker hammers the rock twice; the second blow splits it.
void breakRock(Site& site) {
  // Whole and broken rock share one spot, so the swap on the last blow does not make the rock
  // jump.
  auto* rock = site.add("HBV_stone.png", {608, 204}, Start::Hidden);
  auto* brokenRock = site.add("HBV_stone2.png", {608, 204}, Start::Hidden);
  auto* breaker = site.driveIn({.from = {-460, 149}, .to = {240, 149}, .arrival = kKeepsRunning});
  rock->run(delay(0.1), show());

  // Celebration and voice come while the breaker is still there, so driveOff is told to do
  // neither; otherwise they would come twice.
  site.onTap(breaker).run({
      hammerRock(site, rock, {598, 195}, sequence(hide(), reveal(brokenRock))),
      sequence(celebrate(&site), voiceClip()),
      site.driveOff({.wait = 0.5, .by = {1200, 0}, .voice = Voice::None, .celebrates = false}),
  });
}

void digHole(Site& site) {
  auto* hole = site.find("HV_Hall1.png");
  auto* excavator = site.driveIn({.from = {-519, 201}, .to = {381, 201}});
  // HV_Hall3.png, the last picture passed, is the one the table lists at this place for step 5, so
  // the hole looks the same when the next step starts.
  site.onTap(excavator).run({
      digPit(site, {hole, site.find("HV_Hall4.png")}, hole, "HV_Hall2.png", "HV_Hall3.png"),
  });
}

void fillHole(Site& site) {
  auto* tipper = site.driveIn(backsInWith("Truck_Sand", {-559, 62}, {341, 62}));
  site.onTap(tipper).run({tipSand(site, tipper, site.find("HV_HallSand.png"))});
}

void flattenSand(Site& site) {
  auto* bulldozer = site.driveIn({.from = {-503, 238}, .to = {397, 238}});
  // Step 6 is the last with HV_HallSand.png and the first with HV_SandPush.png. Both stand at
  // (845, 303), so the flat sand replaces the heap on the spot.
  site.onTap(bulldozer).run({levelSand(site, site.find("HV_HallSand.png"), site.find("HV_SandPush.png"))});
}

}  // namespace lf::house
