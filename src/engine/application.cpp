/*
 * Remembers the application built last, and forgets it on destruction unless a newer one has taken
 * its place.
 */
#include "engine/application.h"

namespace lf {
namespace {

Application* newest = nullptr;

}  // namespace

Application::Application() { newest = this; }

Application::~Application() {
  if (newest == this) newest = nullptr;
}

Application* Application::current() { return newest; }

}  // namespace lf
