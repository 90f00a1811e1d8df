/*
 * Scripts the plot's steps, from the factory's fall to the levelled sand. Each step function looks
 * up its sprites by picture name, drives a machine in and hands the site a list of actions to run
 * at the tap. Lookups and durations are taken while the list is built, so what they refer to must
 * already be on the site by then.
 */
#include "scenes/shared/groundwork.h"
#include "scenes/town/steps.h"

namespace lf::town {
namespace {

// In a cloud of dust the factory turns into its ruin.
Action collapse(Site& site) {
  // The ruin stands lower than the factory, at 325 instead of 451, so it is moved as it changes
  // its picture. Place and pictures are those of the scenery for step 2, which thus opens as this
  // step ends.
  return sequence({
      puff(&site, "GV_DstPar.plist", {593, 265}, 1),
      on(site.find("V9_Factory1.png"), place({538, 325}), changePicture("V9_Factory2.png")),
      on(site.find("V9_Road1.png"), changePicture("V9_Road2.png")),
      conceal(site.findAll({"V9_Chimni1.png", "V9_FactoryP1.png", "V9_FactoryP2.png"})),
      reveal(site.findAll({"V9_Chimni2.png", "V9_Chimni3.png"})),
  });
}

}  // namespace

void knockDownFactory(Site& site) {
  auto* digger = site.driveIn({.scale = 1, .from = {-832, 27}, .to = {68, 27}, .arrival = kIdles});
  // The exit waits for one pass of Idle2 and names no animation, since the script queues Run_Back
  // itself. Going back 900 from 68 brings the digger to its start at -832.
  const Exit backsOut{
      .wait = digger->duration("Idle2"), .animation = nullptr, .by = {-900, 0}, .voice = Voice::None};
  // The two delays around the collapse add up to one pass of Tap_1, with the fall 0.6 s before its
  // end.
  site.onTap(digger).run({
      loopAnimation("Tap_1"),
      site.after(0.3, sound("Metal hit.wav")),
      sequence(delay(digger->duration("Tap_1") - 0.6f), collapse(site), delay(0.6)),
      sequence(loopAnimation("Idle2"), queueLoop("Run_Back")),
      site.driveOff(backsOut),
  });
}

// What is left of the yard jumps, piece after piece, onto a truck that has stopped behind it.
void loadDebris(Site& site) {
  Sprite* roadSprite = site.find("V9_Road2.png");
  const auto yardTreeSprites = site.findAll({"V9_BckTree.png"});
  auto* truck = site.driveIn({.scale = 0.8,
                              .behind = roadSprite,
                              .animation = "Run_Back",
                              .from = {-464, 309},
                              .to = {736, 309},
                              .arrival = kIdles});

  // On landing the piece is hidden and the truck's own slots for it are shown, so that the load
  // then moves with the skeleton.
  const auto load = [truck](Sprite* piece, SlotList slots) {
    return on(piece, sound("Metal hit.wav"), jumpTo({623, 556}, 200, 0.8), hide(),
              showCargo(truck, std::move(slots)));
  };
  // A slot name with one number counts from 1, with two it runs from the first to the last: the
  // chimneys fill C B 1 to 3 and C B 4 to 7 and share none.
  site.onTap(truck).run({
      load(roadSprite, {{"RB%d", 5}}),
      load(site.find("V9_Chimni2.png"), {{"C B %d", 3}}),
      load(site.find("V9_Chimni3.png"), {{"C B %d", 4, 7}}),
      load(yardTreeSprites[0], {"Back Tree1"}),
      load(yardTreeSprites[1], {"Back Tree2"}),
      load(site.find("V9_Factory2.png"), {{"Door%d", 4}, {"W%d", 5}, "Wall"}),
      load(site.find("V9_Tree.png"), {"tree"}),
      site.driveOff(kDrivesOn),
  });
}

// The excavator backs away as it digs.
void digHole(Site& site) {
  auto* holeSprite = site.find("V9_Hall1.png");
  auto* excavator = site.driveIn({.from = {-519, 226}, .to = {381, 226}});
  // The move runs beside the digging: after 0.5 s the excavator backs from 381 to -119 within 2.3
  // s.
  site.onTap(excavator).run({
      meanwhile(excavator, delay(0.5), moveBy({-500, 0}, 2.3)),
      digPit(site, {holeSprite, site.find("V9_Hall4.png")}, holeSprite, "V9_Hall2.png", "V9_Hall3.png", 2),
  });
}

void fillHole(Site& site) {
  auto* tipper = site.driveIn(backsInWith("Truck_Sand", {-559, 112}, {341, 112}));
  site.onTap(tipper).run({tipSand(site, tipper, site.find("V9_Sand.png"))});
}

void flattenSand(Site& site) {
  auto* bulldozer = site.driveIn({.from = {-503, 238}, .to = {397, 238}});
  // This is the last step that has V9_Hall4.png in the scenery, so it fades out while the sand is
  // levelled.
  site.onTap(bulldozer).run({
      meanwhile(site.find("V9_Hall4.png"), delay(0.2), fadeOut(6)),
      levelSand(site, site.find("V9_Sand.png"), site.find("V9_Hall1.png")),
  });
}

}  // namespace lf::town
