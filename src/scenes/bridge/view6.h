#pragma once

#include "scenes/shared/site.h"

namespace lf {

// World 3: a bridge and its road, from clearing the banks to letting the river in.
class View6 : public Site {
 public:
  View6();
};

}  // namespace lf
