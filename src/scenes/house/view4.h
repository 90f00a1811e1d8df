#pragma once

#include "scenes/shared/site.h"

namespace lf {

// World 1: a house, from clearing the plot to the garden gate.
class View4 : public Site {
 public:
  View4();
};

}  // namespace lf
