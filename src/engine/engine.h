#pragma once

#include "engine/backends.h"
#include "engine/observer.h"

namespace lf {

// Owns the services. While it exists, and only one does at a time, director(), audio(), assets(),
// settings() and the functions below reach them from anywhere.
class Engine {
 public:
  explicit Engine(const Backends& backends, Observer* observer = nullptr);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();
};

Display& display();
Host& host();
Platform targetPlatform();
Observer& observer();

}  // namespace lf
