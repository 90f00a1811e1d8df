#pragma once

#include "engine/backends.h"

namespace lf {

// A display that shows nothing and remembers what it was asked for.
class HeadlessDisplay : public Display {
 public:
  void setGLAttributes(const GLAttributes& wanted) override { attributes = wanted; }
  bool isOpen() const override { return viewName.has_value(); }
  void open(const std::string& name) override { viewName = name; }
  Size frameSize() const override { return size; }

  Size size{1280, 768};
  GLAttributes attributes;
  std::optional<std::string> viewName;  // nothing until the view is opened
};

}  // namespace lf
