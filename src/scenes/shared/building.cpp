/*
 * Composes the scripts for building work out of shared actions for sounds, fades, flights and
 * cranes. Sounds and fades run beside the throws, so the finished picture comes up while its
 * pieces are still in the air. The functions return actions for the caller to put into a script,
 * but the pieces are added to the site when the function is called.
 */
#include "scenes/shared/building.h"

namespace lf {

Action rattle(Site& site) { return site.after(0.5, underSound("Rock.mp3", delay(4))); }

Action throwStones(Site& site, Skeleton* truck, Area from, Area to, Node* base) {
  // The count must equal the number of slots in baseStones(), which the truck is loaded with.
  const Thrower stoneA{
      .picture = "HV_HouseStone.png", .count = 26, .from = from, .slots = {baseStones()}, .to = to};
  return sequence(rattle(site), appear(base, 0, 4), thrower(site, truck, stoneA));
}

Action throwBeams(Site& site, Skeleton* truck, Area from, Area to, Node* frame) {
  const Thrower WoodA{.picture = "HV_HouseWood%d.png",
                      .count = 12,
                      .from = from,
                      .slots = {frameBeams()},
                      .to = to,
                      .turn = quarterTurn()};
  // The frame fades in from 0.8 to 2.5 s after the start, alongside the flying beams.
  return sequence(site.after(0.9, sound("Wood.wav")), appear(frame, 0.8, 1.7), thrower(site, truck, WoodA));
}

Action tossTurf(Site& site, Skeleton* truck, const char* slot, Vec2 from, Vec2 to) {
  const Flight patch{
      .picture = "HV_GrassP.png", .from = from, .slots = {slot}, .to = to, .height = 100, .seconds = 0.5};
  return flight(site, truck, patch);
}

Sprite* addBrush(Site& site, const char* picture, Vec2 onTruck) {
  Sprite* paintBrush = site.add(picture, onTruck, Start::Hidden);
  // Mirrored for the first stroke; paintWith then turns the brush round before each further one.
  paintBrush->setFlippedX(true);
  return paintBrush;
}

Action paintWith(Sprite* brush, Skeleton* truck, const char* slot, const std::array<Vec2, 5>& way,
                 Node* coat) {
  // Four strokes of 0.7 s make 2.8 s. The brush needs 0.5 s to reach the first point, so the coat,
  // with a delay of 0.5 and a fade of 2.8, comes up exactly during the strokes. The way back is
  // read from the brush when this action is made, so the brush must still be at its place on the
  // truck then.
  const Action strokes = sequence(moveTo(way[1], 0.7), flipX(false), moveTo(way[2], 0.7), flipX(true),
                                  moveTo(way[3], 0.7), flipX(false), moveTo(way[4], 0.7));
  return sequence({
      appear(coat, 0.5, 2.8),
      hideCargo(truck, {slot}),
      on(brush, show(), moveTo(way[0], 0.5), underLoop("Paint.wav", strokes), moveTo(brush->position(), 0.5),
         hide()),
      showCargo(truck, {slot}),
  });
}

Action unhook(Site& site, Skeleton* crane, const char* slot, Action stands) {
  return sequence({
      sequence(sound("Wood Roof.wav"), hideCargo(crane, {slot}), std::move(stands)),
      delay(2),
      site.driveOff(reversesOut(0.2)),
  });
}

Action lowerRoof(Site& site, Skeleton* crane, const char* slot, Node* roof) {
  // The wait covers only the lowering, so the roof changes from hook to house at the lowest point,
  // while the queued animation takes the hook up again.
  return sequence({
      sequence(playAnimation("Idle_To_Tap"), queueAnimation("Tap_To_Idle"), queueLoop("Idle")),
      delay(crane->duration("Idle_To_Tap")),
      unhook(site, crane, slot, reveal(roof)),
  });
}

}  // namespace lf
