/*
 * Fills in what the park's vehicles have in common before the site drives them in, and sets up the
 * tap for loads of bricks.
 */
#include "scenes/park/habits.h"

#include "scenes/shared/building.h"

namespace lf::park {

Skeleton* rollIn(Site& site, Entry entry) {
  const bool fromTheRight = entry.from.x > kScreenCentre.x;
  // This overwrites any target the caller has set. A start at x = -300 gives a stop at 500, and a
  // start at 1718 a stop at 918.
  entry.to = entry.from + Vec2{fromTheRight ? -800 : 800, 0};
  return site.driveIn(rolling(std::move(entry)));
}

Skeleton* backInWithSand(Site& site, Vec2 from) {
  return rollIn(site, {.mirrored = true, .cargo = {"Truck_Sand"}, .animation = "Run_Back", .from = from});
}

void throwBricks(Site& site, Skeleton* truck, const Thrower& bricks, Action building, const Exit& exit) {
  site.onTap(truck).run({
      rattle(site),
      std::move(building),
      thrower(site, truck, bricks),
      site.driveOff(exit),
  });
}

}  // namespace lf::park
