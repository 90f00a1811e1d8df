#pragma once

#include "engine/node.h"

// What the title screen, the carousel and the grids have in common.
namespace lf {

// Adds the dimmed landscape that stands behind the carousel and the grids.
void addMenuBackground(Node* screen);

// Shrinks a little and grows back, without end.
Action pulse(float shrinkSeconds, float growSeconds);
// The same at a pace of its own, so that neighbours do not pulse in step.
Action randomPulse(float shortest, float longest);

// Whether the point, in the parent's coordinates, is on the node while it has the opacity that arms it.
bool isHit(const Node* node, Vec2 point, int armed);

}  // namespace lf
