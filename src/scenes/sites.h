#pragma once

#include "scenes/shared/site.h"

// The six building sites. Each has a folder, in which viewN.cpp lists its steps, steps.h declares them,
// scenery.cpp says what stands there and habits.h, if it needs one, holds what several of its steps do alike.
namespace lf {

// World 1: a house, from clearing the plot to the garden gate.
class View4 : public Site {
 public:
  View4();
};

// World 2: a derelict plot becomes a park with a playground.
class View5 : public Site {
 public:
  View5();
};

// World 3: a bridge and its road, from clearing the banks to letting the river in.
class View6 : public Site {
 public:
  View6();
};

// World 4: a school, from clearing the plot to the first ring of its bell.
class View7 : public Site {
 public:
  View7();
};

// World 5: a mill house on a river, with a water wheel and a water slide.
class View8 : public Site {
 public:
  View8();
};

// World 6: a town, from knocking down the old factory to the trees and lamps of its street.
class View9 : public Site {
 public:
  View9();
};

}  // namespace lf
