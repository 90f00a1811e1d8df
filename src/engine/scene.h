#pragma once

#include <string>

#include "engine/node.h"

namespace lf {

// A container as large as the screen. It is placed by its lower left corner but scales about its centre.
class Layer : public Node {
 public:
  Layer();

  Transform toParentTransform() const override;
};

// The layer at the root of what the director runs.
class Scene : public Layer {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  virtual void onKeyReleased(Key /*key*/) {}

 private:
  std::string name_;
};

}  // namespace lf
