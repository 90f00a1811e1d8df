/*
 * Runs the house steps from the stone layer to the painted walls. Each step brings in its vehicle,
 * builds the throws or the crane's move, and hangs the whole script on a tap; the trucks drive off
 * at the end of it. Slot names tie the parts together: what a throw takes off a truck has to be
 * named as it was in the delivery.
 */
#include "scenes/shared/building.h"
#include "scenes/house/steps.h"
#include "scenes/shared/unloading.h"

namespace lf::house {
namespace {

// Three strips of trim, which vanish into the whole as it fades in.
Action throwStrips(Site& site, Skeleton* truck) {
  // Strip 1 leaves slot House_Strip_1, which buildWalls loads. The last strip takes off at 1.2
  // seconds and flies for 0.5, so it lands at 1.7.
  const auto strip = [](int number, float wait, Vec2 to) {
    return Flight{.wait = wait,
                  .picture = "HV_Strip.png",
                  .from = {67, 272},
                  .slots = {numbered("House_Strip_%d", number)},
                  .to = to,
                  .seconds = 0.5,
                  .turn = rotateTo(30, 0.5)};
  };
  const std::vector<Flight> pieces{
      strip(1, 0.8, {1107, 332}),
      strip(2, 1, {907, 349}),
      strip(3, 1.2, {578, 355}),
  };
  return flights(site, truck, pieces);
}

// The door and five windows, of which the truck shows four.
Action throwOpenings(Site& site, Skeleton* truck) {
  // The fitted sprite is looked up while the throw is being built, before the tap, so it must be
  // in the site by then.
  const auto opening = [&site](float wait, const char* picture, SlotList slots, const char* fitted) {
    return Flight{.wait = wait,
                  .picture = picture,
                  .from = {141, 291},
                  .slots = std::move(slots),
                  .becomes = site.find(fitted),
                  .seconds = 0.5};
  };
  // An empty slot list is for a window that the truck does not show. The last one leaves at 2.5
  // seconds and lands at 3.0.
  const std::vector<Flight> pieces{
      opening(1.7, "HV_TGate1.png", {"WD_1"}, "HV_Gate1.png"),
      opening(1.9, "HV_TGate2.png", {"WD_2"}, "HV_Gate2.png"),
      opening(2.1, "HV_TGate3.png", {}, "HV_Gate3.png"),
      opening(2.2, "HV_TGate3.png", {"WD_3"}, "HV_Gate31.png"),
      opening(2.4, "HV_TGate4.png", {}, "HV_Gate4.png"),
      opening(2.5, "HV_TGate4.png", {"WD_4"}, "HV_Gate41.png"),
  };
  return flights(site, truck, pieces);
}

}  // namespace

// The layer given to throwStones here is looked up again by raiseFrame for its delivery, so both
// must use the same picture name.
void layStones(Site& site) {
  auto* truck = deliver(site, {366, 364}, {baseStones()}, site.find("HV_Rcc2.png"));
  site.onTap(truck).run({
      throwStones(site, truck, {{142, 451}, 624}, {{594, 1100}, {203, 376}}, site.find("HV_StoneLayer.png")),
      site.driveOff(kDrivesOn),
  });
}

// Twelve beams become the frame; then the drainpipe jumps up beside it.
void raiseFrame(Site& site) {
  auto* truck = deliver(site, {366, 364}, {frameBeams(), "House_Pipe"}, site.find("HV_StoneLayer.png"));
  // The pipe starts turned by -110 and rotates by 110 on its way, so it arrives at 0, in line with
  // the standing sprite it becomes.
  const Flight pipe{.wait = 0.8,
                    .picture = "HV_Pipe.png",
                    .from = {322, 576},
                    .slots = {"House_Pipe"},
                    .becomes = site.find("HV_Pipe.png"),
                    .height = 300,
                    .rotation = -110,
                    .turn = rotateBy(110, 0.8)};
  site.onTap(truck).run({
      throwBeams(site, truck, {311, 636}, {{580, 1105}, {350, 390}}, site.find("HV_SHouse.png")),
      flight(site, truck, pipe),
      delay(0.2),
      site.driveOff(kDrivesOn),
  });
}

// The crane comes in level, from x -628 to 372. Its cargo and the call to lowerRoof must name the
// same part.
void setRoof(Site& site) {
  auto* crane = site.driveIn({.cargo = {"Roof"}, .wait = 0.85, .from = {-628, 267}, .to = {372, 267}});
  site.onTap(crane).run({lowerRoof(site, crane, "Roof", site.find("HV_HouseRoof.png"))});
}

// Bricks first, then the trim, the door and the windows.
void buildWalls(Site& site) {
  // One truck carries the bricks, the strips and the openings, so the three throws below draw on a
  // single delivery, and it may only leave after the last of them.
  auto* truck = deliver(site, {294, 22}, {{"Brick_%d", 8}, {"House_Strip_%d", 3}, {"WD_%d", 4}});
  const Thrower BrickA{.picture = "HV_Brick.png",
                       .count = 8,
                       .from = {346, 261},
                       .slots = {{"Brick_%d", 16}},
                       .to = {{580, 1105}, {195, 679}},
                       .turn = quarterTurn()};
  site.onTap(truck).run({
      site.after(0.5, sound("Door Wood Metal.mp3")),
      appear(site.findAll({"HV_HouseBaseBck.png", "HV_HouseBase.png"}), 0.8, 1.3),
      thrower(site, truck, BrickA),
      appear(site.find("HV_HouseStrip.png"), 0, 1.8),
      together({throwStrips(site, truck), throwOpenings(site, truck)}),
      site.driveOff(kDrivesOn),
  });
}

void cladWalls(Site& site) {
  // Shared by the delivery and the thrower, so that the boards thrown are those on the truck. The
  // thrower's count has to follow the 11 here.
  const Slots boards{"House_Wood_Wall_%d", 11};
  auto* truck = deliver(site, {294, 22}, {boards});
  const Thrower TWoodA{.picture = "HV_THouseWoodBase.png",
                       .count = 11,
                       .from = {211, 295},
                       .slots = {boards},
                       .to = {{642, 1010}, {263, 679}},
                       .turn = quarterTurn()};
  site.onTap(truck).run({
      site.after(0.5, sound("Outdoor Brick.wav")),
      appear(site.find("HV_HouseWoodBase.png"), 0.8, 1.5),
      thrower(site, truck, TWoodA),
      site.driveOff(kDrivesOn),
  });
}

// The brush leaves the truck, zigzags down the house and goes back.
void paintWalls(Site& site) {
  // From the top point the brush goes down to the right edge at 1123, left to 634, down to the
  // right again at 1126, and ends on the left at 618.
  constexpr std::array<Vec2, 5> kWay{{{720, 649}, {1123, 392}, {634, 392}, {1126, 241}, {618, 242}}};
  auto* paintBrush = addBrush(site, "HV_PaintBrush.png", {357, 266});
  auto* truck = deliver(site, {294, 22}, {{"Paint_%d", 4}});
  site.onTap(truck).run({
      paintWith(paintBrush, truck, "Paint_2", kWay, site.find("HV_HouseWoodBase2.png")),
      site.driveOff(kDrivesOn),
  });
}

}  // namespace lf::house
