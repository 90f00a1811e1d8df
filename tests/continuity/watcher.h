#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "continuity/camera.h"
#include "continuity/sightings.h"
#include "support/event_log.h"

// Watches a screen frame by frame, as a parent would over a child's shoulder, and notes every moment at which
// what the child follows with its eyes jumps.
namespace lf {

// What is wrong where one thing takes another's place.
struct Fault {
  float moved = 0;  // layer units, if further than a child forgives
  bool resized = false;
  bool turned = false;
  float changed = 0;  // of the pixels, once it is moved back
  std::string other;  // anything else, in words

  bool any() const { return moved > 0 || resized || turned || changed > 0 || !other.empty(); }
  // "moved 152, turned"
  std::string describe() const;
};

// One thing drawn in place of another, or a finger that lost what it carries.
struct Jump {
  double time = 0;
  std::string what;  // what happened, in words: "landing", "carrying", ...
  Sighting from, to;
  Fault fault;  // none where all is well

  std::string describe() const;
};

class Watcher {
 public:
  // With a camera, a vehicle's picture and its skeleton are compared pixel by pixel.
  explicit Watcher(Camera* camera = nullptr) : camera_(camera) {}

  // Call after every frame of one screen, with its log, until it asks for the next.
  void look(double time, const EventLog& log);

  // The hand-overs with a fault.
  const std::vector<Jump>& jumps() const { return jumps_; }
  // Hears every hand-over, faulty or not, with what was drawn in the frames before and after it.
  std::function<void(const Jump&, const DrawList& before, const DrawList& after)> onHandOver;
  // Cargo that stayed on a vehicle after others of its kind were unloaded, as the vehicle was last seen.
  const std::vector<std::string>& ridingAway() const { return ridingAway_; }
  // Call when the screen asks for the next.
  void finish();
  const Frame& lastFrame() const { return current_; }

 private:
  struct Change {
    std::vector<Sighting> gone, come;
  };

  Change compare(const Frame& before, const Frame& after) const;
  // Holds the hand-overs that moved against where what came has gone by now.
  void settle();
  void pairUp(double time, std::vector<Sighting>& gone, std::vector<Sighting>& come);
  void followFinger(double time, const EventLog& log);
  void noteUnloading(const Change& change);

  // How much of a vehicle looks different after it has become a picture, or the reverse.
  Fault lookChange(const Sighting& from, const Sighting& to) const;

  Camera* camera_;
  Frame older_, previous_, current_;  // the frame before the last, the last, this one
  DrawList previousDrawing_, drawing_;
  Change pending_;  // of the frame before, not yet paired
  double pendingTime_ = 0;
  std::size_t eventsSeen_ = 0;
  bool started_ = false;

  // The finger, while it is down.
  bool fingerDown_ = false;
  Vec2 finger_, pressedAt_;
  Frame atPress_;
  std::set<std::pair<const Node*, std::string>> carried_;

  // Cargo by skeleton and the family of its slots ("Garden_Part_"): what has left, and what has stayed on
  // since.
  std::map<std::pair<const Node*, std::string>, std::set<std::string>> stayedOn_;
  std::set<std::pair<const Node*, std::string>> unloaded_;
  std::map<const Node*, std::string> owners_;

  // Hand-overs that moved, until the next frame tells whether what came was setting off.
  struct Settling {
    Jump jump;
    DrawList before, after;
  };
  std::vector<Settling> settling_;

  // How often each slot has come with nothing to take the place of: one that keeps doing so, as a beacon
  // that blinks, is the vehicle's own.
  std::map<std::pair<const Node*, std::string>, int> comeAlone_;

  std::vector<Jump> jumps_;
  std::vector<std::string> ridingAway_;
};

}  // namespace lf
