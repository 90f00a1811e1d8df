#pragma once

#include <memory>

#include "engine/node.h"

namespace lf::common {

// Covers the window and keeps every touch from what lies beneath.
class Dialog : public Node {
 public:
  static std::unique_ptr<Dialog> create();
  // Shows a dialog by handing it over to `parent`.
  static Dialog* open(std::unique_ptr<Dialog> dialog, Node* parent);

  // Leaves the parent with the next frame.
  void close();

 private:
  Dialog();
  void hookTouchEvent();
};

}  // namespace lf::common
