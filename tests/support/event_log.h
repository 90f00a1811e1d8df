#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/observer.h"
#include "engine/transition.h"

namespace lf {

// Something that the game did.
struct Event {
  enum Kind { Touch, Sound, Animation, Scene, Problem, HostCall };

  Kind kind;
  std::string name;    // the touch's phase, the file, the animation, the screen, the asset or the method
  std::string detail;  // the animation's skeleton, the problem's reason or the call's text
  bool loop = false;   // of a sound
  Transition transition;
  Vec2 point;       // of a touch, in the coordinates of the screen
  double time = 0;  // seconds of game time
};

// All that has happened, in order.
class EventLog : public Observer {
 public:
  const std::vector<Event>& events() const { return events_; }
  // Those of one kind and, if one is given, of one name.
  std::vector<Event> all(Event::Kind kind, const std::string& name = {}) const;
  std::vector<std::string> names(Event::Kind kind) const;
  std::vector<double> times(Event::Kind kind, const std::string& name = {}) const;
  int count(Event::Kind kind, const std::string& name = {}) const;
  // Forgets the events, but not the problems.
  void clear() { events_.clear(); }

  // The problems reported since the last call.
  std::vector<Event> takeProblems();

  // Stamps the event with the time and adds it.
  void add(Event event);
  std::function<double()> clock;
  // If set, hears each event as it is added.
  std::function<void(const Event&)> listener;

 private:
  void touched(TouchPhase phase, Vec2 location) override;
  void soundPlayed(const std::string& file, bool loop) override;
  void animationChosen(const std::string& skeleton, const std::string& name) override;
  void sceneRequested(const std::string& name, const Transition& transition) override;
  void problem(const std::string& name, const std::string& reason) override;

  std::vector<Event> events_, problems_;
};

}  // namespace lf
