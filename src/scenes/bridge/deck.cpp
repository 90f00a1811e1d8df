/*
 * Builds up the bridge's deck and road, one function to a step: bridge parts, rods, wood,
 * concrete, sand, rolling and the painted line. Each brings in a vehicle and queues on its tap the
 * work, the change of scenery and the way out. Pictures laid by one step are hidden or covered by
 * a later one, so the picture names tie the steps together.
 */
#include "app/sprite_helper.h"
#include "scenes/bridge/habits.h"
#include "scenes/bridge/steps.h"
#include "scenes/shared/groundwork.h"

namespace lf::bridge {
namespace {

// The flatbed backs up to the bridge and throws its load onto it.
void deliverToDeck(Site& site, const char* picture, const Slots& load, Action appears) {
  // The truck is set up first, because the flying pieces need it and its load. The pieces
  // themselves are added while the step is being set up, not at the tap; the tap only sends them
  // off.
  auto* truck =
      arrive(site, {.mirrored = true, .cargo = {load}, .shown = true, .from = {-628, 384}, .to = {72, 384}});
  site.onTap(truck).run({
      std::move(appears),
      spinOff(truck, addPieces(site, picture, load, {128, 621}), load, {503, 338}),
      site.driveOff({.wait = 0.2, .by = {-700, 0}, .seconds = 2, .voice = Voice::AtEnd}),
  });
}

// A bar that reveals the line from one side. paintRoadLine() runs it up to 100, and finishRoad()
// sets it there at once.
ProgressTimer* addRoadLine(Site& site) {
  return SH.GetHorizontalProgress(&site, 1, "BV_RoadLine.png", {520, 306});
}

}  // namespace

// Both halves of the bridge are revealed together, when the crane lets go of its load.
void setBridgePart(Site& site) {
  auto* crane = site.driveIn(craneWith("Bridge_Part"));
  site.onTap(crane).run({
      setDown(site, crane, "Bridge_Part", site.findAll(numbered("BV_BridgeD%d.png", 1, 2))),
  });
}

void layDeckRods(Site& site) {
  deliverToDeck(site, "HV_Road%d.png", {"Rod_%d", 6}, steelAppears(site, {site.find("BV_BSRod.png")}));
}

void layDeckWood(Site& site) {
  deliverToDeck(site, "HV_Wood%d.png", {"Wood_%d", 4}, woodAppears(site, {site.find("BV_BWood.png")}));
}

// The concrete fades in for exactly as long as the pouring animation lasts. The rods and the wood
// are hidden only after that, when the concrete covers them.
void pourDeck(Site& site) {
  auto* mixer = arrive(
      site,
      {.mirrored = true, .smokes = false, .animation = "Run_Back", .from = {-711, 354}, .to = {189, 354}});
  site.onTap(mixer).run({
      sequence(playAnimation("Tap"), queueLoop("Idle")),
      underLoop("concrete.wav", on(site.find("BV_BCement.png"), fadeIn(mixer->duration("Tap")))),
      conceal(site.findAll({"BV_BSRod.png", "BV_BWood.png"})),
      site.driveOff({.wait = 0.2, .by = {-900, 0}, .seconds = 2, .voice = Voice::AtEnd}),
  });
}

// The tipper pours at half speed as it pulls away, and is gone before it is empty.
void spreadRoadSand(Site& site) {
  auto* tipper = arrive(site, backsInWith("Concrete", {-489, 220}, {711, 220}));
  // This is the animation's length at normal speed. At half speed it takes twice as long, so a 3 s
  // animation runs for 6 s while the drive takes 3.
  const float seconds = tipper->duration("Sand_Eject_2");
  // The sand is fully in just as the tipper has covered its 1200, which takes it from 711 back to
  // -489, where it came from.
  const Action spreads =
      together(moveBy({-1200, 0}, seconds), on(site.find("BV_UnreadyRoad.png"), fadeIn(seconds)));
  site.onTap(tipper).run({
      [tipper] { tipper->setTimeScale(0.5); },
      sequence(playAnimation("Sand_Eject_2"), queueLoop("Idle"), site.startEngine()),
      sequence(delay(0.5), celebrate(&site), underLoop("Sand Fall.wav", spreads)),
      sequence(site.stopEngine(), voiceClip(), site.handOver()),
  });
}

// The roller comes in with "Run_Back" and changes to "Run_Front" before it goes over the road.
void rollRoad(Site& site) {
  auto* roller = arrive(site, {.animation = "Run_Back", .from = {-886, 249}, .to = {14, 249}});
  site.onTap(roller).run({
      playAnimation("Run_Front"),
      rollSurface(site, site.find("BV_RoadReady.png"), {900, 249}, {1400, 202}),
  });
}

// The brush goes over the bridge, and the line follows it.
void paintRoadLine(Site& site) {
  auto* roadLineBar = addRoadLine(site);
  auto* truck = arrive(
      site,
      {.mirrored = true, .cargo = {{"Paint_%d", 4}}, .shown = true, .from = {-607, 389}, .to = {93, 389}});
  auto* paintBrush = site.add("BV_PaintBrush.png", {-109, 353}, Start::Hidden);

  // Four strokes of 0.7 s make 2.8 s, the time the line takes to fill. Change one and the other
  // must follow, or the brush and the line drift apart.
  const Action strokes = on(paintBrush, show(), moveTo({121, 353}, 0.7), moveTo({450, 420}, 0.7),
                            moveTo({940, 353}, 0.7), moveTo({1400, 353}, 0.7), hide());
  site.onTap(truck).run({
      underLoop("Paint.wav", together(on(roadLineBar, progressTo(100, 2.8)), strokes)),
      sequence(site.startEngine(), delay(0.2), celebrate(&site), moveBy({-700, 0}, 1)),
      sequence(voiceClip(), site.stopEngine(), site.handOver()),
  });
}

// Puts up the painted line and the roadside at once, without the painting, for the steps that
// start on a finished road.
void finishRoad(Site& site) {
  addRoadLine(site)->setPercentage(100);
  site.add(roadside());
}

}  // namespace lf::bridge
