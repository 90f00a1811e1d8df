#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/director.h"
#include "engine/draw_list.h"
#include "engine/engine.h"
#include "platform/headless/headless_audio.h"
#include "platform/headless/headless_display.h"
#include "platform/headless/headless_pictures.h"
#include "support/event_log.h"
#include "support/fake_host.h"
#include "support/find_nodes.h"

namespace lf {

// What each engine seeds the random engine with as it starts. A test program may change it before its first
// test, to play every place another way.
inline unsigned engineSeed = 1;

// A headless engine on a clock that is turned by hand, and a finger to touch it with.
class Rig {
 public:
  Rig();
  Rig(const Rig&) = delete;
  Rig& operator=(const Rig&) = delete;
  virtual ~Rig() = default;

  // Starts a new engine in place of any earlier one: time 0, no events, no scene, the random engine seeded
  // with `engineSeed`.
  void startEngine(const std::string& assetFolder);

  // Seconds of game time since the engine started.
  double now() const { return toSeconds(director().now()); }
  void step(int frames = 1);
  // Runs the nearest whole number of frames.
  void wait(double seconds);
  // Runs until the condition holds; false if it still does not after `limit` seconds.
  bool waitUntil(const std::function<bool()>& condition, double limit = 120);
  // Lets a running transition end.
  void finishTransition();

  // Calls `act` again and again, and breaks it off after the first frame that leaves `done` true. A finger
  // that is down then is lifted. Each call of `act` must take at least one frame.
  void repeatUntil(const std::function<bool()>& done, const std::function<void()>& act);

  // Points are in the coordinates of the running scene. Each phase takes one frame.
  void press(Vec2 point);
  void move(Vec2 point);
  void release();
  void cancel();
  void tap(Vec2 point);
  // Presses, moves in a straight line and releases.
  void drag(Vec2 from, Vec2 to, int moves = 10);

  // During a transition, the outgoing scene.
  Scene& scene() const { return *director().runningScene(); }
  // What the present frame would draw.
  DrawList frame() const;

  EventLog log;
  FakeHost fakeHost{log};
  HeadlessDisplay fakeDisplay;
  HeadlessAudio speakers;
  HeadlessPictures fakePictures;
  // These four hold from the next start.
  Platform platform = Platform::Desktop;
  std::string settingsFile;
  PictureStore* pictureStore = &fakePictures;
  AudioDevice* audioDevice = &speakers;
  // If set, are called around each frame.
  std::function<void()> beforeFrame, afterFrame;

 private:
  std::function<bool()> breakOff_;
  std::optional<Engine> engine_;
};

}  // namespace lf
