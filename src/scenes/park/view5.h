#pragma once

#include "scenes/shared/site.h"

namespace lf {

// World 2: a derelict plot becomes a park with a playground.
class View5 : public Site {
 public:
  View5();
};

}  // namespace lf
