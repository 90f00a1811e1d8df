#pragma once

#include <optional>
#include <string>
#include <vector>

#include "scenes/shared/site.h"

// Pieces that fly off a vehicle. These functions add the pieces to the site at once, hidden, and return the
// action that sends them on their way; any node may run it.
namespace lf {

// Brings in a loaded flatbed, as `deliveryTo` says.
Skeleton* deliver(Site& site, Vec2 stop, SlotList cargo, const Node* behind = nullptr);

// One piece that arcs from the load to its place, where it vanishes and what it stands for is shown.
struct Flight {
  float wait = 0;
  std::string picture;
  Vec2 from;
  SlotList slots;           // leave the vehicle as the piece takes off
  Node* becomes = nullptr;  // shown as it lands
  std::optional<Vec2> to;   // by default, where that stands
  float height = 260;
  float seconds = 0.8;
  float rotation = 0;           // at take-off
  float scale = 1;              // likewise
  Action turn = sequence();     // what else it does in the air
  Action vanish = hide();       // how it gets out of sight
  Action landing = sequence();  // a sound, say
};

// Lasts until the piece has landed.
Action flight(Site& site, Skeleton* vehicle, const Flight& piece);
// The same with a sprite that the step has added itself, perhaps to throw it more than once. It takes off
// from where it is: `picture`, `from`, `rotation` and `scale` are not used.
Action flight(Sprite* flyer, Skeleton* vehicle, const Flight& piece);
// All at once, each after its own wait. Lasts until the last has landed.
Action flights(Site& site, Skeleton* vehicle, const std::vector<Flight>& pieces);

// Whole numbers, both ends included.
struct Range {
  Range(int only) : low(only), high(only) {}
  Range(int low, int high) : low(low), high(high) {}

  int pick() const;

  int low, high;
};

// A point drawn at random, x first.
struct Area {
  Range x{0}, y{0};

  Vec2 pick() const;
};

// A load that is thrown piece by piece, one every 0.1 s, while the script fades in what it builds.
struct Thrower {
  std::string picture;  // a "%d" in it counts the pieces from 1
  int count = 0;
  Area from;
  SlotList slots;  // each piece takes the next one with it; any that are left go at the end
  Area to;
  std::vector<Vec2> targets;  // in place of `to`: a point for each piece
  float height = 260;
  float seconds = 0.8;
  Action turn = sequence();
};

// Lasts until 0.1 s after the last piece has taken off.
Action thrower(Site& site, Skeleton* vehicle, const Thrower& load);
// The same with pieces that the step has added itself, in place of `picture`, `count` and `from`.
Action throwPieces(Skeleton* vehicle, const std::vector<Sprite*>& pieces, const Thrower& load);

// For `turn`: what most thrown pieces do.
Action quarterTurn();

}  // namespace lf
