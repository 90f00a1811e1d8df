/*
 * Furnishes the finished bridge with footpaths, lights, trees and railings. Each step first calls
 * finishRoad(), since the road it builds on is not left over from an earlier step. Lights and
 * trees share standUp(), which sends one piece from the truck to each picture waiting in the
 * scene. The railings add a puzzle whose completion brings in the crane.
 */
#include "app/sprite_helper.h"
#include "scenes/bridge/habits.h"
#include "scenes/bridge/pieces.h"
#include "scenes/bridge/steps.h"

namespace lf::bridge {
namespace {

constexpr Exit kLeavesBridge{.wait = 0.2, .by = {-700, 0}, .seconds = 2};

// The road comes first, then the truck that drives onto it.
Skeleton* driveOntoBridge(Site& site, const Slots& load) {
  finishRoad(site);
  return arrive(site, {.cargo = {load}, .from = {-224, 254}, .to = {476, 254}});
}

// Each leaves the truck lying down, and lands upright where its like is waiting to be shown.
Action standUp(Site& site, Skeleton* truck, const char* picture, const Slots& load, const Action& landing) {
  // Takes the waiting pictures in order and gives each the next slot on the truck. There must be
  // at least as many slots as pictures, since at() throws otherwise.
  std::vector<Flight> pieces;
  int number = 0;
  for (Sprite* standing : site.findAll({picture})) {
    // The index is raised after use, so the first picture gets slot name 0 but take-off number 1,
    // which takeOffTime() expects.
    const std::string& slot = load.names.at(number++);
    // A piece starts tilted by -80 and turns by 80 during its 0.5 s flight, so it lands at 0,
    // upright. It is then put off screen, and the standing picture takes its place.
    pieces.push_back({.wait = takeOffTime(number),
                      .picture = picture,
                      .from = {424, 489},
                      .slots = {slot},
                      .becomes = standing,
                      .height = 200,
                      .seconds = 0.5,
                      .rotation = -80,
                      .turn = rotateBy(80, 0.5),
                      .vanish = place(kOffScreen),
                      .landing = landing});
  }
  return flights(site, truck, pieces);
}

// The railing with its seven gaps, and under each gap the piece that fits it.
std::vector<Piece> addRailingPuzzle(Node* popup) {
  // Each pair holds a gap in the railing and the spot below it where the loose piece starts; the
  // order also numbers the part pictures from 1 to 7.
  constexpr struct {
    Vec2 place, piece;
  } kSpots[]{{{252, 459}, {238, 205}}, {{337, 479}, {326, 205}}, {{424, 492}, {418, 205}},
             {{513, 494}, {510, 205}}, {{600, 491}, {600, 205}}, {{687, 478}, {687, 205}},
             {{775, 457}, {776, 205}}};

  addPicture(popup, "BV_Popup.png", kScreenCentre);
  addPicture(popup, "BV_Ralling.png", {512, 474});
  std::vector<Sprite*> parts;
  for (const auto& spot : kSpots) {
    const int number = static_cast<int>(parts.size()) + 1;
    parts.push_back(addPicture(popup, numbered("BV_RallingP%d.png", number), spot.place, Start::Hidden));
  }
  std::vector<Piece> pieces;
  for (const auto& spot : kSpots) {
    // The number of pieces so far is the index of the matching part, as both loops go through the
    // same spots.
    Sprite* part = parts[pieces.size()];
    pieces.push_back(
        {addPicture(popup, "BV_PopupP.png", spot.piece), part, moveTo(spot.place, 0.5), reveal(part)});
  }
  return pieces;
}

}  // namespace

// The paths fade in while the truck throws its tiles: fourteen slots, matched by the thrower's
// count of fourteen.
void layFootpaths(Site& site) {
  const Slots tiles{"Tiles_%d", 14};
  auto* truck = driveOntoBridge(site, tiles);
  const Thrower TilesA{.picture = "BV_Tiles.png",
                       .count = 14,
                       .from = {{299, 553}, 467},
                       .slots = {tiles},
                       .to = {{341, 681}, {652, 692}},
                       .turn = quarterTurn()};
  site.onTap(truck).run({
      appear(site.findAll(numbered("BV_FootPath%d.png", 1, 2)), 0.8, 1.9),
      thrower(site, truck, TilesA),
      delay(0.2),
      site.driveOff({.wait = 0.8, .by = {-700, 0}}),
  });
}

// The clatter lasts from the first landing to the last.
void raiseLights(Site& site) {
  const Slots lights{"Light_Pole_%d", 10};
  auto* truck = driveOntoBridge(site, lights);
  // The first pole leaves at 0.3 s and lands at 0.8; the tenth leaves at 2.1 and lands at 2.6. The
  // sound therefore starts at 0.8 and lasts 1.8. With another number of poles the 1.8 must change
  // too.
  site.onTap(truck).run({
      site.after(0.8, underLoop("Wood And Metal.mp3", delay(1.8))),
      standUp(site, truck, "BV_Light.png", lights, sequence()),
      site.driveOff(kLeavesBridge),
  });
}

// Here each landing has its own sound, and the step is handed over after a short pause once the
// truck has left.
void plantTrees(Site& site) {
  const Slots trees{"Tree_%d", 6};
  auto* truck = driveOntoBridge(site, trees);
  site.onTap(truck).run({
      standUp(site, truck, "BV_Tree.png", trees, sound("Wood Roof.wav")),
      site.departure(kLeavesBridge),
      delay(0.3),
      site.handOver(),
  });
}

// The player puts the railing together on a pop-up; then the crane brings it.
void setRailings(Site& site) {
  finishRoad(site);
  const std::vector<Sprite*> railings = site.findAll({"BV_BRalling.png", "BV_URalling.png"});
  Entry entry = craneWith("Bridge_Ralling");
  // The crane has to pass behind the last of the railing pictures, so they are looked up before it
  // is parked.
  entry.behind = railings.back();
  auto* crane = site.park(entry);
  // The tap is prepared now, but the crane enters only when the puzzle is solved.
  site.onTap(crane).run({setDown(site, crane, "Bridge_Ralling", railings)});

  auto* popupLayer = site.make<Layer>();
  // Starting at scale 0 keeps the pop-up out of sight until it grows in.
  popupLayer->setScale(0);
  const std::vector<Piece> pieces = addRailingPuzzle(popupLayer);
  const Action craneComes =
      sequence(on(popupLayer, scaleTo(0, 0.5, backIn)), on(crane, site.entrance(entry)));
  const Action arm = offerPieces(site, {.pieces = pieces, .whenDone = craneComes});
  // The pieces are armed after the pop-up has reached full size, and the hint follows, from the
  // first piece to its gap.
  popupLayer->run(delay(0.5), scaleTo(1, 0.5, backOut), arm, [&site, first = pieces.front()] {
    SH.setMoveIndication(&site, first.sprite->position(), first.target->position(), 0);
  });
}

}  // namespace lf::bridge
