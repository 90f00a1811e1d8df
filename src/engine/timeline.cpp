/*
 * Runs actions frame by frame while letting them start and stop one another. Stopped entries are
 * only marked until beginFrame() erases them and fixes how many take part, so advance() never
 * meets a shifted index.
 */
#include "engine/timeline.h"

#include <algorithm>

namespace lf {

struct Timeline::Entry {
  Action action;
  Node& node;
  std::string name;
  bool stopped = false;

  void advance(Ticks time) {
    Action::Run run{node, stopped};
    if (!stopped && action.advance(run, time)) stopped = true;
  }
};

Timeline::Timeline() = default;
Timeline::~Timeline() = default;

void Timeline::start(Node& node, Action action, std::string name) {
  if (!name.empty()) stop(name);
  action.start(node);
  // Each entry has its own allocation, so the one that is running stays where it is when an action
  // starts another and the vector grows.
  entries_.push_back(std::make_unique<Entry>(Entry{std::move(action), node, std::move(name)}));
}

void Timeline::startSince(Ticks time, Node& node, Action action) {
  start(node, std::move(action));
  // The entry lies beyond due_, so this frame's advance() does not count the time twice.
  entries_.back()->advance(time);
}

// Stopping only marks: the action may be the one that is running.
void Timeline::stop(const std::string& name) {
  for (auto& entry : entries_) entry->stopped |= entry->name == name;
}

void Timeline::stopAll() {
  for (auto& entry : entries_) entry->stopped = true;
}

bool Timeline::empty() const {
  return std::ranges::all_of(entries_, [](const auto& entry) { return entry->stopped; });
}

bool Timeline::beginFrame() {
  std::erase_if(entries_, [](const auto& entry) { return entry->stopped; });
  due_ = entries_.size();
  return due_ > 0;
}

void Timeline::advance(Ticks time) {
  for (std::size_t i = 0; i < due_; ++i) entries_[i]->advance(time);
}

}  // namespace lf
