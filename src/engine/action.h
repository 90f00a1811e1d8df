#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ticks.h"

namespace lf {

class Node;

// Something that a node does over time. It is a value: a copy runs on its own.
class Action {
 public:
  // One performance of an action on a node.
  struct Run {
    Node& node;
    const bool& stopped;
  };

  // The time that a finished action did not need; nothing while it is still going.
  using LeftOver = std::optional<Ticks>;

  // Implemented once for each kind of action.
  class Behaviour {
   public:
    virtual ~Behaviour() = default;
    virtual std::unique_ptr<Behaviour> clone() const = 0;
    // Reads the values to start from; called again for each pass of a repeat.
    virtual void start(Node& node) = 0;
    virtual LeftOver advance(Run& run, Ticks time) = 0;
  };

  explicit Action(std::unique_ptr<Behaviour> behaviour);
  // Any function is an instant action, so a lambda can stand in a sequence.
  template <std::invocable Function>
  Action(Function function) : Action(calling(std::move(function))) {}

  Action(const Action& other);
  Action(Action&& other) noexcept;
  Action& operator=(Action other) noexcept;
  ~Action();

  void start(Node& node) { behaviour_->start(node); }
  LeftOver advance(Run& run, Ticks time) { return behaviour_->advance(run, time); }

 private:
  static Action calling(std::function<void()> function);

  std::unique_ptr<Behaviour> behaviour_;
};

using Actions = std::vector<Action>;

// Bends progress from 0..1; it may overshoot on the way.
using Ease = float (*)(float);

// Does something to the node that runs it, taking no time.
Action instantly(std::function<void(Node&)> effect);

// Writes a value for each progress from 0 to exactly 1.
using Writer = std::function<void(float)>;
// A change over time: `begin` reads the node's starting values and returns the writer.
Action tween(float seconds, Ease ease, std::function<Writer(Node&)> begin);

// One after another; time left over by one goes to the next.
Action sequence(Actions actions);
// All at once, until the longest has ended.
Action together(Actions actions);
Action repeat(std::uint32_t times, Action action);
// Has another node do the action, and waits for it.
Action on(Node* node, Action action);
// Starts the action on a node, perhaps the same one, and goes straight on.
Action meanwhile(Node* node, Action action);
// Makes the action only when its turn comes, for one that depends on how things stand by then.
Action deferred(std::function<Action()> make);

template <std::convertible_to<Action>... Each>
Actions listOf(Each... each) {
  Actions actions;
  (actions.push_back(std::move(each)), ...);
  return actions;
}

template <std::convertible_to<Action>... Each>
Action sequence(Each... each) {
  return sequence(listOf(std::move(each)...));
}

template <std::convertible_to<Action>... Each>
Action together(Each... each) {
  return together(listOf(std::move(each)...));
}

// Given several actions, these take them as a sequence.
template <std::convertible_to<Action>... Each>
Action on(Node* node, Action first, Action second, Each... more) {
  return on(node, sequence(std::move(first), std::move(second), std::move(more)...));
}

template <std::convertible_to<Action>... Each>
Action meanwhile(Node* node, Action first, Action second, Each... more) {
  return meanwhile(node, sequence(std::move(first), std::move(second), std::move(more)...));
}

template <std::convertible_to<Action>... Each>
Action repeat(std::uint32_t times, Action first, Action second, Each... more) {
  return repeat(times, sequence(std::move(first), std::move(second), std::move(more)...));
}

inline constexpr std::uint32_t kEndlessly = 4294967295;

template <std::convertible_to<Action>... Each>
Action forever(Each... each) {
  return repeat(kEndlessly, std::move(each)...);
}

}  // namespace lf
