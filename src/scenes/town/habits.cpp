/*
 * Has the plain flatbed drive in with the delivery, then hides two of its slots and shows the
 * coloured ones instead.
 */
#include "scenes/town/habits.h"

namespace lf::town {

Skeleton* deliverInOrange(Site& site, Vec2 stop, SlotList cargo) {
  Entry entry = deliveryTo(stop, std::move(cargo));
  entry.vehicle = Flatbed;
  Skeleton* truck = site.driveIn(entry);
  hideSlots(truck, {"Body", "Bucket"});
  showSlots(truck, {"Body_Orange", "Bucket_Blue"});
  return truck;
}

}  // namespace lf::town
