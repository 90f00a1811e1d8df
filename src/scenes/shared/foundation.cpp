/*
 * Composes the scripts and vehicle entries for laying a foundation. Bare moves and animations in a
 * script act on the node that runs it, the vehicle, while on(...) hands a part to another node and
 * waits for it, and meanwhile(...) starts that part and goes straight on. Building a script moves
 * nothing, but drivePiles and driveInChute also act on the site the moment they are called.
 */
#include "scenes/shared/foundation.h"

namespace lf {
namespace {

constexpr Vec2 kOverTheLoad{337, 640};

Action drill(const DrillSpot& spot) {
  // A heap that goes is hidden after 1 s, the same second that drillHoles waits before it moves
  // the rig on. Change the two together.
  const Action heap = spot.heapStays ? reveal(spot.heap) : meanwhile(spot.heap, show(), delay(1), hide());
  return sequence(heap, playAnimation("Tap"), queueLoop("Idle"), sound("Floor Drill.wav"),
                  appear(spot.hole, 0, 1));
}

Action drop(const PileColumn& column) {
  // The back pile falls 0.1 s longer, so a script that contains the drop goes on after 0.35 s.
  return together(on(column.front.sprite, moveBy({0, -900}, 0.25)),
                  on(column.back.sprite, moveBy({0, -900}, 0.35)));
}

// Pieces leave 0.2 s apart by `order`. The two turns add up to the flight: for 0.8 s, 0.2 s to
// straighten and 0.6 s to tip over, so `seconds` must be more than 0.2.
Flight formworkPiece(int order, const char* picture, std::string slot, Node* laid, float seconds) {
  return {.wait = 0.2f * static_cast<float>(order),
          .picture = picture,
          .from = kOverTheLoad,
          .slots = {std::move(slot)},
          .becomes = laid,
          .height = 200,
          .seconds = seconds,
          .rotation = -70,
          .turn = sequence(rotateTo(0, 0.2), rotate3dTo(300, seconds - 0.2f)),
          .vanish = place(kOffScreen)};
}

bool isSideBoard(int number) { return number == 2 || number == 3; }

}  // namespace

Action drillHoles(Site& site, const std::vector<DrillSpot>& spots) {
  Actions script;
  for (const DrillSpot& spot : spots) {
    // Skipped for the first spot, where the rig already stands when it is tapped.
    if (!script.empty()) script.push_back(sequence(delay(1), loopAnimation("Run_Back"), moveTo(spot.rig, 1)));
    script.push_back(drill(spot));
  }
  script.push_back(site.driveOff(reversesOut(1)));
  return sequence(std::move(script));
}

Action twoBlows(Skeleton* driver, const Pile& pile) {
  // The picture changes when the animation's length has passed. With lengths of 1 and 1.5 s, the
  // pictures change at 1 s and 2.5 s, in step with the queued animations.
  const auto blow = [&](const char* animation, const char* picture) {
    return sequence(sound("Metal hit.wav"), delay(driver->duration(animation)),
                    on(pile.sprite, changePicture(numbered(picture, pile.number))));
  };
  return sequence(playAnimation("Tap_1"), queueAnimation("Tap_2"), queueLoop("Idle"),
                  blow("Tap_1", "HV_Piller%dA1.png"), blow("Tap_2", "HV_Piller%dA2.png"));
}

Action drivePiles(Site& site, Skeleton* driver, const std::vector<PileColumn>& columns,
                  const Hammering& hammer) {
  // Run by the site at once, not by the tap, so the loop below leaves out the first column's drop.
  // `columns` must not be empty.
  site.run(delay(0.5), drop(columns.front()));

  Actions script;
  for (const PileColumn& column : columns) {
    if (!script.empty()) {
      script.push_back(
          sequence(delay(0.5), loopAnimation("Run_Back"), moveTo(column.front.driver, 1.2), drop(column)));
    }
    // `hammer` is called here, while the script is being built. It must return its action and not
    // move anything itself.
    script.push_back(hammer(driver, column.front));
    script.push_back(sequence(delay(0.5), moveTo(column.back.driver, 0.5)));
    script.push_back(hammer(driver, column.back));
  }
  script.push_back(site.driveOff(reversesOut(0.5)));
  return sequence(std::move(script));
}

Flight formworkBoard(int number, Node* laid) {
  Flight board = formworkPiece(number - 1, "HV_Wood1.png", numbered("Wood_%d", number), laid, 0.8);
  // Replaces the whole turn, including the part that straightens the board.
  if (isSideBoard(number)) board.turn = rotate3dTo(90, 0.8);
  return board;
}

Flight formworkRod(int number, Node* laid) {
  // Rods queue up behind the four boards: rod 1 has order 4 and waits 0.8 s, rod 6 has order 9 and
  // waits 1.8 s.
  return formworkPiece(number + 3, "HV_Road1.png", numbered("Rod_%d", number), laid, 0.5);
}

Entry mixerBacksTo(Vec2 stop, const Node* behind) {
  return {.mirrored = true,
          .smokes = false,
          .behind = behind,
          .wait = 0.85,
          .animation = "Run_Back",
          .from = stop - Vec2{900, 0},
          .to = stop,
          .arrival = kBrakesInReverse};
}

void hideAllButChute(Skeleton* mixer) {
  hideSlots(mixer, {"Petrol_Tank_Cap", "Petrol_Tank", "Body", "Mirror", "Mixer_1"});
  hideSlots(mixer, {"Chessis_Back", "Chessis", "Hood_Wheel", {"Tyre_%d", 3, 5}, {"Suspension_%d", 2}});
}

Skeleton* driveInChute(Site& site, Entry mixer) {
  mixer.behind = nullptr;
  mixer.smokes = true;
  // The site keeps a single engine sound id. A second entrance with sounds would overwrite it, and
  // the first effect could no longer be stopped.
  mixer.sounds = mixer.hints = false;
  Skeleton* chute = site.driveIn(mixer);
  hideAllButChute(chute);
  return chute;
}

Action pour(Skeleton* chute, const Formwork& formwork) {
  const float pouring = chute->duration("Tap");
  Actions script = listOf(on(chute, playAnimation("Tap"), queueLoop("Idle")));
  // These fades run alongside, and the slab's fade below is what holds the script for the length
  // of the animation.
  for (Sprite* piece : formwork.covered) script.push_back(meanwhile(piece, fadeOut(pouring)));
  script.push_back(underLoop("concrete.wav", on(formwork.slab, fadeIn(pouring))));
  return sequence(std::move(script));
}

Action foldAway(const Formwork& formwork) {
  Actions all;
  int number = 0;
  for (Sprite* board : formwork.boards) {
    // Boards come in the order back, right, left, front, so numbers 2 and 3 shrink in width and
    // the others in height. Without sides the count is not needed and stays at 0.
    const bool isSide = formwork.hasSides && isSideBoard(++number);
    all.push_back(meanwhile(board, scaleTo(isSide ? Vec2{0, 1} : Vec2{1, 0}, 0.5), hide()));
  }
  return sequence(std::move(all));
}

Action pullAway(Site& site, Skeleton* chute) {
  // The chute is a separate vehicle, so its wait, distance and time must equal those of the
  // departure below, or it comes apart from the mixer.
  return sequence(meanwhile(chute, delay(0.2), loopAnimation("Run_Front"), moveBy({-900, 0}, 2), hide()),
                  site.departure({.wait = 0.2, .by = {-900, 0}, .seconds = 2}));
}

Action pourSlab(Site& site, Skeleton* chute, const Formwork& formwork) {
  return sequence(pour(chute, formwork), foldAway(formwork), pullAway(site, chute), site.handOver());
}

}  // namespace lf
