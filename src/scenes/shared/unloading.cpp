/*
 * Makes cargo fly off a vehicle. A piece starts as a hidden sprite; at take-off the slots it
 * stands for leave the vehicle, and `arc` shows it, throws it and takes it out of sight. `flight`
 * gives one piece its own timing, while `throwPieces` launches a row of them at a fixed beat.
 */
#include "scenes/shared/unloading.h"

#include "engine/random.h"

namespace lf {
namespace {

constexpr float kThrowInterval = 0.1;

Action arc(Vec2 to, float height, float seconds, Action turn, Action vanish) {
  return sequence(show(), together(jumpTo(to, height, seconds), std::move(turn)), std::move(vanish));
}

}  // namespace

Skeleton* deliver(Site& site, Vec2 stop, SlotList cargo, const Node* behind) {
  Entry entry = deliveryTo(stop, std::move(cargo));
  entry.behind = behind;
  return site.driveIn(entry);
}

Action flight(Site& site, Skeleton* vehicle, const Flight& piece) {
  Sprite* flyer = site.add(piece.picture, piece.from, Start::Hidden);
  flyer->setRotation(piece.rotation);
  flyer->setScale(piece.scale);
  return flight(flyer, vehicle, piece);
}

Action flight(Sprite* flyer, Skeleton* vehicle, const Flight& piece) {
  // One of `to` and `becomes` must be set. The target is read as the action is built, so moving
  // `becomes` later does not shift the landing.
  const Vec2 to = piece.to ? *piece.to : piece.becomes->position();
  return on(flyer, delay(piece.wait), hideCargo(vehicle, piece.slots),
            arc(to, piece.height, piece.seconds, piece.turn, piece.vanish), piece.landing,
            piece.becomes ? reveal(piece.becomes) : sequence());
}

Action flights(Site& site, Skeleton* vehicle, const std::vector<Flight>& pieces) {
  Actions all;
  for (const Flight& piece : pieces) all.push_back(flight(site, vehicle, piece));
  return together(std::move(all));
}

int Range::pick() const { return low == high ? low : randomInt(low, high); }

Vec2 Area::pick() const { return {x.pick(), y.pick()}; }

Action thrower(Site& site, Skeleton* vehicle, const Thrower& load) {
  std::vector<Sprite*> pieces;
  for (int number = 1; number <= load.count; ++number) {
    pieces.push_back(site.add(numbered(load.picture, number), load.from.pick(), Start::Hidden));
  }
  return throwPieces(vehicle, pieces, load);
}

Action throwPieces(Skeleton* vehicle, const std::vector<Sprite*>& pieces, const Thrower& load) {
  // The lambdas may outlive the reference `load`, so they share this copy.
  const auto shared = std::make_shared<const Thrower>(load);
  const std::vector<std::string> slots = namesOf(load.slots);
  Actions throws;
  for (int i = 0; i < std::ssize(pieces); ++i) {
    // A random target is drawn when this is called, not while the list is built. `targets`, if
    // used, needs a point for each piece, or `at` throws.
    const auto fly = [load = shared, i] {
      return arc(load->targets.empty() ? load->to.pick() : load->targets.at(i), load->height, load->seconds,
                 load->turn, hide());
    };
    throws.push_back(delay(kThrowInterval));
    if (i < std::ssize(slots)) throws.push_back(hideCargo(vehicle, {slots[i]}));
    throws.push_back(meanwhile(pieces[i], deferred(fly)));
  }
  // With 16 slots and 8 pieces, slots 9 to 16 are cleared here, 0.9 s after the start.
  return sequence(sequence(std::move(throws)), delay(kThrowInterval), hideCargo(vehicle, load.slots));
}

Action quarterTurn() { return rotateTo(90, 0.5); }

}  // namespace lf
