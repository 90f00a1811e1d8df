#pragma once

#include "scenes/shared/site.h"

namespace lf {

// World 4: a school, from clearing the plot to the first ring of its bell.
class View7 : public Site {
 public:
  View7();
};

}  // namespace lf
