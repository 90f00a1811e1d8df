/*
 * Picks a tree by number: 1 bears apples, 2 is darker green, others yellowish green.
 */
#include "props/plot_trees.h"

#include "props/plants.h"

namespace art {

void wildTree(Canvas& c, int number, Point foot, double scale) {
  if (number == 1)
    appleTree(c, foot, scale);
  else
    roundTree(c, foot, scale, number == 2 ? Color{0x4aa85a} : Color{0x8cc63f});
}

}  // namespace art
