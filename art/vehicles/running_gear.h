#pragma once

#include "vehicles/model.h"

// What a vehicle stands on.
namespace art {

inline constexpr Color kRubber = 0x262b35;

// The soft shadow on the ground. Add it first; it travels in the first tyre's picture.
void addShadow(Model& m, double left, double right, double ground);

void drawWheel(Canvas& c, Point centre, double radius, Color hub = kSilver);
// A wheel that turns, as the slot and bone "Tyre_N" with the role's tyre number.
void addWheel(Model& m, Model::Role role, Point centre, double radius, Color hub = kSilver);

// A crawler track that fills the box, with creeping links and turning wheels. It is tyre 1.
void addTrack(Model& m, int piece, Box box, Color hubs = kYellow);

// A strut from a wheel up into what stands over it, for the puzzle's piece alone (Model::mount): the
// corners are from the wheel's centre.
void addWheelMount(Model& m, int piece, Point wheel, const Points& corners);
// An arch over one wheel, or over a row of them from `first` to `last`.
void drawMudguard(Canvas& c, Point first, Point last, double wheelRadius, Color color);
// The same, its dark well left out where the tyre of `tyreRadius` stands in front of it, so that a piece made
// of it keeps in sight whatever of it shows once the wheel stands.
void drawMudguardOutside(Canvas& c, Point first, Point last, double wheelRadius, double tyreRadius,
                         Color color);

}  // namespace art
