#include "scenes/park/steps.h"
#include "scenes/shared/groundwork.h"

namespace lf::park {
namespace {

// One swing of the digger's tool, with what it sets off beside it, and a breather.
Action blow(Skeleton* digger, const char* animation, Action effects) {
  return sequence(playAnimation(animation), queueLoop("Idle2"), meanwhile(digger, std::move(effects)),
                  delay(digger->duration(animation) + digger->duration("Idle2")));
}

Action strike(Skeleton* digger, Node* target, Action change) {
  return blow(digger, "Tap_1",
              together(sequence(delay(0.3), sound("Metal hit.wav")),
                       on(target, delay(digger->duration("Tap_1") - 0.6f), std::move(change))));
}

// The drill sounds from 0.3 s after the start until the target gives way, 0.9 s before the end.
Action drill(Skeleton* digger, Node* target, Action change) {
  return blow(digger, "Tap_3",
              sequence(delay(0.3), underLoop("Floor Drill.wav", delay(digger->duration("Tap_3") - 1.2f)),
                       on(target, std::move(change))));
}

Action crawlTo(Vec2 spot, float seconds) {
  return sequence(loopAnimation("Run_Front"), moveTo(spot, seconds), loopAnimation("Idle2"), delay(0.2));
}

Action collapse(Vec2 spot, const char* ruin) { return sequence(place(spot), changePicture(ruin)); }

}  // namespace

// The digger works its way round the old park: the house, a tree, the wall, the other tree, the railing.
void demolish(Site& site) {
  const auto oldTrees = site.findAll({"PV_Tree33.png"});
  auto* digger = site.driveIn(
      {.scale = 1, .mirrored = true, .from = {1875, 50}, .to = {1075, 50}, .arrival = {.loop = "Idle2"}});

  const Action fall = rotateBy(-90, 0.5);
  const auto dust = [&site](Vec2 spot) { return puff(&site, "GV_DstPar.plist", spot, 1); };
  site.onTap(digger).run({
      strike(digger, site.find("PV_OHouse.png"),
             sequence(dust({593, 265}), collapse({641, 381}, "PV_OHouseBreak.png"))),
      moveTo({1205, 125}, 1),
      strike(digger, oldTrees[0], fall),
      crawlTo({715, 4}, 1.5),
      drill(digger, site.find("PV_OWall.png"),
            sequence(dust({151, 88}), collapse({181, 109}, "PV_OWallBreak.png"))),
      crawlTo({677, 53}, 1),
      strike(digger, oldTrees[1], fall),
      crawlTo({1017, 154}, 1.5),
      strike(digger, site.find("PV_ORalling.png"), collapse({501, 470}, "PV_ORallingBreak.png")),
      site.driveOff({.animation = "Run_Back", .by = {900, 0}, .voice = Voice::None}),
  });
}

// Seven heaps of debris jump into the waste truck, one after the other.
void loadDebris(Site& site) {
  const auto oldTrees = site.findAll({"PV_Tree33.png"});
  auto* truck = site.driveIn({.scale = 0.8,
                              .mirrored = true,
                              .behind = oldTrees[0],
                              .animation = "Run_Back",
                              .from = {-786, 278},
                              .to = {114, 278},
                              .arrival = kIdles});

  constexpr Vec2 kTail{319, 509}, kOnTop{113, 675};
  site.onTap(truck).run({
      loadWreck(truck, oldTrees[0], kTail, "Tree_1"),
      loadWreck(truck, oldTrees[1], kTail, "Tree_2"),
      loadWreck(truck, site.find("PV_BreakTree.png"), kTail, "Tree_3"),
      loadWreck(truck, site.find("PV_OWallBreak.png"), kOnTop, {"Waste_Brick_%d", 8}),
      loadWreck(truck, site.find("PV_ORallingBreak.png"), kOnTop, {"Waste_Ralling_%d", 5}),
      loadWreck(truck, site.find("PV_OSeasow.png"), kOnTop, "Waste_Seasow"),
      loadWreck(truck, site.find("PV_OHouseBreak.png"), kOnTop, {"Waste_House_%d", 16}),
      site.driveOff({.by = {-900, 0}, .voice = Voice::None}),
  });
}

}  // namespace lf::park
