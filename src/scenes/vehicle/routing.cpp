/*
 * Chooses where the petrol station and the car wash lead and by which transition. Both read the
 * current world from MainLOpen and the sub-level from LEVEL_NO, and hand `leave` a function that
 * stores the number for the next screen.
 */
#include "scenes/vehicle/routing.h"

#include <algorithm>
#include <map>
#include <vector>

#include "app/game_state.h"
#include "app/worlds.h"

namespace lf {
namespace {

// By world, the sub-levels that fade; all others slide.
using Fades = std::map<int, std::vector<int>>;

const Fades kFadesToSite{
    {1, {11, 12, 14, 15, 16, 20}},
    {2, {6, 9, 11, 15, 16, 17}},
    {3, {4, 5, 8, 9, 13, 15}},
    {4, {9, 11, 13, 14, 15, 16, 17, 18}},
    {5, {1, 3, 5, 6, 7, 8, 9, 11, 12, 14, 18, 19}},
};

const Fades kFadesToGrid{
    {2, {6, 9, 11, 15, 16}},
    {3, {4, 5, 8, 9, 13, 14, 15, 16}},
    {4, {9, 11, 13, 14, 15, 16, 17, 18}},
    {5, {3, 5, 6, 8, 9, 11, 12, 14, 15, 16, 18, 19}},
    {6, {5}},
};

Transition currentTransition(const Fades& fades) {
  // A world without a row has to be ruled out before its list is read. World 6 has none in
  // kFadesToSite and so slides to its site, but its sub-level 5 fades to the grid.
  const auto row = fades.find(MainLOpen);
  const bool listed = row != fades.end() && std::ranges::count(row->second, LEVEL_NO) > 0;
  return listed ? Transition::fade(0.3) : Transition::slide(0.5);
}

}  // namespace

void leaveForSite(Screen& station) {
  station.leave(world(MainLOpen).site, currentTransition(kFadesToSite), [] { RSCENENO = LEVEL_NO; });
}

void leaveForGrid(Screen& wash) {
  const World& current = world(MainLOpen);
  // After the last sub-level the mark returns to the first: with 20 of them, 19 gives 20 and 20
  // gives 1.
  wash.leave(current.grid, currentTransition(kFadesToGrid),
             [&] { *current.progress = LEVEL_NO < current.count() ? LEVEL_NO + 1 : 1; });
}

}  // namespace lf
