/*
 * Prepares the footings on both banks: grass, holes, rods and formwork. Each step follows one
 * pattern: the vehicle works on the left bank, withdraws, crosses over, and works on the right
 * after a second tap. Between the taps its load is restored out of sight. driveHome() closes each
 * step by leaving to the right, panning to the middle and handing over.
 */
#include "scenes/bridge/banks.h"
#include "scenes/bridge/habits.h"
#include "scenes/bridge/steps.h"

namespace lf::bridge {
namespace {

// Leaves the right bank as the end of the step.
Action driveHome(Site& site, const Banks& banks, float wait, float seconds) {
  return sequence(site.departure({.wait = wait, .by = {700, 0}, .seconds = seconds, .voice = Voice::AtEnd}),
                  banks.panToMiddle(), site.handOver());
}

// The flatbed unloads on each bank, and is loaded again in between.
void deliverToBanks(Site& site, const char* picture, const Slots& load, const std::vector<std::string>& built,
                    Action (*appears)(Site&, const std::vector<Sprite*>&)) {
  // The caller passes in how the built pictures appear, so rods and wood share everything else.
  // The same flying pieces serve both banks.
  const Banks banks(site, 340);
  auto* truck =
      arrive(site, {.cargo = {load}, .shown = true, .from = {-502, 374}, .to = {198, 374}, .rolls = true});
  const std::vector<Sprite*> pieces = addPieces(site, picture, load, {166, 615});
  // Captures by reference, which holds because it is called only here, while the actions are being
  // put together.
  const auto unload = [&](Bank bank, Vec2 to) {
    return sequence(appears(site, banks.findAll(built, bank)), spinOff(truck, pieces, load, to));
  };
  // Runs later, after this function has returned, so it keeps its own copy of the list. The new
  // place is where the pieces start from on the right bank.
  const auto gather = [pieces] {
    for (Sprite* piece : pieces) piece->setPosition({873, 587});
  };
  // The pieces are hidden and gathered after the truck has left and before it comes back, so the
  // reloading is not seen.
  site.onTap(truck).run({
      unload(Left, {442, 223}),
      site.departure(withdraws(0.2, {-700, 0}, 2)),
      sequence(showCargo(truck, {load}), conceal(pieces), gather),
      banks.crossOver(briskly({.from = {1501, 400}, .to = {801, 400}})),
  });
  banks.onSecondTap(truck).run({unload(Right, {613, 223}), driveHome(site, banks, 0.2, 2)});
}

}  // namespace

// Each roll that lands brings the bank's grass half way in.
void layGrass(Site& site) {
  // One flying sprite stands in for all four rolls and is put back to a starting place between
  // flights.
  const Banks banks(site, 130);
  const Slots rolls{"Grass_%d", 2};
  auto* carrier = arrive(site, {.cargo = {rolls}, .from = {-564, 267}, .to = {136, 267}, .rolls = true});
  auto* truckGrass = site.add("PV_TruckGrass.png", {82, 493}, Start::Hidden);
  const auto roll = [&](Bank bank, int number, Vec2 to) {
    // The first roll brings the grass to an opacity of 127, the second to 255. The fade runs
    // beside the sequence and doesn't hold up the next roll.
    const Action greens = meanwhile(banks.find("BV_BGGrass.png", bank), fadeTo(number == 1 ? 127 : 255, 0.5));
    return flight(truckGrass, carrier,
                  {.slots = {numbered("Grass_%d", number)},
                   .to = to,
                   .height = 300,
                   .landing = sequence(sound("Floor Flat.wav"), greens)});
  };
  // Waits half a second after a landing, then moves the sprite back to the carrier for the second
  // roll.
  const auto nextFrom = [truckGrass](Vec2 from) { return on(truckGrass, delay(0.5), place(from)); };
  site.onTap(carrier).run({
      sequence(roll(Left, 1, {119, 666}), nextFrom({-23, 493}), roll(Left, 2, {84, 69})),
      sequence(delay(0.5), loopAnimation("Run_Front"), site.startEngine(), moveBy({-700, 0}, 4), hide()),
      showCargo(carrier, {rolls}),
      banks.crossOver(rolling({.from = {1591, 250}, .to = {891, 250}})),
      on(truckGrass, place({961, 479})),
  });
  banks.onSecondTap(carrier).run({
      sequence(roll(Right, 1, {885, 689}), nextFrom({1053, 480}), roll(Right, 2, {942, 113})),
      driveHome(site, banks, 0.5, 4),
  });
}

// The excavator creeps forward as it digs.
void digHoles(Site& site) {
  const Banks banks(site, 340);
  auto* excavator = arrive(site, {.from = {-811, 97}, .to = {-111, 97}, .rolls = true});
  // The hole is shown half a second into the digging and runs through its four pictures while the
  // excavator moves for 2.3 s. On the left bank that takes it 200 forward, from -111 to 89.
  const auto dig = [&](Bank bank, Vec2 to) {
    const Action deepens = underLoop("Floor Flat.wav", animate(numbered("BV_Hole%d.png", 1, 4), 0.6));
    return sequence(loopAnimation("Tap"),
                    meanwhile(banks.find("BV_Hole1.png", bank), delay(0.5), show(), deepens),
                    moveTo(to, 2.3));
  };
  site.onTap(excavator).run({
      dig(Left, {89, 97}),
      site.departure(withdraws(0, {-700, 0}, 4)),
      banks.crossOver(rolling({.from = {1811, 96}, .to = {1111, 96}})),
  });
  banks.onSecondTap(excavator).run({dig(Right, {851, 96}), driveHome(site, banks, 0, 4)});
}

// Six rods fly, but two pictures on the bank stand for the finished work.
void setRods(Site& site) {
  deliverToBanks(site, "HV_Road%d.png", {"Rod_%d", 6}, {"BV_SRoadU.png", "BV_SRoadD.png"}, steelAppears);
}

// All four boards use the same flying picture, while the formwork on the bank has a picture for
// each.
void buildFormwork(Site& site) {
  deliverToBanks(site, "HV_Wood1.png", {"Wood_%d", 4}, numbered("BV_Wood%d.png", 1, 4), woodAppears);
}

}  // namespace lf::bridge
