#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/sprite.h"

namespace lf {

// One point, {3, 4}, or several, {{3, 4}, {5, 6}}.
struct Places : std::vector<Vec2> {
  Places(int x, int y) : vector{Vec2{x, y}} {}
  Places(Vec2 point) : vector{point} {}
  Places(std::initializer_list<Vec2> points) : vector(points) {}
  Places(std::vector<Vec2> points) : vector(std::move(points)) {}
};

// One step, {7}, or a run of them, {4, 17}.
struct Steps {
  Steps(int only) : first(only), last(only) {}
  Steps(int first, int last) : first(first), last(last) {}

  bool contains(int step) const { return step >= first && step <= last; }

  int first, last;
};

// How a picture starts out: in sight, or waiting to be shown or faded in.
enum class Start { Shown, Hidden, Clear };

// A row of a site's table of what stands on it. The table's order is the drawing order.
struct Scenery {
  using Adjust = std::function<void(Sprite&, int step)>;

  std::string picture;  // a "%d" in it counts the places from 1
  Places places;
  Steps steps;
  Start start = Start::Shown;  // in the first of its steps, the one that builds it
  Adjust adjust;               // a scale, a flip, a shift
  bool lastFirst = false;      // the first place is drawn in front
};

using SceneryTable = std::vector<Scenery>;

// For `adjust`: mirrors the picture.
void flipped(Sprite& sprite, int step);
// For `adjust`: what step `last` has faded out keeps its place, clear, in the later ones.
Scenery::Adjust clearAfter(int last);
// A row of the foundation's pillars: squat, and the first in front.
Scenery pillarRow(const char* picture, Places places, Steps steps);

// Adds a picture to `parent`.
Sprite* addPicture(Node* parent, const std::string& file, Vec2 position, Start start = Start::Shown);
// Adds what stands in `step` to `parent`. Returns it row by row, each row in the order of its places.
std::vector<Sprite*> addScenery(Node* parent, const SceneryTable& table, int step);

}  // namespace lf
