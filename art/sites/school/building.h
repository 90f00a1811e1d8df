#pragma once

#include "kit/canvas.h"

// The school, in layer coordinates as it stands once the site has dropped.
namespace art::school {

inline constexpr Point kSchoolCentre{493, 474};
inline constexpr Box kFacade{118, 237, 752, 305};

void timberFrame(Canvas& c);
void brickWalls(Canvas& c);
void paintedWalls(Canvas& c);
void roof(Canvas& c);

// Four pencils for pillars, and one over the door.
void trim(Canvas& c);
void pencil(Canvas& c, Point end, Point tip, double width);

// Kinds 1 to 3 are windows and 4 is the door, each about its centre.
void opening(Canvas& c, int kind);
void openings(Canvas& c);      // all of them, in their places
void openingHoles(Canvas& c);  // the gaps that wait for them

}  // namespace art::school
