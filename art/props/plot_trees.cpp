#include "props/plot_trees.h"

#include "props/plants.h"

namespace art {

void plotTree(Canvas& c, int number, Point centre) {
  const Point foot = centre - Point{0, kPlotTreeHeight / 2};
  const double scale = kPlotTreeHeight / 200;
  if (number == 1) appleTree(c, foot, scale);
  if (number == 2) roundTree(c, foot, scale);
  if (number == 3) pineTree(c, foot, scale);
}

}  // namespace art
