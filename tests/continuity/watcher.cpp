#include "continuity/watcher.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <tuple>

#include "engine/director.h"

namespace lf {
namespace {

// A child's eye forgives this much where one thing takes another's place.
constexpr float kNearEnough = 30;
constexpr float kLargestGrowth = 1.5f;  // within a third of the larger
constexpr float kLargestTurn = 15;
// Things further apart than this, or far more different in size, are not taken for one another.
constexpr float kRelated = 320;
constexpr float kUnrelatedGrowth = 3;
// A slot that has come this often on its own blinks by the vehicle's own animation.
constexpr int kBlinks = 2;
// A finger moves a carried thing by just as much as itself.
constexpr float kInStep = 0.5f;

float growth(float a, float b) { return std::max(a, b) / std::max(std::min(a, b), 1e-3f); }
float largestGrowth(Size a, Size b) { return std::max(growth(a.width, b.width), growth(a.height, b.height)); }
// A picture may be stored on its side and turned upright, so a quarter turn is told by the box around it.
float turnBetween(float a, float b) { return std::abs(std::remainder(b - a, 90.0f)); }

std::string familyOf(const std::string& slot) {
  return slot.substr(0, slot.find_last_not_of("0123456789*") + 1);
}

std::string kindOf(const Sighting& from, const Sighting& to) {
  if (from.whole || to.whole) return "vehicle and picture";
  if (from.isSlot() && !to.isSlot()) return "take-off";
  if (!from.isSlot() && to.isSlot()) return "landing";
  if (from.isSlot()) return "slot to slot";
  return "picture to picture";
}

// Where a thing that went would have been in the frame after its last: a piece that flies fast is last seen a
// frame short of the place where it lands.
Vec2 boundFor(const Sighting& from) { return from.centre + from.heading; }

// What is wrong with one thing standing for another, by their places and boxes. A piece that sets off as it
// shows is first seen a frame along its way.
Fault faultOf(const Sighting& from, const Sighting& to) {
  Fault fault;
  const float distance =
      std::min((to.centre - boundFor(from)).length(), (to.centre - to.setOff - from.centre).length());
  if (distance > kNearEnough) fault.moved = distance;
  fault.resized = largestGrowth(from.size, to.size) > kLargestGrowth;
  fault.turned = turnBetween(from.turn, to.turn) > kLargestTurn;
  return fault;
}

// A skeleton's own animation may hand a picture from one slot to another; that is drawn as it is meant.
bool related(const Sighting& from, const Sighting& to) {
  if (from.node == to.node) return false;
  return (to.centre - from.centre).length() < kRelated &&
         largestGrowth(from.size, to.size) < kUnrelatedGrowth;
}

// Slots of one family on one vehicle that start or stop drawing together show one piece between them, as a
// load of debris shown as its parts: they are also seen as one, around them all.
void addGroups(std::vector<Sighting>& sightings) {
  std::map<std::pair<const Node*, std::string>, std::vector<const Sighting*>> families;
  for (const Sighting& sighting : sightings) {
    if (sighting.isSlot()) families[{sighting.node, familyOf(sighting.slot)}].push_back(&sighting);
  }
  std::vector<Sighting> groups;
  for (const auto& [family, members] : families) {
    if (members.size() < 2) continue;
    const auto boxOf = [](const Sighting& s) {
      return Rect{s.centre - Vec2{s.size.width / 2, s.size.height / 2}, s.size};
    };
    Rect around = boxOf(*members.front());
    for (const Sighting* member : members) {
      const Rect box = boxOf(*member);
      around = around.including(box.origin).including({box.right(), box.top()});
    }
    Sighting group = *members.front();
    group.slot = family.second + "*";
    group.look = family.second + "*";
    group.centre = around.centre();
    group.size = around.size;
    group.heading = {};
    groups.push_back(std::move(group));
  }
  std::ranges::move(groups, std::back_inserter(sightings));
}

bool isGroup(const Sighting& sighting) { return sighting.slot.ends_with('*'); }

bool inGroup(const Sighting& member, const Sighting& group) {
  return member.node == group.node && member.isSlot() && !isGroup(member) &&
         familyOf(member.slot) + "*" == group.slot;
}

}  // namespace

std::string Fault::describe() const {
  std::ostringstream text;
  if (moved > 0) text << "moved " << std::lround(moved) << ", ";
  if (resized) text << "changed size, ";
  if (turned) text << "turned, ";
  if (changed > 0) text << std::lround(changed * 100) << "% of it looks different, ";
  if (!other.empty()) text << other << ", ";
  std::string all = text.str();
  return all.substr(0, all.size() >= 2 ? all.size() - 2 : 0);
}

std::string Jump::describe() const {
  std::ostringstream text;
  text << "at " << std::round(time * 100) / 100 << " s, " << what << ": " << from.describe() << " -> "
       << to.describe() << ": " << fault.describe();
  return text.str();
}

Watcher::Change Watcher::compare(const Frame& before, const Frame& after) const {
  Change change;
  // A skeleton that starts or stops drawing altogether is seen as one thing, not as its slots. Scenery that a
  // skeleton animates, such as ripples, hands nothing over.
  const auto note = [&](const Sighting& sighting, const Frame& other, std::vector<Sighting>& list) {
    const std::pair key{sighting.node, sighting.slot};
    const bool counts = !sighting.isSlot() || (sighting.owner.starts_with("Vehicle_") &&
                                               other.contains({sighting.node, std::string()}) &&
                                               !(comeAlone_.contains(key) && comeAlone_.at(key) >= kBlinks));
    if (sighting.inSight && counts) list.push_back(sighting);
  };
  for (const auto& [key, sighting] : before) {
    const auto now = after.find(key);
    if (now == after.end()) {
      Sighting last = sighting;
      // A slot only bobs with its vehicle's idling.
      if (const auto earlier = older_.find(key);
          !sighting.isSlot() && earlier != older_.end() && earlier->second.inSight)
        last.heading = sighting.centre - earlier->second.centre;
      note(last, after, change.gone);
    } else if ((now->second.centre - sighting.centre).length() > kRelated) {
      // Parked far away, or fetched from there: as good as gone, or new.
      note(sighting, after, change.gone);
      note(now->second, before, change.come);
    }
  }
  for (const auto& [key, sighting] : after) {
    if (!before.contains(key)) note(sighting, before, change.come);
  }
  // Ties are then broken the same way in every run.
  std::ranges::sort(change.gone, {}, &Sighting::order);
  std::ranges::sort(change.come, {}, &Sighting::order);
  return change;
}

void Watcher::pairUp(double time, std::vector<Sighting>& gone, std::vector<Sighting>& come) {
  addGroups(gone);
  addGroups(come);
  struct Candidate {
    bool fails;
    float distance, growth;
    std::size_t from, to;
  };
  std::vector<Candidate> candidates;
  for (std::size_t i = 0; i < gone.size(); ++i) {
    for (std::size_t j = 0; j < come.size(); ++j) {
      // A group stands for one piece, so it goes with a single thing.
      if (isGroup(gone[i]) && (isGroup(come[j]) || come[j].isSlot())) continue;
      if (isGroup(come[j]) && gone[i].isSlot()) continue;
      if (related(gone[i], come[j])) {
        candidates.push_back({faultOf(gone[i], come[j]).any(), (come[j].centre - boundFor(gone[i])).length(),
                              largestGrowth(gone[i].size, come[j].size), i, j});
      }
    }
  }
  // What takes a thing's place as it should is taken for it before what is merely nearest; of two things just
  // as near, such as two pieces that start from one point, the one of its size.
  std::ranges::stable_sort(candidates, [](const Candidate& a, const Candidate& b) {
    return std::tie(a.fails, a.distance, a.growth) < std::tie(b.fails, b.distance, b.growth);
  });
  std::vector<bool> goneUsed(gone.size()), comeUsed(come.size());
  // A group and its members are used up together.
  const auto use = [](const std::vector<Sighting>& list, std::vector<bool>& used, std::size_t k) {
    used[k] = true;
    for (std::size_t n = 0; n < list.size(); ++n) {
      if (isGroup(list[k]) ? inGroup(list[n], list[k]) : isGroup(list[n]) && inGroup(list[k], list[n]))
        used[n] = true;
    }
  };
  for (const Candidate& candidate : candidates) {
    if (goneUsed[candidate.from] || comeUsed[candidate.to]) continue;
    use(gone, goneUsed, candidate.from);
    use(come, comeUsed, candidate.to);
    const Sighting &from = gone[candidate.from], &to = come[candidate.to];
    if (from.isSlot() && !to.isSlot()) {
      const std::pair key{from.node, familyOf(from.slot)};
      owners_[from.node] = from.owner;
      if (unloaded_.insert(key).second) {
        for (const auto& [drawn, sighting] : previous_) {
          if (drawn.first == from.node && familyOf(drawn.second) == key.second && drawn.second != from.slot) {
            stayedOn_[key].insert(drawn.second);
          }
        }
      }
    }
    Jump jump{time, kindOf(from, to), from, to,
              from.whole || to.whole ? lookChange(from, to) : faultOf(from, to)};
    if (jump.fault.moved > 0 && !to.whole && !to.isSlot()) {
      // A flying piece may be setting off: the next frame tells.
      settling_.push_back({std::move(jump), previousDrawing_, drawing_});
      continue;
    }
    if (onHandOver) onHandOver(jump, previousDrawing_, drawing_);
    if (jump.fault.any()) jumps_.push_back(std::move(jump));
  }
  std::erase_if(gone, [&, i = std::size_t{0}](const Sighting&) mutable { return goneUsed[i++]; });
  std::erase_if(come, [&, i = std::size_t{0}](const Sighting&) mutable { return comeUsed[i++]; });
  std::erase_if(gone, isGroup);
  std::erase_if(come, isGroup);
}

Fault Watcher::lookChange(const Sighting& from, const Sighting& to) const {
  if (!camera_) return faultOf(from, to);
  const auto boxOf = [](const Sighting& sighting) {
    return Rect{sighting.centre - Vec2{sighting.size.width / 2, sighting.size.height / 2}, sighting.size};
  };
  const Rect a = boxOf(from), b = boxOf(to);
  const Rect both = a.including(b.origin).including({b.right(), b.top()});
  const sdl::Screenshot before = camera_->shoot(previousDrawing_), after = camera_->shoot(drawing_);
  // Looked for a little further than it may go, to tell how far it went.
  constexpr int kSearch = 48;
  const Vec2 moved = Camera::shift(before, after, both, kSearch);
  // Filtering may shift an edge by a pixel or two. What lies behind stays where it was.
  constexpr int kReach = 2;
  const float changed = Camera::difference(before, after, both, kReach, moved, true);
  constexpr float kLargestChange = 0.1f;
  Fault fault;
  if (moved.length() > kNearEnough) fault.moved = moved.length();
  if (changed > kLargestChange) fault.changed = changed;
  return fault;
}

void Watcher::followFinger(double time, const EventLog& log) {
  const std::vector<Event>& events = log.events();
  for (; eventsSeen_ < events.size(); ++eventsSeen_) {
    const Event& event = events[eventsSeen_];
    if (event.kind != Event::Touch) continue;
    if (event.name == "began") {
      fingerDown_ = true;
      atPress_ = previous_;
      carried_.clear();
    } else if (event.name == "moved" && fingerDown_) {
      const Vec2 fingerMoved = event.point - finger_;
      const auto inStep = [&](const std::pair<const Node*, std::string>& key, const Sighting& now) {
        const auto before = previous_.find(key);
        // A carried thing keeps its size; one that shrinks on its way into a bin flies by itself.
        return !now.isSlot() && !now.whole && before != previous_.end() && fingerMoved.length() >= 1 &&
               (now.centre - before->second.centre - fingerMoved).length() <= kInStep &&
               std::abs(now.size.width - before->second.size.width) <= kInStep &&
               std::abs(now.size.height - before->second.size.height) <= kInStep;
      };
      std::set<const Node*> moving;
      for (const auto& [key, now] : current_) {
        if (inStep(key, now)) moving.insert(now.node);
      }
      // What rides in a dragged thing (a stone in a tool) goes where that thing goes.
      const auto ridesIn = [&](const Node* node) {
        for (const Node* holder = node->parent(); holder; holder = holder->parent()) {
          if (moving.contains(holder)) return true;
        }
        return false;
      };
      for (const auto& [key, now] : current_) {
        if (!inStep(key, now) || ridesIn(now.node)) continue;
        // It moves with the finger: it should sit under it, as it sat when it was picked up.
        const Vec2 offset = now.centre - event.point;
        Fault fault;
        if (std::abs(offset.x) > now.size.width / 2 + kNearEnough ||
            std::abs(offset.y) > now.size.height / 2 + kNearEnough) {
          fault.other = "carried " + std::to_string(std::lround(offset.length())) + " from the finger";
        } else if (const auto picked = atPress_.find(key);
                   picked != atPress_.end() && picked->second.inSight) {
          const Vec2 pickedAt = picked->second.centre - pressedAt_;
          const float slipped = (offset - pickedAt).length();
          if (slipped > kNearEnough) fault.moved = slipped;
        }
        if (fault.any() && carried_.insert(key).second) {
          jumps_.push_back({time, "carrying", atPress_.contains(key) ? atPress_.at(key) : now, now, fault});
        }
      }
    } else {
      fingerDown_ = false;
    }
    if (event.name == "began") pressedAt_ = event.point;
    finger_ = event.point;
  }
}

void Watcher::settle() {
  for (Settling& each : settling_) {
    Jump& jump = each.jump;
    if (const auto now = current_.find({jump.to.node, jump.to.slot}); now != current_.end()) {
      if (const Vec2 setOff = now->second.centre - jump.to.centre; setOff.length() < kRelated)
        jump.to.setOff = setOff;
    }
    jump.fault = faultOf(jump.from, jump.to);
    if (onHandOver) onHandOver(jump, each.before, each.after);
    if (jump.fault.any()) jumps_.push_back(std::move(jump));
  }
  settling_.clear();
}

void Watcher::look(double time, const EventLog& log) {
  current_ = lookAround();
  settle();
  if (camera_) {
    previousDrawing_ = std::move(drawing_);
    drawing_ = DrawList{};
    drawing_.reset(director().visibleSize());
    director().runningScene()->drawTree(drawing_, {});
  }
  if (!started_) {
    started_ = true;
    eventsSeen_ = log.events().size();
    older_ = previous_ = current_;
    return;
  }
  followFinger(time, log);

  Change change = compare(previous_, current_);
  // Things that take each other's place in one frame, then those a frame apart.
  pairUp(time, change.gone, change.come);
  pairUp(time, pending_.gone, change.come);
  pairUp(pendingTime_, change.gone, pending_.come);
  for (const Sighting& alone : pending_.come) {
    if (alone.isSlot()) ++comeAlone_[{alone.node, alone.slot}];
  }
  pending_ = std::move(change);
  pendingTime_ = time;

  for (auto each = stayedOn_.begin(); each != stayedOn_.end();) {
    const Node* vehicle = each->first.first;
    const bool stillDrawn =
        std::ranges::any_of(current_, [&](const auto& seen) { return seen.first.first == vehicle; });
    if (!stillDrawn) {
      for (const std::string& slot : each->second) {
        if (previous_.contains({vehicle, slot})) ridingAway_.push_back(owners_[vehicle] + " " + slot);
      }
      each = stayedOn_.erase(each);
      continue;
    }
    std::erase_if(each->second, [&](const std::string& slot) { return !current_.contains({vehicle, slot}); });
    ++each;
  }
  older_ = std::move(previous_);
  previous_ = current_;
}

void Watcher::finish() {
  settle();
  for (const auto& [key, slots] : stayedOn_) {
    for (const std::string& slot : slots) ridingAway_.push_back(owners_[key.first] + " " + slot);
  }
  stayedOn_.clear();
}

}  // namespace lf
