#pragma once

#include "scenes/shared/site.h"

namespace lf {

// World 5: a mill house on a river, with a water wheel and a water slide.
class View8 : public Site {
 public:
  View8();
};

}  // namespace lf
