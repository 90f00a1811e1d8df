#include "engine/timeline.h"

#include <algorithm>

namespace lf {

struct Timeline::Entry {
  Action action;
  Action::Run run;
  std::string name;
};

Timeline::Timeline() = default;
Timeline::~Timeline() = default;

void Timeline::start(Node& node, Action action, std::string name) {
  if (!name.empty()) stop(name);
  action.start(node);
  entries_.push_back(std::make_unique<Entry>(Entry{std::move(action), {node}, std::move(name)}));
}

// Stopping only marks: the action may be the one that is running.
void Timeline::stop(const std::string& name) {
  for (auto& entry : entries_) entry->run.stopped |= entry->name == name;
}

void Timeline::stopAll() {
  for (auto& entry : entries_) entry->run.stopped = true;
}

bool Timeline::empty() const {
  return std::ranges::all_of(entries_, [](const auto& entry) { return entry->run.stopped; });
}

bool Timeline::beginFrame() {
  std::erase_if(entries_, [](const auto& entry) { return entry->run.stopped; });
  due_ = entries_.size();
  return due_ > 0;
}

void Timeline::advance(Ticks time) {
  for (std::size_t i = 0; i < due_; ++i) {
    Entry& entry = *entries_[i];
    if (!entry.run.stopped && entry.action.advance(entry.run, time)) entry.run.stopped = true;
  }
}

}  // namespace lf
