#pragma once

#include "scenes/shared/site.h"

namespace lf {

// World 6: a town, from knocking down the old factory to the trees and lamps of its street.
class View9 : public Site {
 public:
  View9();
};

}  // namespace lf
