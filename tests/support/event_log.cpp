/*
 * Records what the game does. Each engine callback packs its arguments into an Event and passes it
 * to add, which stamps and stores it; the queries copy out of that one list. A problem goes into a
 * second list as well, so that clear and takeProblems do not affect each other.
 */
#include "support/event_log.h"

#include <utility>

#include "engine/director.h"

namespace lf {

std::vector<Event> EventLog::all(Event::Kind kind, const std::string& name) const {
  std::vector<Event> found;
  for (const Event& event : events_) {
    if (event.kind == kind && (name.empty() || event.name == name)) found.push_back(event);
  }
  return found;
}

std::vector<std::string> EventLog::names(Event::Kind kind) const {
  std::vector<std::string> found;
  for (const Event& event : all(kind)) found.push_back(event.name);
  return found;
}

std::vector<double> EventLog::times(Event::Kind kind, const std::string& name) const {
  std::vector<double> found;
  for (const Event& event : all(kind, name)) found.push_back(event.time);
  return found;
}

int EventLog::count(Event::Kind kind, const std::string& name) const {
  return static_cast<int>(all(kind, name).size());
}

// Leaves an empty list behind; the same problems remain in events() until clear.
std::vector<Event> EventLog::takeProblems() { return std::exchange(problems_, {}); }

void EventLog::add(Event event) {
  // `clock` must be set before the first event, as calling an empty std::function throws.
  event.time = clock();
  // The listener runs before the event is stored, so events() does not yet hold it.
  if (listener) listener(event);
  if (event.kind == Event::Problem) problems_.push_back(event);
  events_.push_back(std::move(event));
}

void EventLog::touched(TouchPhase phase, Vec2 location) {
  // A phase other than Began and Moved is logged as ended.
  const char* name = phase == TouchPhase::Began ? "began" : phase == TouchPhase::Moved ? "moved" : "ended";
  add({.kind = Event::Touch, .name = name, .point = director().runningScene()->toLocal(location)});
}

void EventLog::soundPlayed(const std::string& file, bool loop) {
  add({.kind = Event::Sound, .name = file, .loop = loop});
}

void EventLog::animationChosen(const std::string& skeleton, const std::string& name) {
  add({.kind = Event::Animation, .name = name, .detail = skeleton});
}

void EventLog::sceneRequested(const std::string& name, const Transition& transition) {
  add({.kind = Event::Scene, .name = name, .transition = transition});
}

void EventLog::problem(const std::string& name, const std::string& reason) {
  add({.kind = Event::Problem, .name = name, .detail = reason});
}

}  // namespace lf
