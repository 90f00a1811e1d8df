/*
 * Implements actions as trees of behaviours behind a value type. A performance begins with start,
 * which readies the state, and goes on with advance, which takes the ticks of a frame and returns
 * nothing while it is still going, or else the ticks it did not need. Composites hand that
 * remainder on, so a chain does not lose part of a frame at each joint. They share one stop flag
 * with the whole tree, because an effect in a child may end the run.
 */
#include "engine/action.h"

#include <algorithm>

#include "engine/node.h"

namespace lf {
namespace {

using LeftOver = Action::LeftOver;
using Run = Action::Run;

// Copies through the copy constructor of Kind, so that copying a composite copies its children as
// well. The cast holds because each kind passes itself as the argument.
template <class Kind>
class Cloneable : public Action::Behaviour {
  std::unique_ptr<Behaviour> clone() const final {
    return std::make_unique<Kind>(static_cast<const Kind&>(*this));
  }
};

class Instant : public Cloneable<Instant> {
 public:
  explicit Instant(std::function<void(Node&)> effect) : effect_(std::move(effect)) {}

  void start(Node&) override {}

  // The effect happens here and not in start, and all the time is left, so the next step of a
  // sequence still gets its turn in the same frame.
  LeftOver advance(Run& run, Ticks time) override {
    effect_(run.node);
    return time;
  }

 private:
  std::function<void(Node&)> effect_;
};

class Tween : public Cloneable<Tween> {
 public:
  Tween(Ticks duration, Ease ease, std::function<Writer(Node&)> begin)
      : duration_(duration), ease_(ease), begin_(std::move(begin)) {}

  void start(Node& node) override {
    elapsed_ = 0;
    // Read anew at each start, so a relative move inside a repeat goes on from where the last pass
    // ended.
    write_ = begin_(node);
  }

  LeftOver advance(Run&, Ticks time) override {
    elapsed_ += time;
    // A duration of 0 ends here too, before the division below. The ease is left out so that the
    // last value is exactly 1. With 8 of 10 ticks elapsed, a frame of 5 ends the tween and returns
    // 3.
    if (elapsed_ >= duration_) {
      write_(1);
      return elapsed_ - duration_;
    }
    write_(ease_(static_cast<float>(elapsed_) / static_cast<float>(duration_)));
    return std::nullopt;
  }

 private:
  Ticks duration_;
  Ease ease_;
  std::function<Writer(Node&)> begin_;
  Writer write_;
  Ticks elapsed_ = 0;
};

class Sequence : public Cloneable<Sequence> {
 public:
  explicit Sequence(Actions actions) : actions_(std::move(actions)) {}

  void start(Node& node) override { enter(0, node); }

  // Several children may end in one call: with tweens of 3 and 4 ticks, a frame of 10 ends both
  // and returns 3. Each child starts only after the one before has ended, so it reads the values
  // that one left.
  LeftOver advance(Run& run, Ticks time) override {
    while (current_ < actions_.size()) {
      const LeftOver left = actions_[current_].advance(run, time);
      // After a stop, the next child must not be started.
      if (!left || run.stopped) return std::nullopt;
      time = *left;
      enter(current_ + 1, run.node);
    }
    return time;
  }

 private:
  // The index may equal the number of children. That marks the end, and it lets an empty sequence
  // finish at once with all its time left.
  void enter(std::size_t index, Node& node) {
    current_ = index;
    if (current_ < actions_.size()) actions_[current_].start(node);
  }

  Actions actions_;
  std::size_t current_ = 0;
};

class Together : public Cloneable<Together> {
 public:
  explicit Together(Actions actions) : actions_(std::move(actions)) {}

  void start(Node& node) override {
    finished_.assign(actions_.size(), false);
    for (Action& action : actions_) action.start(node);
  }

  // What is left over is decided by the child that ends last: tweens of 3 and 8 ticks in a frame
  // of 10 leave 7 and 2, and 2 is returned.
  LeftOver advance(Run& run, Ticks time) override {
    Ticks least = time;
    for (std::size_t i = 0; i < actions_.size() && !run.stopped; ++i) {
      // A child that ended in an earlier frame must not be advanced again, and it has no say in
      // the remainder.
      if (finished_[i]) continue;
      const LeftOver left = actions_[i].advance(run, time);
      finished_[i] = left.has_value();
      least = std::min(least, left.value_or(0));
    }
    if (std::ranges::count(finished_, false) > 0) return std::nullopt;
    return least;
  }

 private:
  Actions actions_;
  std::vector<bool> finished_;
};

class Repeat : public Cloneable<Repeat> {
 public:
  Repeat(std::uint32_t times, Action action) : times_(times), action_(std::move(action)) {}

  void start(Node& node) override {
    passes_ = 0;
    action_.start(node);
  }

  LeftOver advance(Run& run, Ticks time) override {
    // With 0 times the loop is skipped and all the time is left. Otherwise short passes can follow
    // each other within one frame.
    while (passes_ < times_) {
      const LeftOver left = action_.advance(run, time);
      if (!left || run.stopped) return std::nullopt;
      if (++passes_ < times_) action_.start(run.node);
      // An endless repeat of something that takes no time would never give the frame back.
      if (*left == time && times_ == kEndlessly) return std::nullopt;
      time = *left;
    }
    return time;
  }

 private:
  std::uint32_t times_;
  Action action_;
  std::uint32_t passes_ = 0;
};

class On : public Cloneable<On> {
 public:
  On(Node* node, Action action) : node_(node), action_(std::move(action)) {}

  void start(Node&) override {
    if (Node* node = node_.get()) action_.start(*node);
  }

  LeftOver advance(Run& run, Ticks time) override {
    // The other node may be gone by now. The action then counts as finished and uses no time, so
    // the sequence around it goes on.
    Node* node = node_.get();
    if (!node) return time;
    // The action works on the other node but keeps the stop flag of this run, so that stopping the
    // run stops this part as well.
    Run there{*node, run.stopped};
    return action_.advance(there, time);
  }

 private:
  Handle<Node> node_;
  Action action_;
};

class Meanwhile : public Cloneable<Meanwhile> {
 public:
  Meanwhile(Node* node, Action action) : node_(node), action_(std::move(action)) {}

  void start(Node&) override {}

  LeftOver advance(Run&, Ticks time) override {
    // Passes on the ticks still left in this frame, so that the action starts at its exact moment
    // and not a frame late. All the time is returned, since nothing here waits for it.
    if (Node* node = node_.get()) node->runSince(time, action_);
    return time;
  }

 private:
  Handle<Node> node_;
  Action action_;
};

class Deferred : public Cloneable<Deferred> {
 public:
  explicit Deferred(std::function<Action()> make) : make_(std::move(make)) {}

  void start(Node& node) override {
    // Made again at each start, so each pass of a repeat gets an action that suits the moment.
    action_ = make_();
    action_.start(node);
  }

  LeftOver advance(Run& run, Ticks time) override { return action_.advance(run, time); }

 private:
  std::function<Action()> make_;
  // A placeholder, since Action has no default constructor; start replaces it before advance can
  // use it.
  Action action_ = sequence();
};

}  // namespace

Action::Action(std::unique_ptr<Behaviour> behaviour) : behaviour_(std::move(behaviour)) {}
// The other action must not have been moved from, as its behaviour would then be null.
Action::Action(const Action& other) : behaviour_(other.behaviour_->clone()) {}
Action::Action(Action&& other) noexcept = default;
Action::~Action() = default;

// Taking the argument by value lets one operator serve for both copying and moving, and assigning
// an action to itself does no harm.
Action& Action::operator=(Action other) noexcept {
  behaviour_ = std::move(other.behaviour_);
  return *this;
}

Action Action::calling(std::function<void()> function) {
  return instantly([function = std::move(function)](Node&) {
    // An empty function is accepted and does nothing, where calling it would throw.
    if (function) function();
  });
}

Action instantly(std::function<void(Node&)> effect) {
  return Action(std::make_unique<Instant>(std::move(effect)));
}

Action tween(float seconds, Ease ease, std::function<Writer(Node&)> begin) {
  return Action(std::make_unique<Tween>(toTicks(seconds), ease, std::move(begin)));
}

Action sequence(Actions actions) { return Action(std::make_unique<Sequence>(std::move(actions))); }

Action together(Actions actions) { return Action(std::make_unique<Together>(std::move(actions))); }

Action repeat(std::uint32_t times, Action action) {
  return Action(std::make_unique<Repeat>(times, std::move(action)));
}

Action on(Node* node, Action action) { return Action(std::make_unique<On>(node, std::move(action))); }

Action meanwhile(Node* node, Action action) {
  return Action(std::make_unique<Meanwhile>(node, std::move(action)));
}

Action deferred(std::function<Action()> make) { return Action(std::make_unique<Deferred>(std::move(make))); }

}  // namespace lf
