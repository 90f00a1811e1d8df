/*
 * Pours a concrete block on each bank and then lets the player rub three patches smooth. The mixer
 * rides on the sliding layer, while a separate chute is placed by hand to match it, so their
 * positions have to be changed together. The plaster tool is prepared at the start but runs as the
 * last action of the second tap.
 */
#include <algorithm>

#include "app/sprite_helper.h"
#include "scenes/bridge/banks.h"
#include "scenes/bridge/steps.h"
#include "scenes/shared/foundation.h"
#include "scenes/shared/rub_tool.h"

namespace lf::bridge {
namespace {

// A patch's box keeps in its opacity how wet the patch still is.
constexpr int kDriedPerStroke = 5;
// At or below this a patch counts as done, which spares the player the last faint strokes.
constexpr int kDryEnough = 10;

struct Patch {
  Sprite* box;
  Sprite* smooth;  // comes through as it is rubbed

  bool isWet() const { return box->opacity() > 0; }
};

// The two side patches smooth into pictures added here, the right one mirrored; the middle one
// uses a picture that the scene already holds.
std::vector<Patch> addPatches(Site& site) {
  auto* left = site.add("BV_HardRCC.png", {104, 187}, Start::Clear);
  auto* right = site.add("BV_HardRCC.png", {923, 182}, Start::Clear);
  right->setFlippedX(true);
  return {
      {addHitBox(&site, {46, 225}, 9), left},
      {addHitBox(&site, {997, 210}, 9), right},
      {addHitBox(&site, {511, 481}, 35), site.find("BV_RCement.png")},
  };
}

// Moves 5 of opacity from the box to the smooth picture. A box at 20 drops to 15 and stays wet;
// the next stroke makes it 10, which snaps it to 0 and the picture to 255. From then on isWet() is
// false, and the patch is passed over.
void stroke(Site& site, const Patch& patch) {
  patch.box->setOpacity(patch.box->opacity() - kDriedPerStroke);
  patch.smooth->setOpacity(patch.smooth->opacity() + kDriedPerStroke);
  if (patch.box->opacity() > kDryEnough) return;
  patch.box->setOpacity(0);
  patch.smooth->setOpacity(255);
  SH.PlayParticleComp(&site, patch.box->position(), true);
}

// Brings in the tool that smooths the patches. The last of them ends the step.
Action offerPlasterTool(Site& site, const std::vector<Patch>& patches) {
  auto* plasterTool = site.add("BV_PlastTool.png", {-377, 541});
  auto* hitBox = addHitBox(&site);
  // Gives the place of the first wet patch for the hint, and nothing once all are dry, which rub
  // takes as the sign to finish. The patches are copied in because the function outlives this
  // call.
  const auto firstWet = [patches]() -> std::optional<Vec2> {
    const auto patch = std::ranges::find_if(patches, &Patch::isWet);
    return patch == patches.end() ? std::nullopt : std::optional(patch->box->position());
  };
  const auto rub = [=, &site](Vec2 point) {
    hitBox->setPosition(point);
    // One movement can stroke several patches if the tool touches them at once.
    for (const Patch& patch : patches) {
      if (patch.isWet() && touches(hitBox, patch.box)) stroke(site, patch);
    }
    if (firstWet()) return false;
    site.run(celebrate(&site));
    return true;
  };
  return offerTool(site, {.sprite = plasterTool,
                          .hint = firstWet,
                          .rub = rub,
                          .afterwards = sequence(voiceClip(), site.handOver())});
}

// The block fades in under the chute; then all that held it goes.
Action pour(const Banks& banks, Bank bank, Skeleton* chute) {
  // The rods and the hole are hidden along with the four boards, since the finished block takes
  // their place. The block's fade lasts as long as the chute's "Tap" animation, so both end
  // together. The chute is hidden at the end and has to be revealed again for the next bank.
  std::vector<std::string> mould = numbered("BV_Wood%d.png", 1, 4);
  mould.insert(mould.end(), {"BV_SRoadD.png", "BV_SRoadU.png", "BV_Hole4.png"});
  return sequence({
      on(chute, playAnimation("Tap"), queueLoop("Idle")),
      underLoop("concrete.wav", on(banks.find("BV_RCC.png", bank), fadeIn(chute->duration("Tap")))),
      conceal(banks.findAll(mould, bank)),
      on(banks.find("BV_RCCSlide.png", bank), fadeIn(0)),
      on(chute, hide()),
  });
}

}  // namespace

// The mixer stands behind the formwork, so a second one, of which only the chute shows, pours over it.
void pourBlocks(Site& site) {
  const Banks banks(site, 340);
  const Entry backsIn = briskly({.mirrored = true,
                                 .smokes = false,
                                 .behind = site.find("BV_Wood2.png"),
                                 .animation = "Run_Back",
                                 .from = {-1016, 291},
                                 .to = {-116, 291},
                                 .hints = false});
  const Entry comesBack = briskly({.from = {2052, 266}, .to = {1152, 266}, .hints = false});
  auto* mixer = site.park(backsIn, banks.layer());
  const std::vector<Patch> patches = addPatches(site);
  // The chute is not on the sliding layer. With the layer at 340, the mixer's stop at -116 appears
  // at 224, next to the chute's 223.
  auto* chute = site.park({.mirrored = true, .animation = "Run_Back", .from = {223, 291}});
  hideAllButChute(chute);
  const Action plastering = offerPlasterTool(site, patches);

  const Action hint = on(chute, site.tapHint());
  // The chute appears at the moment the mixer's entrance ends, after its wait and its drive.
  mixer->run(site.after(backsIn.wait + backsIn.seconds, reveal(chute)), site.entrance(backsIn), hint);
  // While the chute is hidden, it is moved to the right bank: the mixer stops at 1152 on a layer
  // at -340, which is 812 in view. The rescaling takes the size from comesBack, the entry the
  // mixer returns with.
  site.onTap(mixer).run({
      pour(banks, Left, chute),
      sequence(delay(0.2), loopAnimation("Run_Front"), moveBy({-900, 0}, 2), hide()),
      on(chute, place({812, 267}), scaleTo(comesBack.scale, 0)),
      banks.crossOver(comesBack),
      reveal(chute),
      hint,
  });
  // The view goes back to the middle before the plastering, because the patches lie on both sides
  // and between them.
  banks.onSecondTap(mixer).run({
      pour(banks, Right, chute),
      site.departure(withdraws(0.2, {900, 0}, 2)),
      sequence(banks.panToMiddle(), delay(0.3)),
      plastering,
  });
}

}  // namespace lf::bridge
