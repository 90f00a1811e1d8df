#include "app/game_state.h"
#include "app/sprite_helper.h"
#include "scenes/bridge/habits.h"
#include "scenes/bridge/steps.h"
#include "scenes/shared/arming.h"

namespace lf::bridge {
namespace {

// For the handle: it comes down, the water falls, and the finale follows.
Actions letWaterIn(Site& site) {
  const Action runs =
      sequence(on(site.find("BV_FlowA1.png"), scaleTo(1, 1.5)), reveal(site.find("BV_WaterSmoke1.png")),
               on(site.find("BV_WaterA1.png"), scaleTo(1, 1.5)), delay(0.3));
  return {
      moveTo({881, 415}, 0.5),
      underLoop("BV_WaterFSFX.mp3", runs),
      [&site] { site.leave(ScreenId::View6, Transition::fade(0.5), [] { RSCENENO = kFinaleStep; }); },
  };
}

}  // namespace

// The excavator loads the heap below the dam into the tipper. When both have gone, the handle can be pulled.
void openSluice(Site& site) {
  auto* handle = site.find("BV_Handle.png");
  auto* excavator = arrive(site, {.mirrored = true, .shown = true, .from = {1831, 142}, .to = {931, 142}});
  auto* tipper = arrive(site, {.vehicle = Tipper,
                               .mirrored = true,
                               .shown = true,
                               .animation = "Run_Back",
                               .from = {-739, 88},
                               .to = {161, 88},
                               .hints = false});

  const auto slowDown = [=] {
    excavator->setTimeScale(0.7);
    tipper->setTimeScale(0.5);
  };
  site.onTap(excavator).run({
      sequence(slowDown, playAnimation("Tap"), queueLoop("Idle")),
      on(tipper, showCargo(tipper, {"Dam_Sand"}), playAnimation("Dam_Sand_Fill_Up_2"), queueLoop("Idle")),
      on(site.find("BV_SandA1.png"), fadeOut(tipper->duration("Dam_Sand_Fill_Up_2"))),
      meanwhile(tipper, delay(0.2), loopAnimation("Run_Front"), moveBy({-900, 0}, 2), hide()),
      site.departure({.wait = 0.2, .animation = "Run_Back", .by = {900, 0}, .seconds = 2}),
      on(handle, fadeTo(kArmed, 0)),
      [=, &site] { SH.SetScaleIndication(&site, handle->position(), 0); },
  });
  site.onTap({handle, kArmed, kUsed}).run(letWaterIn(site));
}

// The river runs in from the top, under the finished bridge.
void fillRiver(Site& site) {
  finishRoad(site);
  auto* riverBar = site.make<ProgressTimer>("BV_MWater.png", Vec2{0.5, 1}, Vec2{0, 1});
  riverBar->setPosition({516, 673});
  riverBar->setAnchor({0.5, 0.9});
  riverBar->drawBehind(site.find("BV_RCCSlide.png"));
  riverBar->run(delay(0.3), progressTo(100, 3), delay(0.3), site.handOver(Excavator));
}

}  // namespace lf::bridge
