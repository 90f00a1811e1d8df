/*
 * Plays the steps that build the sandpit and set up the rides and toys. The loads of sand share
 * one helper and the growing pieces another, and both look up the sprite that the scenery table
 * keeps ready for the step. assembleRide is the one step that hands over to the player in the
 * middle: its truck waits until the puzzle on the pop-up is done.
 */
#include "scenes/park/habits.h"
#include "scenes/park/steps.h"
#include "scenes/shared/drag_tray.h"
#include "scenes/shared/groundwork.h"

namespace lf::park {
namespace {

// Serves both loads of sand, which differ only in the picture that appears. The tipper stops at x
// = -412 + 800 = 388.
void tipIntoSandpit(Site& site, const char* picture) {
  auto* tipper = backInWithSand(site, {-412, 9});
  site.onTap(tipper).run({tipSand(site, tipper, site.find(picture), "Run_Back")});
}

// A piece of play equipment leaves the truck small, and grows on its way to where it stands.
Flight equipment(const Site& site, const char* picture, Vec2 from, const char* slot, float scale) {
  // The picture name is used twice, for what flies and to find the sprite that stays, so it must
  // match a row of the table. The scale is the size at the start: a ride begins at 0.4 and reaches
  // 1 after 0.8 s.
  return {.wait = 1,
          .picture = picture,
          .from = from,
          .slots = {slot},
          .becomes = site.find(picture),
          .scale = scale,
          .turn = scaleTo(1, 0.8),
          .landing = sound("Swip.wav")};
}

// The outline of the ride, and its six pieces on two pages.
DragTray* addRidePuzzle(Site& site) {
  // The first page holds four pieces, so the fifth and sixth spots start again from the left, at x
  // = 273 and 522.
  constexpr Vec2 kInTray[]{{251, 117}, {397, 118}, {530, 113}, {676, 109}, {273, 113}, {522, 120}};
  auto* tray = site.make<DragTray>(site, DragTray::Rules{.target = {528, 372},
                                                         .hop = 30,
                                                         .afterOpening = 0.5,
                                                         .afterLanding = 0.3,
                                                         .afterRelease = 0.3,
                                                         .firstPage = 4,
                                                         .afterPage = 0.35});
  tray->add("PV_MiniPopup.png", {514, 198});
  tray->add("PV_Popup.png", kScreenCentre);
  std::vector<Sprite*> overlays;
  // The outlines must be added in the order of their numbers, because the loop below pairs them
  // with the pieces by index.
  for (const std::string& outline : numbered("PV_PopupU%d.png", 1, 6)) {
    overlays.push_back(tray->add(outline, kScreenCentre));
  }
  // For i = 0 the player carries PV_PopupU1T1.png, and on landing the first outline changes from
  // PV_PopupU1.png to that same picture.
  for (int i = 0; i < 6; ++i) {
    const std::string piece = numbered("PV_PopupU1T%d.png", i + 1);
    tray->add({.thumbnail = numbered("PV_PopupPnl%d.png", i + 1),
               .place = kInTray[i],
               .carried = piece,
               .landing = on(overlays[i], sound("Place.mp3"), changePicture(piece))});
  }
  return tray;
}

}  // namespace

void fillSandpit(Site& site) { tipIntoSandpit(site, "PV_PlaySend.png"); }

void wallSandpit(Site& site) {
  const Slots bricks{"Plarean_Brick_%d", 14};
  auto* truck = rollIn(site, {.cargo = {bricks}, .from = {-549, 72}});
  const Thrower PlayBrickA{.picture = "Plarean_Brick_1.png",
                           .count = 14,
                           .from = {{82, 298}, 318},
                           .slots = {bricks},
                           .to = {{695, 1050}, 162}};
  throwBricks(site, truck, PlayBrickA, appear(site.find("PV_PlayWall.png"), 0, 3.2), reversesOut(0.8));
}

void topSandpitWall(Site& site) { tipIntoSandpit(site, "PV_PlayWallU.png"); }

// The ride jumps to its place. The player puts it together on a pop-up, and the truck backs out.
void assembleRide(Site& site) {
  auto* truck = rollIn(site, {.cargo = {"Ride_1"}, .from = {-531, 31}});
  // The flight and the puzzle are both made before the tap, so the tap only has to start them.
  const Action rideJumps = flight(site, truck, equipment(site, "PV_Ride.png", {232, 293}, "Ride_1", 0.4));
  DragTray* puzzle = addRidePuzzle(site);
  // The closing actions go into open() instead of following it in the list, so they wait for the
  // player. They do not run on the truck there, which is why the exit is wrapped in on(truck,
  // ...).
  site.onTap(truck).run({
      rideJumps,
      puzzle->open(sequence({
          puzzle->close(),  // once the last piece is in
          on(truck, site.driveOff(backsOut())),
      })),
  });
}

void placeSeesawAndBall(Site& site) {
  auto* truck = rollIn(site, {.cargo = {"Seasow", "Ball"}, .animation = "Run_Back", .from = {1718, 255}});
  // The ball is written out in full because equipment() would make it grow. It leaves 0.2 s after
  // the seesaw.
  const std::vector<Flight> toys{
      equipment(site, "PV_SeaSow.png", {853, 489}, "Seasow", 0.7),
      {.wait = 1.2,
       .picture = "PV_Ball.png",
       .from = {982, 491},
       .slots = {"Ball"},
       .becomes = site.find("PV_Ball.png"),
       .height = 200},
  };
  // The truck came from the right, from x = 1718 to 918, and goes back by the same 800. Neither of
  // the park's two usual exits does that.
  site.onTap(truck).run({
      flights(site, truck, toys),
      site.driveOff({.by = {800, 0}, .seconds = 2, .voice = Voice::AtEnd}),
  });
}

void placeSecondRide(Site& site) {
  auto* truck = rollIn(site, {.cargo = {"Ride_2"}, .from = {-531, 31}});
  // The truck, its stop and the starting point of the ride are those of assembleRide, but with no
  // puzzle the truck leaves straight after the flight.
  const Action ride = flight(site, truck, equipment(site, "PV_Ride2.png", {232, 293}, "Ride_2", 0.4));
  site.onTap(truck).run({ride, site.driveOff(backsOut())});
}

}  // namespace lf::park
