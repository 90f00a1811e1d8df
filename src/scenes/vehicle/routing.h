#pragma once

#include "app/screen.h"

namespace lf {

// From the petrol station to the current world's building site; RSCENENO becomes the step's number.
void leaveForSite(Screen& station);
// From the car wash to the current world's grid, with the next sub-level marked.
void leaveForGrid(Screen& wash);

}  // namespace lf
