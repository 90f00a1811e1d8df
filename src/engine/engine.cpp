/*
 * Holds the one set of services behind the global accessors. Engine creates and deletes it; apart
 * from observer(), which falls back to a plain one, the accessors need a living Engine.
 */
#include "engine/engine.h"

#include <cassert>
#include <cstdio>

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/settings.h"

namespace lf {
namespace {

// The order of members matters: each is built from those above it, and destruction runs backwards,
// so the director can still stop its scenes' loops through the audio.
struct Services {
  Backends backends;
  Assets assets{backends.assetFolder, backends.pictures};
  Audio audio{backends.audio, assets};
  Settings settings{backends.settingsFile};
  Director director{backends.display, audio};
};

Services* services = nullptr;
Observer plainObserver;
Observer* currentObserver = &plainObserver;

}  // namespace

Engine::Engine(const Backends& backends, Observer* observer) {
  assert(!services);
  // Set first, so that problems met while the services are built reach the given observer.
  if (observer) currentObserver = observer;
  services = new Services{backends};
}

Engine::~Engine() {
  // The pointer is cleared only afterwards, as scenes being destroyed may still call the
  // accessors.
  delete services;
  services = nullptr;
  currentObserver = &plainObserver;
}

Assets& assets() { return services->assets; }
Audio& audio() { return services->audio; }
Settings& settings() { return services->settings; }
Director& director() { return services->director; }
Display& display() { return services->backends.display; }
Host& host() { return services->backends.host; }
Platform targetPlatform() { return services->backends.platform; }
Observer& observer() { return *currentObserver; }

void Observer::problem(const std::string& name, const std::string& reason) {
  const std::lock_guard lock(standardErrorMutex());
  std::fprintf(stderr, "lanternfold: %s: %s\n", name.c_str(), reason.c_str());
}

}  // namespace lf
