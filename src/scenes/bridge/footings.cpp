#include "scenes/bridge/banks.h"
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
  const Banks banks(site, 340);
  auto* truck =
      arrive(site, {.cargo = {load}, .shown = true, .from = {-502, 374}, .to = {198, 374}, .rolls = true});
  const auto unload = [&](Bank bank, Vec2 from, Vec2 to) {
    return sequence(appears(site, banks.findAll(built, bank)),
                    flights(site, truck, spinningPieces(picture, load, from, to)));
  };
  const Action left = unload(Left, {166, 615}, {442, 223});
  const Action right = unload(Right, {873, 587}, {613, 223});
  banks.onTaps(truck,
               {
                   left,
                   site.departure(withdraws(0.2, {-700, 0}, 2)),
                   showCargo(truck, {load}),
                   banks.crossOver({.from = {1501, 400}, .to = {801, 400}, .seconds = kEntrySeconds}),
               },
               {right, driveHome(site, banks, 0.2, 2)});
}

}  // namespace

// Each roll that lands brings the bank's grass half way in.
void layGrass(Site& site) {
  const Banks banks(site, 130);
  const Slots rolls{"Grass_%d", 2};
  auto* carrier = arrive(site, {.cargo = {rolls}, .from = {-564, 267}, .to = {136, 267}, .rolls = true});
  const auto roll = [&](Bank bank, int number, Vec2 from, Vec2 to) {
    const Action greens = meanwhile(banks.find("BV_BGGrass.png", bank), fadeTo(number == 1 ? 127 : 255, 0.5));
    return flight(site, carrier,
                  {.wait = number == 1 ? 0 : 0.5f,
                   .picture = "PV_TruckGrass.png",
                   .from = from,
                   .slots = {numbered("Grass_%d", number)},
                   .to = to,
                   .height = 300,
                   .landing = sequence(sound("Floor Flat.wav"), greens)});
  };
  const Action left = sequence({roll(Left, 1, {82, 493}, {119, 666}), roll(Left, 2, {-23, 493}, {84, 69})});
  const Action right =
      sequence({roll(Right, 1, {961, 479}, {885, 689}), roll(Right, 2, {1053, 480}, {942, 113})});
  banks.onTaps(
      carrier,
      {
          left,
          sequence(delay(0.5), loopAnimation("Run_Front"), site.startEngine(), moveBy({-700, 0}, 4), hide()),
          showCargo(carrier, {rolls}),
          banks.crossOver({.from = {1591, 250}, .to = {891, 250}, .seconds = kEntrySeconds, .rolls = true}),
      },
      {right, driveHome(site, banks, 0.5, 4)});
}

// The excavator creeps forward as it digs.
void digHoles(Site& site) {
  const Banks banks(site, 340);
  auto* excavator = arrive(site, {.from = {-811, 97}, .to = {-111, 97}, .rolls = true});
  const auto dig = [&](Bank bank, Vec2 to) {
    const Action deepens = underLoop("Floor Flat.wav", animate(numbered("BV_Hole%d.png", 1, 4), 0.6));
    return sequence(loopAnimation("Tap"),
                    meanwhile(banks.find("BV_Hole1.png", bank), delay(0.5), show(), deepens),
                    moveTo(to, 2.3));
  };
  banks.onTaps(
      excavator,
      {
          dig(Left, {89, 97}),
          site.departure(withdraws(0, {-700, 0}, 4)),
          banks.crossOver({.from = {1811, 96}, .to = {1111, 96}, .seconds = kEntrySeconds, .rolls = true}),
      },
      {dig(Right, {851, 96}), driveHome(site, banks, 0, 4)});
}

void setRods(Site& site) {
  deliverToBanks(site, "HV_Road%d.png", {"Rod_%d", 6}, {"BV_SRoadU.png", "BV_SRoadD.png"}, steelAppears);
}

void buildFormwork(Site& site) {
  deliverToBanks(site, "HV_Wood1.png", {"Wood_%d", 4}, numbered("BV_Wood%d.png", 1, 4), woodAppears);
}

}  // namespace lf::bridge
