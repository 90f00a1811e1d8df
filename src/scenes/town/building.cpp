/*
 * Steps that put up the town's house, from its frame to the garden. In each, a vehicle drives in
 * with its load showing, and a tap on it runs a script whose actions follow one another. The
 * sprites that fly are added while the script is being built, hidden, so the order in which the
 * actions are made settles what is drawn over what, whatever the order in which they later run.
 * Most scripts end with the vehicle driving off, which also ends the step.
 */
#include "scenes/shared/building.h"
#include "scenes/shared/rub_tool.h"
#include "scenes/shared/unloading.h"
#include "scenes/town/habits.h"
#include "scenes/town/steps.h"

namespace lf::town {
namespace {

constexpr Vec2 kInFront{701, 6};  // where the flatbed stops once the house is in its way

Action throwAtWall(Site& site, Skeleton* truck, const char* picture, int count, Area from, Slots slots) {
  // `to` is a pair of ranges, not two corners: x is drawn from 100 to 921 and y from 320 to 556. A
  // `from` such as {757, 253} is a single point, as each range then holds one number.
  const Thrower load{.picture = picture,
                     .count = count,
                     .from = from,
                     .slots = {std::move(slots)},
                     .to = {{100, 921}, {320, 556}},
                     .turn = quarterTurn()};
  return thrower(site, truck, load);
}

// The seven pieces that crown the wall.
Action throwParapet(Site& site, Skeleton* truck) {
  constexpr Vec2 kTargets[]{{129, 509}, {852, 506}, {460, 525}, {471, 570},
                            {476, 596}, {482, 622}, {482, 593}};
  std::vector<Flight> pbPieces;
  for (int number = 1; Vec2 target : kTargets) {
    // Piece 1 takes off after 0.8 s and piece 7 after 2.0 s, landing at 2.5 s. The turn lasts as
    // long as the flight, so change both together.
    pbPieces.push_back({.wait = 0.6f + 0.2f * static_cast<float>(number),
                        .picture = numbered("V9_PB%d.png", number),
                        .from = {580, 253},
                        .slots = {numbered("PB%d", number)},
                        .to = target,
                        .seconds = 0.5,
                        .turn = rotateTo(30, 0.5)});
    ++number;
  }
  return flights(site, truck, pbPieces);
}

// The two parts of a window fly together.
Action throwWindow(Site& site, Skeleton* truck, int number, Vec2 middle, Vec2 upper) {
  // The lower part is the one that brings the finished window into view as it lands; the upper
  // part just vanishes. All windows share one upper picture, but each empties its own slot.
  const std::vector<Flight> pieces{
      {.picture = numbered("V9_MWindow%d.png", number),
       .from = {757, 253},
       .slots = {numbered("M Window%d", number)},
       .becomes = site.find(numbered("V9_Window%d.png", number)),
       .to = middle,
       .height = 200,
       .landing = sound("Place.mp3")},
      {.picture = "V9_Window_up1.png",
       .from = {468, 234},
       .slots = {numbered("Window_up%d", number)},
       .to = upper,
       .height = 200,
       .turn = rotateBy(-30, 0.8)},
  };
  return flights(site, truck, pieces);
}

Action throwLadderPart(Site& site, Skeleton* truck, const char* slot) {
  // It has no `becomes`, so `to` is required. The ladder that stays is `V9_Ladder.png`, which
  // `fitWindows` fades in.
  const Flight piece{.picture = "V9_Ladder1.png",
                     .from = {472, 268},
                     .slots = {slot},
                     .to = Vec2{621, 244},
                     .height = 200,
                     .landing = sound("Place.mp3")};
  return flight(site, truck, piece);
}

Action offerPlaster(Site& site) {
  // This runs while the caller's script is being built, so tool and hit box exist before the tap.
  // Only the returned action waits its turn.
  const Coat plaster{.tool = site.add("SV_Tool2.png", {-514, 162}, Start::Hidden),
                     .area = addHitBox(&site, kHouse, 10),
                     .coat = site.find("V9_HouseWall2.png"),
                     .covered = site.find("V9_HouseWall.png"),
                     .sound = "ointment_rubbing.mp3"};
  return offerCoat(site, plaster);
}

}  // namespace

void raiseFrame(Site& site) {
  auto* houseFrame = site.find("V9_SHouse.png");
  // The frame is looked up first because the truck is to be drawn behind it.
  auto* truck = deliver(site, {366, 364}, {frameBeams()}, houseFrame);
  site.onTap(truck).run({
      throwBeams(site, truck, {311, 636}, {{179, 845}, {350, 390}}, houseFrame),
      site.driveOff(kDrivesOn),
  });
}

// The wall first, then its top. Only half of the bricks are seen to fly.
void buildWalls(Site& site) {
  const Slots bricks{"Brick_%d", 16}, wallBricks{"WB%d", 14};
  auto* truck = deliver(site, kInFront, {bricks, wallBricks, {"PB%d", 7}});
  // Only bricks 1 to 8 leave with a flying piece; `Brick_9` to `Brick_16` vanish together at the
  // end of this throw. Separate statements fix the drawing order: bricks, wall bricks, then
  // parapet.
  const Action BrickA = throwAtWall(site, truck, "HV_Brick.png", 8, {757, 253}, bricks);
  const Action WallBA = throwAtWall(site, truck, "V9_WB1.png", 14, {580, 253}, wallBricks);
  const Action parapet = throwParapet(site, truck);
  const auto rise = [&site](const char* wall) {
    return sequence(site.after(0.5, sound("Door Wood Metal.mp3")), appear(site.find(wall), 0.8, 1.3));
  };
  // The parapet runs beside `WallBA`, which lasts 1.5 s. With the 0.8 s wait of `kDrivesOn` the
  // truck leaves at 2.3 s, after the last parapet piece has taken off at 2.0 s. Shorten either and
  // pieces would start from a truck that has gone.
  site.onTap(truck).run({
      sequence(rise("V9_HouseWall.png"), BrickA, delay(0.1)),
      sequence(rise("V9_HouseWallU.png"), meanwhile(truck, parapet), WallBA),
      site.driveOff(kDrivesOn),
  });
}

// Four windows and the ladder. When the truck has gone, the player rubs the first coat onto the wall.
void fitWindows(Site& site) {
  auto* truck = deliverInOrange(site, kInFront, {{"M Window%d", 4}, {"Window_up%d", 4}, {"Ladder%d", 2}});
  // `departure` and not `driveOff`, which would end the step before the plaster is offered. The
  // braced list is evaluated from left to right, so the tool is added last, over the flying
  // pieces.
  site.onTap(truck).run({
      throwWindow(site, truck, 1, {856, 385}, {856, 452}),
      throwWindow(site, truck, 2, {159, 376}, {152, 452}),
      throwWindow(site, truck, 3, {394, 405}, {406, 333}),
      throwWindow(site, truck, 4, {628, 370}, {633, 483}),
      appear(site.find("V9_Ladder.png"), 0.8, 1),
      throwLadderPart(site, truck, "Ladder1"),
      throwLadderPart(site, truck, "Ladder2"),
      site.departure({.wait = 0.8, .by = {1400, 0}, .voice = Voice::None}),
      offerPlaster(site),
  });
}

// The brush leaves the truck, zigzags along the house and goes back.
void paintWalls(Site& site) {
  constexpr std::array<Vec2, 5> kWay{{{122, 438}, {286, 251}, {524, 500}, {767, 255}, {990, 428}}};
  auto* paintBrush = addBrush(site, "V9_PaintBrush.png", {716, 230});
  // `Paint_2_2` must be part of this load, as it is the slot that goes with the brush.
  auto* truck = deliver(site, kInFront, {"Paint_2_2", "Paint_3_2", "Paint_1", "Paint_4"});
  site.onTap(truck).run({
      paintWith(paintBrush, truck, "Paint_2_2", kWay, site.find("V9_HouseWall3.png")),
      site.driveOff(kDrivesOn),
  });
}

void setTitleBoard(Site& site) {
  // The slot name has to match the crane's cargo list, which hides it on other visits, and the
  // name given to `lowerRoof`.
  auto* crane = site.driveIn({.cargo = {"Taital-copy"}, .wait = 0.85, .from = {-843, 171}, .to = {157, 171}});
  site.onTap(crane).run({lowerRoof(site, crane, "Taital-copy", site.find("V9_TitleBoard.png"))});
}

// Two patches jump off the truck. As the first lands, the turf and the dug ground fade away.
void layGarden(Site& site) {
  auto* truck = deliverInOrange(site, kInFront, {{"Garden_Part_%d", 21, 22}});
  auto* gardenPiece = site.add("HV_GrassP.png", {668, 268}, Start::Hidden);
  // Both patches use the one sprite. It ends its first jump hidden at {117, 200}, so the script
  // puts it back at {547, 264} before the second.
  const auto patch = [=](const char* slot, Vec2 to) {
    return on(gardenPiece, show(), hideCargo(truck, {slot}), jumpTo(to, 100, 0.5), hide());
  };
  const auto ground = site.findAll({"GrassRollA18.png", "V9_Hall3.png", "V9_Hall1.png"});
  // The 1.2 s delay holds the truck back: the second patch is down after 0.5 s, but the ground is
  // still to fade.
  site.onTap(truck).run({
      sequence(patch("Garden_Part_21", {117, 200}), sound("Place.mp3")),
      sequence(on(gardenPiece, place({547, 264})), sound("Place.mp3")),
      together(fadeAll(ground, 0, 1), patch("Garden_Part_22", {-7, 62}), delay(1.2)),
      site.driveOff({.wait = 0.2, .animation = "Run_Back", .by = {900, 0}, .seconds = 2}),
  });
}

}  // namespace lf::town
