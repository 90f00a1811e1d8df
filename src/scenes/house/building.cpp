#include "scenes/house/steps.h"
#include "scenes/shared/unloading.h"

namespace lf::house {
namespace {

// Three strips of trim, which vanish into the whole as it fades in.
Action throwStrips(Site& site, Skeleton* truck) {
  const auto strip = [](int number, float wait, Vec2 to) {
    return Flight{.wait = wait,
                  .picture = "HV_Strip.png",
                  .from = {67, 272},
                  .slots = {numbered("House_Strip_%d", number)},
                  .to = to,
                  .seconds = 0.5,
                  .turn = rotateTo(30, 0.5)};
  };
  return flights(site, truck,
                 {strip(1, 0.8, {1107, 332}), strip(2, 1, {907, 349}), strip(3, 1.2, {578, 355})});
}

// The door and five windows, of which the truck shows four.
Action throwOpenings(Site& site, Skeleton* truck) {
  const auto opening = [&site](float wait, const char* picture, SlotList slots, const char* fitted) {
    return Flight{.wait = wait,
                  .picture = picture,
                  .from = {141, 291},
                  .slots = std::move(slots),
                  .becomes = site.find(fitted),
                  .seconds = 0.5};
  };
  return flights(site, truck,
                 {
                     opening(1.7, "HV_TGate1.png", {"WD_1"}, "HV_Gate1.png"),
                     opening(1.9, "HV_TGate2.png", {"WD_2"}, "HV_Gate2.png"),
                     opening(2.1, "HV_TGate3.png", {}, "HV_Gate3.png"),
                     opening(2.2, "HV_TGate3.png", {"WD_3"}, "HV_Gate31.png"),
                     opening(2.4, "HV_TGate4.png", {}, "HV_Gate4.png"),
                     opening(2.5, "HV_TGate4.png", {"WD_4"}, "HV_Gate41.png"),
                 });
}

}  // namespace

void layStones(Site& site) {
  const Slots stones{"House_Stone_%d", 26};
  auto* truck = deliver(site, {366, 364}, {stones}, site.find("HV_Rcc2.png"));
  const Action stoneA = thrower(site, truck,
                                {.picture = "HV_HouseStone.png",
                                 .count = 26,
                                 .from = {{142, 451}, 624},
                                 .slots = {stones},
                                 .to = {{594, 1100}, {203, 376}}});
  site.onTap(truck, {
                        site.after(0.5, underSound("Rock.mp3", delay(4))),
                        appear(site.find("HV_StoneLayer.png"), 0, 4),
                        stoneA,
                        site.driveOff(kDrivesOn),
                    });
}

// Twelve beams become the frame; then the drainpipe jumps up beside it.
void raiseFrame(Site& site) {
  const Slots beams{"House_Wood_%d", 12};
  auto* truck = deliver(site, {366, 364}, {beams, "House_Pipe"}, site.find("HV_StoneLayer.png"));
  const Action WoodA = thrower(site, truck,
                               {.picture = "HV_HouseWood%d.png",
                                .count = 12,
                                .from = {311, 636},
                                .slots = {beams},
                                .to = {{580, 1105}, {350, 390}},
                                .turn = quarterTurn()});
  const Action pipe = flight(site, truck,
                             {.wait = 0.8,
                              .picture = "HV_Pipe.png",
                              .from = {322, 576},
                              .slots = {"House_Pipe"},
                              .becomes = site.find("HV_Pipe.png"),
                              .height = 300,
                              .rotation = -110,
                              .turn = rotateBy(110, 0.8)});
  site.onTap(truck, {
                        site.after(0.9, sound("Wood.wav")),
                        appear(site.find("HV_SHouse.png"), 0.8, 1.7),
                        WoodA,
                        pipe,
                        delay(0.2),
                        site.driveOff(kDrivesOn),
                    });
}

void setRoof(Site& site) {
  auto* crane = site.driveIn({.cargo = {"Roof"}, .wait = 0.85, .from = {-628, 267}, .to = {372, 267}});
  site.onTap(crane, {lowerRoof(site, crane, "Roof", site.find("HV_HouseRoof.png"))});
}

// Bricks first, then the trim, the door and the windows.
void buildWalls(Site& site) {
  auto* truck = deliver(site, {294, 22}, {{"Brick_%d", 8}, {"House_Strip_%d", 3}, {"WD_%d", 4}});
  const Action BrickA = thrower(site, truck,
                                {.picture = "HV_Brick.png",
                                 .count = 8,
                                 .from = {346, 261},
                                 .slots = {{"Brick_%d", 16}},
                                 .to = {{580, 1105}, {195, 679}},
                                 .turn = quarterTurn()});
  const Action strips = throwStrips(site, truck);
  const Action openings = throwOpenings(site, truck);
  site.onTap(truck, {
                        site.after(0.5, sound("Door Wood Metal.mp3")),
                        appear(site.findAll({"HV_HouseBaseBck.png", "HV_HouseBase.png"}), 0.8, 1.3),
                        BrickA,
                        appear(site.find("HV_HouseStrip.png"), 0, 1.8),
                        together(strips, openings),
                        site.driveOff(kDrivesOn),
                    });
}

void cladWalls(Site& site) {
  const Slots boards{"House_Wood_Wall_%d", 11};
  auto* truck = deliver(site, {294, 22}, {boards});
  const Action TWoodA = thrower(site, truck,
                                {.picture = "HV_THouseWoodBase.png",
                                 .count = 11,
                                 .from = {211, 295},
                                 .slots = {boards},
                                 .to = {{642, 1010}, {263, 679}},
                                 .turn = quarterTurn()});
  site.onTap(truck, {
                        site.after(0.5, sound("Outdoor Brick.wav")),
                        appear(site.find("HV_HouseWoodBase.png"), 0.8, 1.5),
                        TWoodA,
                        site.driveOff(kDrivesOn),
                    });
}

// The brush leaves the truck, zigzags down the house and goes back.
void paintWalls(Site& site) {
  constexpr Vec2 kOnTruck{357, 266};
  auto* paintBrush = site.add("HV_PaintBrush.png", kOnTruck, Start::Hidden);
  paintBrush->setFlippedX(true);
  auto* truck = deliver(site, {294, 22}, {{"Paint_%d", 4}});

  const Action strokes =
      sequence(moveTo({1123, 392}, 0.7), flipX(false), moveTo({634, 392}, 0.7), flipX(true),
               moveTo({1126, 241}, 0.7), flipX(false), moveTo({618, 242}, 0.7));
  site.onTap(truck, {
                        appear(site.find("HV_HouseWoodBase2.png"), 0.5, 2.8),
                        hideCargo(truck, {"Paint_2"}),
                        on(paintBrush, show(), moveTo({720, 649}, 0.5), underLoop("Paint.wav", strokes),
                           moveTo(kOnTruck, 0.5), hide()),
                        showCargo(truck, {"Paint_2"}),
                        site.driveOff(kDrivesOn),
                    });
}

}  // namespace lf::house
