#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/action.h"

namespace lf {

// The running actions of one node. Any of them may start or stop others while it advances.
class Timeline {
 public:
  Timeline();
  ~Timeline();

  // A name, if given, lets the action be stopped alone; it replaces one of the same name.
  void start(Node& node, Action action, std::string name = {});
  // Starts an action and advances it at once by `time`.
  void startSince(Ticks time, Node& node, Action action);
  void stop(const std::string& name);
  void stopAll();
  bool empty() const;

  // Opens a frame. What is started from here on waits for the next one. False if there is nothing to do.
  bool beginFrame();
  void advance(Ticks time);

 private:
  struct Entry;

  std::vector<std::unique_ptr<Entry>> entries_;
  std::size_t due_ = 0;  // how many of the entries take part in this frame
};

}  // namespace lf
