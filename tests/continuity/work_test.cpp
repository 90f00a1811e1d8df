#include <iomanip>
#include <list>
#include <map>
#include <set>
#include <sstream>

#include "app/worlds.h"
#include "engine/skeleton.h"
#include "support/find_nodes.h"
#include "support/game_test.h"

// The sites cut a vehicle's work short wherever their own timing says: a digger's "Tap" 0.8 s into it for one
// site and 1.0 s for another, a tipper's pour at 1.05 s or 1.5 s. Whatever the vehicle shows then must still
// be there, in its place, in the first frame of the next animation; and a load shows until its site hides it.
namespace lf {
namespace {

// The body bobs by a few units in one animation and not in the next.
constexpr float kSway = 8;
// Lights and dust that flicker on and off by themselves.
const std::set<std::string> kFlickers{"Beacon_Glow", "Spray", "Bang"};

struct Slot {
  std::string attachment;
  Vec2 centre;  // in the skeleton's own coordinates
  float alpha;
};
// What has faded this far has gone, not vanished.
constexpr float kFaded = 0.1f;

struct Seen {
  std::string animation;
  std::map<std::string, Slot> slots;  // those that draw
  std::map<std::string, float> alphas;
};

Seen look(const Skeleton& skeleton) {
  Seen seen{skeleton.animation(), {}, {}};
  for (const Skeleton::DrawnSlot& slot : skeleton.drawnSlots())
    seen.slots[slot.name] = {slot.attachment, slot.toSkeleton.bounds(slot.box).centre(), slot.alpha};
  for (const std::string& slot : skeleton.slotNames()) seen.alphas[slot] = skeleton.slotAlpha(slot);
  return seen;
}

// How far a slot went from one frame to the next, if it drew the same in both.
float stride(const Seen& from, const Seen& to, const std::string& slot) {
  const auto a = from.slots.find(slot), b = to.slots.find(slot);
  if (a == from.slots.end() || b == to.slots.end() || a->second.attachment != b->second.attachment) return 0;
  return (b->second.centre - a->second.centre).length();
}

class Work : public GameTest, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  // The last four frames of one skeleton.
  struct History {
    std::vector<Seen> frames;
    std::set<std::string> drawn;  // every slot that has drawn
  };

  void watch(const Skeleton& skeleton) {
    History& history = histories_[&skeleton];
    history.frames.push_back(look(skeleton));
    if (history.frames.size() > 4) history.frames.erase(history.frames.begin());
    for (const auto& [slot, seen] : history.frames.back().slots) history.drawn.insert(slot);
    if (!isShown(skeleton) || history.frames.size() < 2) return;
    const Seen &before = history.frames.end()[-2], &now = history.frames.back();
    if (now.animation != before.animation) {
      for (const auto& [slot, seen] : before.slots) {
        if (!now.slots.contains(slot) && now.alphas.at(slot) > 0 && seen.alpha > kFaded &&
            !kFlickers.contains(slot))
          report(skeleton, before, now) << slot << " vanished";
      }
    }
    for (const auto& [slot, alpha] : now.alphas) {
      if (alpha == 0 && before.alphas.at(slot) > 0 && history.drawn.contains(slot) &&
          !before.slots.contains(slot))
        report(skeleton, before, now) << slot << " was empty before it was hidden";
    }
    // A part that goes on in the same picture may move as fast as it did before the change and after it.
    if (history.frames.size() == 4 && history.frames[1].animation != history.frames[2].animation) {
      const Seen &earlier = history.frames[0], &last = history.frames[1], &first = history.frames[2];
      for (const auto& [slot, seen] : last.slots) {
        const float jump = stride(last, first, slot);
        if (jump > kSway + stride(earlier, last, slot) + stride(first, now, slot))
          report(skeleton, last, first) << slot << " moved " << int(jump);
      }
    }
  }

  // A fault, to be told about the change from one frame to the next.
  std::ostringstream& report(const Skeleton& skeleton, const Seen& from, const Seen& to) {
    std::ostringstream& fault = faults_.emplace_back();
    fault << fileOf(skeleton) << " at " << std::fixed << std::setprecision(2) << now() - start_ << " s, "
          << from.animation << " -> " << to.animation << ": ";
    return fault;
  }

  double start_ = 0;
  std::map<const Skeleton*, History> histories_;
  std::list<std::ostringstream> faults_;
};

TEST_P(Work, IsCutShortWithNothingSnappingOrLostAndLoadsLastUntilTheyAreHidden) {
  const auto [worldNumber, step] = GetParam();
  openSite(worldNumber, step);
  finishTransition();
  start_ = now();
  playUntil([&] {
    for (const Skeleton* skeleton : findAll<Skeleton>()) watch(*skeleton);
    return false;
  });
  std::ostringstream all;
  for (const std::ostringstream& fault : faults_) all << "\n  " << fault.str();
  EXPECT_TRUE(faults_.empty()) << "world " << worldNumber << " step " << step << ":" << all.str();
}

std::vector<std::pair<int, int>> allSteps() {
  std::vector<std::pair<int, int>> steps;
  for (int w = 1; w <= kWorldCount; ++w)
    for (int s = 1; s <= world(w).count(); ++s) steps.push_back({w, s});
  return steps;
}

INSTANTIATE_TEST_SUITE_P(EveryStep, Work, testing::ValuesIn(allSteps()), [](const auto& info) {
  return "World" + std::to_string(info.param.first) + "_" + std::to_string(info.param.second);
});

}  // namespace
}  // namespace lf
