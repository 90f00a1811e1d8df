#include "continuity/watcher.h"

#include <algorithm>
#include <cmath>
#include <iterator>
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
// Two pictures of one thing differ in fewer of their cells than this, each in its own picture's frame; the
// game's own hand-overs of one picture reach 0.17, and a picture with two fifths of it recoloured 0.31.
constexpr float kMostUnlike = 0.25f;
// Two frames of one drawing that turns where it is, as a wheel, differ in fewer cells than this, each
// stretched over what shows of it.
constexpr float kMostUnlikeAsDrawn = 0.35f;
// The most of a thing, by its share of its ink, that may show from behind what covered it in one hand-over,
// or go behind what is in front of it.
constexpr float kMostUncovered = 0.25f;
// A thing jumps, rather than moves, where it goes this much further in one frame than in the one before.
constexpr float kLeap = 100;
// A slot that has come or gone this often on its own blinks by the vehicle's own animation.
constexpr int kBlinks = 2;
// A finger moves a carried thing by just as much as itself.
constexpr float kInStep = 0.5f;
// Drawn at least this opaque, a thing is there at once; drawn less opaque than the other, it is as good as
// not there.
constexpr float kFull = 0.95f;
constexpr float kFaint = 0.1f;
// Of what shows, fewer pixels than this are not seen.
constexpr std::size_t kSomePixels = 60;
constexpr Rect kScreen{{-128, 0}, {1280, 768}};

float growth(float a, float b) { return std::max(a, b) / std::max(std::min(a, b), 1e-3f); }
float largestGrowth(Size a, Size b) { return std::max(growth(a.width, b.width), growth(a.height, b.height)); }
// How far a point lies from the straight line between two others: nothing if it lies on it.
Vec2 offSpan(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 span = to - from;
  const float length = span.x * span.x + span.y * span.y;
  const float along =
      length > 0 ? std::clamp(((point - from).x * span.x + (point - from).y * span.y) / length, 0.f, 1.f)
                 : 0.f;
  return point - (from + span * along);
}

// From -180 to 180.
float turnBetween(float a, float b) {
  const float turn = std::remainder(b - a, 360.0f);
  return turn < -179.9f ? turn + 360 : turn;
}
float area(const Sighting& seen) { return seen.size.width * seen.size.height; }

std::string familyOf(const std::string& slot) {
  return slot.substr(0, slot.find_last_not_of("0123456789*") + 1);
}

// "HV_Tree" of "HV_Tree2.png": pictures in one family are frames of one thing.
std::string lookFamily(const std::string& look) {
  std::string name = look.substr(0, look.rfind('.'));
  return name.substr(0, name.find_last_not_of("0123456789_ ") + 1);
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

// How far apart two things are, as one taking the other's place: a piece that sets off as it shows is first
// seen a frame along its way.
float distance(const Sighting& from, const Sighting& to) {
  return std::min((to.centre - boundFor(from)).length(), (to.centre - to.setOff - from.centre).length());
}

// Whether a thing that was on its way as it went, and one on its way as it comes, go other ways: a brick that
// comes down onto a wall is not the one that sets off upwards from a heap. What stands, or moves no more than
// this in a frame, stops or sets off at once.
bool turnsBack(const Sighting& from, const Sighting& to) {
  constexpr float kStill = kNearEnough / 3;
  return from.node != to.node && from.heading.length() > kStill && to.setOff.length() > kStill &&
         (to.setOff - from.heading).length() > kNearEnough;
}

// The upright box around a thing.
Rect boxOf(const Sighting& seen) {
  const float across = std::abs(std::cos(radians(seen.turn))), up = std::abs(std::sin(radians(seen.turn)));
  const Size size{seen.size.width * across + seen.size.height * up,
                  seen.size.width * up + seen.size.height * across};
  return {seen.centre - Vec2{size.width / 2, size.height / 2}, size};
}

bool isInside(const Sighting& seen) { return kScreen.contains(seen.centre); }

// The picture of a frame's list that draws with these corners.
const Quad* quadAt(const DrawList& list, const std::array<Vec2, 4>& corners) {
  constexpr float kSame = 0.5f;
  for (const Quad& quad : list.quads()) {
    bool same = true;
    for (std::size_t c = 0; c < 4 && same; ++c) same = (quad.corners[c] - corners[c]).length() < kSame;
    if (same) return &quad;
  }
  return nullptr;
}

}  // namespace

std::string Fault::describe() const {
  std::ostringstream text;
  text.precision(2);
  if (moved > 0) text << "moved " << std::lround(moved) << ", ";
  if (resized()) text << std::fixed << grew << " times the size, " << std::defaultfloat;
  if (turned != 0) text << "turned " << std::lround(turned) << ", ";
  if (mirrored) text << "mirrored, ";
  if (changed > 0) text << std::lround(changed * 100) << "% of it looks different, ";
  if (uncovered > 0) text << std::lround(uncovered * 100) << "% of it shows from behind what covered it, ";
  if (covered > 0) text << std::lround(covered * 100) << "% of it goes behind what is in front of it, ";
  if (!other.empty()) text << other << ", ";
  std::string all = text.str();
  return all.substr(0, all.size() >= 2 ? all.size() - 2 : 0);
}

std::string Jump::describe() const {
  std::ostringstream text;
  text << "at " << std::round(time * 100) / 100 << " s, " << what << ": " << from.describe();
  if (to.node) text << " -> " << to.describe();
  text << ": " << fault.describe();
  return text.str();
}

void Watcher::addLoose(std::vector<Loose>& to, const Sighting& seen, double time, const Drawing& drawing) {
  Loose loose{seen, time, drawing, drawing == drawing_ ? previousDrawing_ : drawing_};
  if (const auto fullest = fullest_.find({seen.node, seen.slot}); fullest != fullest_.end())
    loose.fullest = fullest->second;
  // What shows under the finger just as it presses is what it picks up.
  const Rect box = boxOf(seen);
  constexpr float kMargin = 5;
  loose.pickedUp = &to == &come_ && fingerDown_ && time - pressedTime_ <= kWindow &&
                   std::abs(finger_.x - box.centre().x) <= box.size.width / 2 + kMargin &&
                   std::abs(finger_.y - box.centre().y) <= box.size.height / 2 + kMargin;
  to.push_back(std::move(loose));
}

// Slots of one family on one vehicle that start or stop drawing together show one piece between them, as a
// load of debris shown as its parts: they are also seen as one, around them all.
void Watcher::addGroups(std::vector<Loose>& list, std::size_t from) {
  std::map<Key, std::vector<std::size_t>> families;
  for (std::size_t i = from; i < list.size(); ++i) {
    const Sighting& seen = list[i].seen;
    if (seen.isSlot()) families[{seen.node, familyOf(seen.slot)}].push_back(i);
  }
  for (const auto& [family, members] : families) {
    if (members.size() < 2) continue;
    Rect around = boxOf(list[members.front()].seen);
    for (const std::size_t member : members) {
      const Rect box = boxOf(list[member].seen);
      around = around.including(box.origin).including({box.right(), box.top()});
      list[member].group = groups_;
    }
    Loose group = list[members.front()];
    group.seen.slot = family.second + "*";
    group.seen.look = family.second + "*";
    group.seen.centre = around.centre();
    group.seen.size = around.size;
    group.seen.turn = 0;
    group.seen.heading = {};
    group.isGroup = true;
    group.group = groups_++;
    list.push_back(std::move(group));
  }
}

void Watcher::compare(double time) {
  const std::size_t goneFrom = gone_.size(), comeFrom = come_.size();
  // A skeleton that starts or stops drawing altogether is seen as one thing, not as its slots. Scenery that a
  // skeleton animates, such as ripples, hands nothing over.
  // A slot that shows or goes with its skeleton does nothing on its own. Of one that does so on its own, only
  // its first showing and its first going are watched: one that does so again, as a beacon that blinks, is
  // the vehicle's own, and what those two handed over is let go at the end of the screen.
  const auto onItsOwn = [](const Sighting& sighting, const Frame& other) {
    return other.contains({sighting.node, std::string()});
  };
  const auto counts = [&](const Sighting& sighting, const Frame& other, bool came) {
    if (!sighting.inSight) return false;
    if (!sighting.isSlot()) return true;
    if (!sighting.owner.starts_with("Vehicle_") || !onItsOwn(sighting, other)) return false;
    const auto blinks = alone_.find({sighting.node, sighting.slot});
    return blinks == alone_.end() || (came ? blinks->second.first : blinks->second.second) + 1 < kBlinks;
  };
  // Where a thing was bound as it was last seen. A slot only bobs with its vehicle's idling.
  const auto lastOf = [&](const Key& key, const Sighting& sighting) {
    Sighting last = sighting;
    if (const auto earlier = older_.find(key);
        !sighting.isSlot() && earlier != older_.end() && earlier->second.inSight)
      last.heading = sighting.centre - earlier->second.centre;
    return last;
  };
  for (const auto& [key, sighting] : previous_) {
    const auto now = current_.find(key);
    if (now == current_.end()) {
      const bool counted = counts(sighting, current_, false);
      if (sighting.isSlot() && onItsOwn(sighting, current_)) ++alone_[key].second;
      if (!counted) continue;
      if (sighting.isSlot()) wentAway_.insert(key);
      addLoose(gone_, lastOf(key, sighting), time, previousDrawing_);
      for (const auto& [other, drawn] : previous_) {
        if (sighting.isSlot() && other.first == key.first && other.second != key.second &&
            familyOf(other.second) == familyOf(key.second))
          gone_.back().aboard.push_back(other.second);
      }
      continue;
    }
    if (sighting.isSlot() || sighting.whole) continue;
    const Sighting last = lastOf(key, sighting);
    // Parked far away, or fetched from there, or given another picture: as good as gone, and new.
    const bool leaps = (now->second.centre - sighting.centre - last.heading).length() > kLeap;
    const bool becomesAnother =
        now->second.look != sighting.look && lookFamily(now->second.look) != lookFamily(sighting.look);
    if (leaps || becomesAnother) {
      leaping_.insert(key);
      if (counts(sighting, current_, false)) addLoose(gone_, last, time, previousDrawing_);
      if (counts(now->second, previous_, true)) addLoose(come_, now->second, time, drawing_);
    }
  }
  for (const auto& [key, sighting] : current_) {
    if (previous_.contains(key)) continue;
    const bool counted = counts(sighting, previous_, true);
    if (sighting.isSlot() && sighting.inSight && onItsOwn(sighting, previous_)) ++alone_[key].first;
    if (counted) addLoose(come_, sighting, time, drawing_);
  }
  // Ties are then broken the same way in every run.
  std::sort(gone_.begin() + static_cast<std::ptrdiff_t>(goneFrom), gone_.end(),
            [](const Loose& a, const Loose& b) { return a.seen.order < b.seen.order; });
  std::sort(come_.begin() + static_cast<std::ptrdiff_t>(comeFrom), come_.end(),
            [](const Loose& a, const Loose& b) { return a.seen.order < b.seen.order; });
  addGroups(gone_, goneFrom);
  addGroups(come_, comeFrom);
}

void Watcher::judgeSteady() {
  struct Step {
    Vec2 moved;
    Vec2 grew;  // the logarithms of its width's and height's growth
    float turned;
  };
  const auto stepOf = [](const Sighting& from, const Sighting& to) {
    return Step{to.centre - from.centre,
                {std::log(std::max(to.size.width, 1e-3f) / std::max(from.size.width, 1e-3f)),
                 std::log(std::max(to.size.height, 1e-3f) / std::max(from.size.height, 1e-3f))},
                turnBetween(from.turn, to.turn)};
  };
  const auto neighbour = [&](const Frame& first, const Frame& second, const Key& key,
                             bool leapt) -> std::optional<Step> {
    const auto a = first.find(key), b = second.find(key);
    if (leapt || a == first.end() || b == second.end() || !a->second.inSight || !b->second.inSight ||
        a->second.mirrored != b->second.mirrored)
      return std::nullopt;
    return stepOf(a->second, b->second);
  };
  // A picture that becomes another frame of itself is held by the box in which it draws, not by its ink: a
  // pump whose gun is taken draws the rest where it was.
  const Transform toLayer = director().runningScene()->toParentTransform().inverse();
  const auto drawnBox = [&](Sighting seen) {
    std::array<Vec2, 4> corners = seen.corners;
    for (Vec2& corner : corners) corner = toLayer(corner);
    seen.centre = (corners[0] + corners[2]) * 0.5f;
    seen.size = {(corners[1] - corners[0]).length(), (corners[3] - corners[0]).length()};
    return seen;
  };
  // A slot's attachment that changes again and again, in sight or not, is the vehicle's own look, where it is
  // a small part of it.
  for (const auto& [key, seen] : older_) {
    const auto then = previous_.find(key);
    if (seen.isSlot() && then != previous_.end() && then->second.look != seen.look) ++swaps_[key];
  }
  for (const auto& [key, seen] : older_) {
    if (seen.whole || !seen.inSight || leapt_.contains(key)) continue;
    // What the finger holds is held to it.
    if (held_.contains(key) && (fingerDown_ || previousTime_ < letGo_)) continue;
    const auto then = previous_.find(key);
    if (then == previous_.end() || !then->second.inSight) continue;
    const bool swapped = seen.look != then->second.look;
    const bool byBox = swapped && !seen.isSlot();
    const Sighting was = byBox ? drawnBox(seen) : seen, is = byBox ? drawnBox(then->second) : then->second;
    // Its step against the steps before and after it. With both, it must lie between them: what sets off or
    // stops at once takes the step of one of them, what turns a corner blends the two, and what jumps for a
    // frame, or once, leaves them, however fast it goes. With one, it is held to that one, and what moves
    // fast may swerve, or stop, by as much as its speed.
    const Step step = stepOf(was, is);
    const std::optional<Step> before = neighbour(oldest_, older_, key, false),
                              after = neighbour(previous_, current_, key, leaping_.contains(key));
    const auto largest = [](Vec2 grew) { return std::max(std::abs(grew.x), std::abs(grew.y)); };
    // How far it moved from its own motion.
    float off = step.moved.length();
    bool moves = off > kNearEnough, resizes = std::exp(largest(step.grew)) > kLargestGrowth,
         turns = std::abs(step.turned) > kLargestTurn;
    if (before && after) {
      off = offSpan(step.moved, before->moved, after->moved).length();
      moves &= off > kNearEnough;
      resizes &= std::exp(largest(offSpan(step.grew, before->grew, after->grew))) > kLargestGrowth;
      const auto [low, high] = std::minmax(before->turned, after->turned);
      turns &= std::max(low - step.turned, step.turned - high) > kLargestTurn;
    } else if (const std::optional<Step>& other = before ? before : after) {
      constexpr float kSwerve = 1;
      off = (step.moved - other->moved).length();
      moves &= off > kNearEnough + kSwerve * other->moved.length();
      resizes &= std::exp(largest(step.grew - other->grew)) >
                 kLargestGrowth * std::exp(kSwerve * largest(other->grew));
      turns &= std::abs(turnBetween(other->turned, step.turned)) >
               kLargestTurn + kSwerve * std::abs(other->turned);
    }
    Fault fault;
    if (moves) fault.moved = off;
    // What grows in as it shows, or shrinks away as it goes, is seen to as it shows or goes.
    const bool shows = !oldest_.contains(key), going = !current_.contains(key);
    const bool grows = area(is) > area(was);
    if (resizes && !(shows && grows) && !(going && !grows)) fault.grew = largestGrowth(was.size, is.size);
    // A vehicle's part that turns where it stands, as a wheel on its axle, turns as the vehicle's own.
    const bool onItsAxle = seen.isSlot() && seen.owner.starts_with("Vehicle_") && !moves;
    if (turns && !onItsAxle) fault.turned = step.turned;
    fault.mirrored = was.mirrored != is.mirrored;
    if (!fault.any()) continue;
    // A wheel that spins, or a thing that turns over into a picture just like it, looks the same. A slot's
    // attachment that becomes another drawing where the last one was, as sand heaped in a bed that starts to
    // pour, ropes that go slack or eyes that shut, is a frame of the vehicle's own animation: what shows of
    // the new one starts from where the old one showed. Laid over each other, the two line up about as well
    // where they are, or within what a child forgives, as anywhere: the heap slides to the tail and a stream
    // grows below it, but most of it stays. A frame drawn elsewhere lines up far better moved back by as much
    // as it went, and jumps by that much. So does the same drawing elsewhere or at another size, and another
    // drawing clear of where the last one was.
    if (swapped && seen.isSlot() && olderDrawing_ && previousDrawing_) {
      const Quad *a = quadAt(*olderDrawing_, was.corners), *b = quadAt(*previousDrawing_, is.corners);
      const auto reach = [](const Sighting& s) { return std::max(s.size.width, s.size.height) / 2; };
      const float within = reach(was) + reach(is);
      if (a && b &&
          (a->picture != b->picture || a->source.origin != b->source.origin ||
           a->source.size != b->source.size) &&
          (is.centre - was.centre).length() < within) {
        Vec2 moved;
        if (camera_) {
          Loose before{was, previousTime_, olderDrawing_, previousDrawing_},
              after{is, previousTime_, previousDrawing_, olderDrawing_};
          const std::optional<Showing>&shownBefore = showing(before, false),
                &shownAfter = showing(after, false);
          // Of the smaller drawing's pixels: the game's own frames, a heap that slides and a stream that
          // follows the bed as it tips, line up at most 7 % better anywhere than within what a child
          // forgives; a pour frame drawn 100 off lines up 40 % better where it went.
          constexpr float kClearlyBetter = 0.15f;
          if (shownBefore && shownAfter && shownBefore->seenPixels >= kSomePixels &&
              shownAfter->seenPixels >= kSomePixels)
            moved = Camera::movedAsAWhole(*shownBefore, *shownAfter, kNearEnough, kClearlyBetter, within);
        }
        if (moved.length() <= kNearEnough) continue;
        fault = {};
        fault.moved = moved.length();
      }
    }
    if (!fault.moved && !fault.resized() && camera_ && olderDrawing_ && previousDrawing_) {
      Loose before{was, previousTime_, olderDrawing_, previousDrawing_},
          after{is, previousTime_, previousDrawing_, olderDrawing_};
      const std::optional<Showing>&a = showing(before, true), &b = showing(after, true);
      if (a && b && a->seenPixels >= kSomePixels && b->seenPixels >= kSomePixels &&
          Camera::unlike(a->alone, b->alone) <= kMostUnlikeAsDrawn)
        continue;
    }
    Jump jump{previousTime_, "while drawn", was, is, fault};
    static const DrawList kNothing;
    if (onHandOver)
      onHandOver(jump, olderDrawing_ ? *olderDrawing_ : kNothing,
                 previousDrawing_ ? *previousDrawing_ : kNothing);
    // Only a small part of the vehicle, as an eye, changes its look by itself, where it is.
    constexpr float kSmallPart = 0.05f;
    const auto whole = previous_.find({key.first, std::string()});
    if (swapped && !fault.moved && seen.isSlot() && whole != previous_.end() &&
        std::max(area(was), area(is)) <= kSmallPart * area(whole->second)) {
      bySlots_.push_back({jumps_.size(), {key}, std::move(jump), {}, true});
    } else {
      jumps_.push_back(std::move(jump));
    }
  }
}

void Watcher::pairUp(double time, bool all) {
  struct Candidate {
    bool apart, fails, turnsBack, otherKind;
    float cost;
    std::size_t from, to;
  };
  // Where the child sees nothing change as a thing starts or stops drawing, though it was in sight (a piece
  // hidden where it lands on its twin, or shown over a picture just like it), nothing was handed over: it
  // takes no partner from what is seen to go or come, but for one drawn where it showed, which may be what
  // kept it looking the same (a load that showed in part over the ground, and now whole). A group is so when
  // each of its members is.
  const auto drawnOver = [this](std::vector<Loose>& list, std::size_t k) {
    if (!list[k].isGroup) return unchangedInSight(list[k]);
    bool any = false;
    for (Loose& member : list) {
      if (member.isGroup || member.group != list[k].group) continue;
      if (!unchangedInSight(member)) return false;
      any = true;
    }
    return any;
  };
  const double frame = toSeconds(director().frameTime());
  std::vector<Candidate> candidates;
  for (std::size_t i = 0; i < gone_.size(); ++i) {
    for (std::size_t j = 0; j < come_.size(); ++j) {
      const Loose &from = gone_[i], &to = come_[j];
      const Sighting &a = from.seen, &b = to.seen;
      if (std::abs(from.time - to.time) > kWindow + 1e-6) continue;
      // A group stands for one piece, so it goes with a single thing; a vehicle becomes a picture.
      if (from.isGroup && (to.isGroup || b.isSlot())) continue;
      if (to.isGroup && a.isSlot()) continue;
      if ((a.whole && (b.isSlot() || b.whole)) || (b.whole && a.isSlot())) continue;
      // A skeleton's own animation may hand a picture from one slot to another; that is drawn as it is meant.
      if (a.node == b.node && a.isSlot() && b.isSlot()) continue;
      // What is all but clear as it starts or stops drawing, a picture that begins to fade in or has faded
      // away, is not seen yet, or no longer: it takes nothing's place.
      if (a.alpha < kFaint || b.alpha < kFaint) continue;
      // A thing that showed and then went did not take its own place.
      if (a.node == b.node && a.slot == b.slot && to.time < from.time) continue;
      if (const bool goneOver = drawnOver(gone_, i), comeOver = drawnOver(come_, j);
          goneOver != comeOver && !drawnInPlace(goneOver ? gone_[i] : come_[j], goneOver ? to : from))
        continue;
      // The dearer, the worse the fit: no pair is too far apart to be one thing that jumped.
      const float cost = distance(a, b) + 60 * std::log(largestGrowth(a.size, b.size)) +
                         200 * static_cast<float>(std::abs(from.time - to.time));
      Loose first{a, from.time}, second{b, to.time};
      const Fault quick = faultOf(first, second);
      const bool apart = std::abs(from.time - to.time) > frame + 1e-6;
      candidates.push_back({apart, quick.any(), turnsBack(a, b), otherKind(gone_[i], come_[j]), cost, i, j});
    }
  }
  // What goes and what comes in one frame, or in the next, are taken for each other before what does so
  // apart in time: a piece that shows as a brick leaves the heap is that brick, not the next one to leave.
  // Then what takes a thing's place as it should is taken for it before what merely fits best; of two that
  // fit alike, the one that keeps its way (a piece that lands on the load, over the one that leaves from
  // under it, is not that one, though what shows of the one under it looks unlike it), then the one of its
  // kind.
  std::ranges::stable_sort(candidates, [](const Candidate& a, const Candidate& b) {
    return std::tie(a.apart, a.fails, a.turnsBack, a.otherKind, a.cost) <
           std::tie(b.apart, b.fails, b.turnsBack, b.otherKind, b.cost);
  });
  // Only pairs with something that can wait no longer for a partner are settled now.
  const auto due = [&](const Loose& loose) { return all || time - loose.time > kWindow + 1e-6; };
  std::vector<bool> goneUsed(gone_.size()), comeUsed(come_.size());
  // A group and its members are used up together.
  const auto use = [](const std::vector<Loose>& list, std::vector<bool>& used, std::size_t k) {
    used[k] = true;
    for (std::size_t n = 0; n < list.size(); ++n) {
      if (list[k].group >= 0 && list[n].group == list[k].group && (list[k].isGroup || list[n].isGroup))
        used[n] = true;
    }
  };
  std::vector<std::pair<std::size_t, std::size_t>> pairs;
  for (const Candidate& candidate : candidates) {
    if (goneUsed[candidate.from] || comeUsed[candidate.to]) continue;
    use(gone_, goneUsed, candidate.from);
    use(come_, comeUsed, candidate.to);
    if (due(gone_[candidate.from]) || due(come_[candidate.to]))
      pairs.emplace_back(candidate.from, candidate.to);
  }
  std::vector<bool> goneDone(gone_.size()), comeDone(come_.size());
  for (const auto& [from, to] : pairs) {
    handOver(gone_[from], come_[to], unchangedClosely(gone_[from]) && unchangedClosely(come_[to]));
    use(gone_, goneDone, from);
    use(come_, comeDone, to);
  }
  // What is left and can wait no longer came from nothing, or went into it.
  for (std::size_t i = 0; i < gone_.size(); ++i) {
    if (!goneDone[i] && due(gone_[i]) && !gone_[i].isGroup) {
      alone(gone_[i], false);
      goneDone[i] = true;
    }
  }
  for (std::size_t j = 0; j < come_.size(); ++j) {
    if (!comeDone[j] && due(come_[j]) && !come_[j].isGroup) {
      alone(come_[j], true);
      comeDone[j] = true;
    }
  }
  // A group whose members are all settled is done too.
  const auto prune = [&](std::vector<Loose>& list, std::vector<bool>& done) {
    for (std::size_t k = 0; k < list.size(); ++k) {
      if (!list[k].isGroup || done[k]) continue;
      bool open = false;
      for (std::size_t n = 0; n < list.size(); ++n)
        open |= !list[n].isGroup && list[n].group == list[k].group && !done[n];
      done[k] = !open;
    }
    std::erase_if(list, [&, i = std::size_t{0}](const Loose&) mutable { return done[i++]; });
  };
  prune(gone_, goneDone);
  prune(come_, comeDone);
}

void Watcher::handOver(Loose& fromLoose, Loose& toLoose, bool unseen) {
  const Sighting &from = fromLoose.seen, &to = toLoose.seen;
  if (from.isSlot() && !to.isSlot()) {
    const Key key{from.node, familyOf(from.slot)};
    owners_[from.node] = from.owner;
    if (unloaded_.insert(key).second) {
      // Of a group, what the members left aboard, but the members.
      std::set<std::string> aboard, leaving{from.slot};
      for (const Loose& member : gone_) {
        if (fromLoose.isGroup && member.group == fromLoose.group && !member.isGroup) {
          leaving.insert(member.seen.slot);
          aboard.insert(member.aboard.begin(), member.aboard.end());
        }
      }
      aboard.insert(fromLoose.aboard.begin(), fromLoose.aboard.end());
      // By now the vehicle may have gone, with what stayed aboard.
      const bool vehicleGone =
          std::ranges::none_of(current_, [&](const auto& seen) { return seen.first.first == from.node; });
      for (const std::string& slot : aboard) {
        if (leaving.contains(slot) || wentAway_.contains({from.node, slot})) continue;
        if (vehicleGone) {
          ridingAway_.push_back(from.owner + " " + slot);
        } else if (current_.contains({from.node, slot})) {
          stayedOn_[key].insert(slot);
        }
      }
    }
  }
  Jump jump{toLoose.time, kindOf(from, to), from, to, {}};
  if (!unseen)
    jump.fault = from.whole || to.whole ? lookChange(fromLoose, toLoose) : faultOf(fromLoose, toLoose);
  static const DrawList kNothing;
  if (onHandOver) {
    onHandOver(jump, fromLoose.drawing ? *fromLoose.drawing : kNothing,
               toLoose.drawing ? *toLoose.drawing : kNothing);
  }
  // What a slot hands over waits for the end of the screen: one that then turns out to show and go by itself
  // again and again is the vehicle's own, and handed nothing over, so that what was taken for its partner
  // came or went alone.
  std::vector<Key> slots;
  for (const Loose* side : {&fromLoose, &toLoose}) {
    if (side->seen.isSlot() && !side->isGroup) slots.push_back({side->seen.node, side->seen.slot});
  }
  if (slots.empty()) {
    if (jump.fault.any()) jumps_.push_back(std::move(jump));
  } else {
    bySlots_.push_back(
        {jumps_.size(), std::move(slots), std::move(jump), {{fromLoose, false}, {toLoose, true}}});
  }
}

bool Watcher::blinks(const Key& slot) const {
  const auto found = alone_.find(slot);
  return found != alone_.end() && std::max(found->second.first, found->second.second) >= kBlinks;
}

void Watcher::alone(Loose& loose, bool came) {
  const Sighting& seen = loose.seen;
  const Key key{seen.node, seen.slot};
  if (seen.isSlot()) {
    // Whether it blinks is told at the end.
    slotsAlone_.emplace_back(loose, came);
    return;
  }
  if (std::optional<Jump> jump = judgeAlone(loose, came)) jumps_.push_back(std::move(*jump));
}

// In sight with its middle on the screen, or with enough of it showing there: a truck's cab is seen though
// its long bed still lies beyond the edge; a rim that peeks in by a few pixels is not. A vehicle, drawn as
// many pictures, shows where the frame across the change differs inside its box.
bool Watcher::inSightAlone(Loose& loose) {
  if (isInside(loose.seen)) return true;
  constexpr float kShownShare = 0.1f;  // of its box
  std::size_t shown = 0;
  if (!loose.seen.whole) {
    const std::optional<Showing>& shows = showing(loose, false);
    shown = shows ? shows->seenPixels : 0;
  } else if (camera_ && loose.drawing && loose.across) {
    const Rect box = boxOf(loose.seen).overlap(kScreen);
    if (box.size.width < 1 || box.size.height < 1) return false;
    const std::shared_ptr<const sdl::Screenshot> shotHere = shot(loose.drawing, box),
                                                 shotThere = shot(loose.across, box);
    const int left = static_cast<int>(box.left() - kScreen.left()),
              top = static_cast<int>(kScreen.top() - box.top());
    for (int y = top; y < top + static_cast<int>(box.size.height); ++y) {
      for (int x = left; x < left + static_cast<int>(box.size.width); ++x) {
        const Color a = shotHere->at(x, y), b = shotThere->at(x, y);
        shown += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 40;
      }
    }
  }
  return shown >= kSomePixels && static_cast<float>(shown) >= kShownShare * area(loose.seen);
}

std::optional<Jump> Watcher::judgeAlone(Loose& loose, bool came) {
  const Sighting& seen = loose.seen;
  if (loose.pickedUp || seen.alpha < kFull || !inSightAlone(loose)) return std::nullopt;
  // What shrinks away, fades away, or grows or fades in from nothing, is seen to.
  if (came) {
    if (const std::optional<Sighting>& now = loose.next;
        now && (area(*now) > 2 * area(seen) || now->alpha > seen.alpha + 0.05f))
      return std::nullopt;
  } else if (area(seen) < loose.fullest.first / 2 || seen.alpha < loose.fullest.second - 0.05f) {
    return std::nullopt;
  }
  if (unchanged(loose)) return std::nullopt;
  Jump jump{loose.time, came ? "from nothing" : "into nothing", seen, {}, {}};
  jump.fault.other = came ? "shows with nothing in its place before" : "goes with nothing in its place after";
  return jump;
}

std::shared_ptr<const sdl::Screenshot> Watcher::shot(const Drawing& drawing, const Rect& box) {
  const auto holds = [](const Rect& outer, const Rect& inner) {
    return outer.contains(inner.origin) && outer.contains({inner.right(), inner.top()});
  };
  // A little more than asked, for the next thing looked at near it.
  constexpr float kMargin = 16;
  Rect wanted{box.origin - Vec2{kMargin, kMargin},
              {box.size.width + 2 * kMargin, box.size.height + 2 * kMargin}};
  wanted = wanted.overlap(kScreen);
  auto kept = std::ranges::find(shots_, drawing, &Shot::drawing);
  if (kept != shots_.end()) {
    if (holds(kept->box, box.overlap(kScreen))) return kept->shot;
    wanted = wanted.including(kept->box.origin).including({kept->box.right(), kept->box.top()});
    shots_.erase(kept);
  }
  constexpr std::size_t kKept = 16;
  if (shots_.size() >= kKept) shots_.erase(shots_.begin());
  const Transform toDesign = director().runningScene()->toParentTransform();
  return shots_
      .emplace_back(drawing, wanted,
                    std::make_shared<const sdl::Screenshot>(camera_->shoot(*drawing, wanted, toDesign)))
      .shot;
}

bool Watcher::unchanged(Loose& loose) {
  if (loose.unchanged) return *loose.unchanged;
  if (!camera_ || !loose.drawing || !loose.across || loose.isGroup) return *(loose.unchanged = false);
  const std::optional<Showing>& shows = showing(loose, false);
  if (!shows || shows->seenPixels < kSomePixels) return *(loose.unchanged = shows.has_value());
  const std::shared_ptr<const sdl::Screenshot> shotHere = shot(loose.drawing, shows->seen),
                                               shotThere = shot(loose.across, shows->seen);
  const sdl::Screenshot &here = *shotHere, &there = *shotThere;
  std::size_t differing = 0;
  for (const int pixel : shows->seenAt) {
    const Color a = here.pixels[static_cast<std::size_t>(pixel)],
                b = there.pixels[static_cast<std::size_t>(pixel)];
    differing += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 40;
  }
  constexpr float kMostChanged = 0.3f;
  loose.changedShare = static_cast<float>(differing) / static_cast<float>(shows->seenAt.size());
  return *(loose.unchanged =
               static_cast<float>(differing) < kMostChanged * static_cast<float>(shows->seenAt.size()));
}

bool Watcher::otherKind(Loose& from, Loose& to) {
  const Sighting &a = from.seen, &b = to.seen;
  // A slot's attachment and a picture are not named alike, so through the renderer their kinds are told by
  // their looks: a piece that leaves from a load's slot is as much of its kind as another of its picture. A
  // group of slots, which has no look of its own, is of the kind of the piece that it shows.
  if (a.isSlot() == b.isSlot() || !camera_ || a.whole || b.whole)
    return lookFamily(a.look) != lookFamily(b.look);
  if (from.isGroup || to.isGroup) return false;
  const std::optional<Showing>&before = showing(from, true), &after = showing(to, true);
  if (!before || !after || before->seenPixels < kSomePixels || after->seenPixels < kSomePixels)
    return lookFamily(a.look) != lookFamily(b.look);
  return Camera::unlike(*before, *after, {a.heading, b.setOff}) > kMostUnlike;
}

bool Watcher::drawnInPlace(Loose& over, const Loose& other) {
  Rect seen = boxOf(over.seen);
  if (!over.isGroup) {
    if (const std::optional<Showing>& shows = showing(over, false)) seen = shows->seen;
  }
  const auto area = [](const Rect& box) {
    return std::max(box.size.width, 0.0f) * std::max(box.size.height, 0.0f);
  };
  return area(seen.overlap(boxOf(other.seen))) >= area(seen) / 2;
}

bool Watcher::unchangedClosely(Loose& loose) {
  // As a pair, both of which the child sees change too little to judge: parts drawn as one picture, but for
  // the rounding of their edges. A pair of which a sixth changes is judged, as a bar moved along its length.
  constexpr float kMostChangedOverItsLike = 0.1f;
  if (!unchanged(loose)) return false;
  const std::optional<Showing>& shows = showing(loose, false);
  return !shows || shows->seenPixels < kSomePixels || loose.changedShare < kMostChangedOverItsLike;
}

bool Watcher::unchangedInSight(Loose& loose) {
  // Drawn over its like, but for the rounding of its edges.
  constexpr float kMostChangedOverItsLike = 0.1f;
  if (!unchanged(loose) || loose.changedShare >= kMostChangedOverItsLike) return false;
  const std::optional<Showing>& shows = showing(loose, false);
  return shows && shows->seenPixels >= kSomePixels;
}

const std::optional<Showing>& Watcher::showing(Loose& loose, bool withLook) {
  if (!loose.shows) {
    loose.shows = std::make_shared<const std::optional<Showing>>(
        camera_ && loose.drawing && !loose.isGroup
            ? camera_->showing(*loose.drawing, loose.seen.corners,
                               director().runningScene()->toParentTransform())
            : std::nullopt);
  }
  if (withLook && !loose.withLook) {
    loose.withLook = true;
    if (*loose.shows) {
      Showing shows = **loose.shows;
      Camera::addLook(shows, *shot(loose.drawing, shows.seen));
      loose.shows = std::make_shared<const std::optional<Showing>>(std::move(shows));
    }
  }
  return *loose.shows;
}

Fault Watcher::faultOf(Loose& fromLoose, Loose& toLoose) {
  Sighting from = fromLoose.seen, to = toLoose.seen;
  Fault fault;
  static const std::optional<Showing> kUnknown;
  const bool measured =
      camera_ && !fromLoose.isGroup && !toLoose.isGroup && fromLoose.drawing && toLoose.drawing;
  const std::optional<Showing>& before = measured ? showing(fromLoose, true) : kUnknown;
  const std::optional<Showing>& after = measured ? showing(toLoose, true) : kUnknown;
  if (before && after) {
    // What the child sees of each: what covers part of a thing takes that part away.
    const bool seenBefore = before->seenPixels >= kSomePixels, seenAfter = after->seenPixels >= kSomePixels;
    if (seenBefore != seenAfter) {
      fault.other = seenBefore ? "goes behind what is in front of it" : "shows from behind what covered it";
    } else if (seenBefore) {
      // What shows of it: what was covered does not show at once, nor does what showed go behind.
      const Camera::Uncovered cover = Camera::uncovered(*before, *after, {from.heading, to.setOff});
      if (cover.more > kMostUncovered) fault.uncovered = cover.more;
      if (cover.less > kMostUncovered) fault.covered = cover.less;
      // Its box, cut to what shows; colours like those behind it may trim an edge. Where it shows from behind
      // what covered it, or goes behind, that is the fault, and its size is that of all its ink.
      const bool coverChanged = fault.uncovered > 0 || fault.covered > 0;
      constexpr float kTrimmed = 0.8f;
      for (auto [seen, shows] : {std::pair{&from, &*before}, std::pair{&to, &*after}}) {
        const Rect drawn = boxOf(*seen).overlap(kScreen);
        const Rect shown = (coverChanged ? shows->inked() : shows->seen).overlap(drawn);
        if (drawn.size.width <= 0 || drawn.size.height <= 0) continue;
        float across = shown.size.width / drawn.size.width, up = shown.size.height / drawn.size.height;
        if (across > kTrimmed) across = 1;
        if (up > kTrimmed) up = 1;
        seen->centre += Vec2{across < 1 ? shown.centre().x - drawn.centre().x : 0,
                             up < 1 ? shown.centre().y - drawn.centre().y : 0};
        if (std::abs(std::sin(radians(seen->turn))) > std::sqrt(0.5f)) std::swap(across, up);
        seen->size = {seen->size.width * across, seen->size.height * up};
      }
    }
  }
  if (const float apart = distance(from, to); apart > kNearEnough) fault.moved = apart;
  if (const float grew = largestGrowth(from.size, to.size); grew > kLargestGrowth) fault.grew = grew;
  const float turned = turnBetween(from.turn, to.turn);
  if (std::abs(turned) > kLargestTurn) fault.turned = turned;
  fault.mirrored = from.mirrored != to.mirrored;
  // Its picture, by itself: a different picture of the same thing is a change.
  if (before && after && fault.turned == 0 && !fault.mirrored) {
    if (const float unlike = Camera::unlike(*before, *after, {from.heading, to.setOff}); unlike > kMostUnlike)
      fault.changed = unlike;
  }
  return fault;
}

Fault Watcher::lookChange(Loose& fromLoose, Loose& toLoose) {
  if (!camera_ || !fromLoose.drawing || !toLoose.drawing) return faultOf(fromLoose, toLoose);
  const Sighting &from = fromLoose.seen, &to = toLoose.seen;
  const auto box = [](const Sighting& sighting) {
    return Rect{sighting.centre - Vec2{sighting.size.width / 2, sighting.size.height / 2}, sighting.size};
  };
  const Rect a = box(from), b = box(to);
  const Rect both = a.including(b.origin).including({b.right(), b.top()});
  // Looked for a little further than it may go, to tell how far it went.
  constexpr int kSearch = 48;
  // Filtering may shift an edge by a pixel or two. What lies behind stays where it was.
  constexpr int kReach = 2;
  constexpr float kAround = kSearch + 8 + kReach;
  const Rect looked{both.origin - Vec2{kAround, kAround},
                    {both.size.width + 2 * kAround, both.size.height + 2 * kAround}};
  const std::shared_ptr<const sdl::Screenshot> shotBefore = shot(fromLoose.drawing, looked),
                                               shotAfter = shot(toLoose.drawing, looked);
  const sdl::Screenshot &before = *shotBefore, &after = *shotAfter;
  const Vec2 moved = Camera::shift(before, after, both, kSearch);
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
      pressedTime_ = time;
      atPress_ = previous_;
      carried_.clear();
      held_.clear();
      firstSeen_.clear();
      touched_ = touchedAt(event.point);
    } else if (event.name == "moved" && fingerDown_) {
      const Vec2 fingerMoved = event.point - finger_;
      const auto inStep = [&](const Key& key, const Sighting& now) {
        const auto before = previous_.find(key);
        // A carried thing keeps its size; one that shrinks on its way into a bin flies by itself.
        return !now.isSlot() && !now.whole && before != previous_.end() && fingerMoved.length() >= 1 &&
               (now.centre - before->second.centre - fingerMoved).length() <= kInStep &&
               std::abs(now.size.width - before->second.size.width) <= kInStep &&
               std::abs(now.size.height - before->second.size.height) <= kInStep;
      };
      noteFirstSeen();
      std::set<const Node*> moving;
      for (const auto& [key, now] : current_) {
        if (!inStep(key, now)) continue;
        moving.insert(now.node);
        held_.insert(key);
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
        // It moves with the finger: it should show under it, as what was picked up sat when it was.
        const Rect box = boxOf(now);
        constexpr float kMargin = 5;
        const Vec2 offset = now.centre - event.point;
        Fault fault;
        const auto picked = atPress_.find(key);
        if (std::abs(offset.x) > box.size.width / 2 + kMargin ||
            std::abs(offset.y) > box.size.height / 2 + kMargin) {
          fault.moved = offset.length();
          fault.other = "off the finger";
        } else if (picked != atPress_.end() && picked->second.inSight) {
          const Vec2 pickedAt = picked->second.centre - pressedAt_;
          const float slipped = (offset - pickedAt).length();
          if (slipped > kNearEnough) fault.moved = slipped;
        }
        // Made as the finger pressed, or fetched from where it was parked, it takes the place of what the
        // finger touched, at its size as it first showed (it may then grow smoothly): where that lay under
        // the finger, or with its middle there.
        const bool madeAtThePress = picked == atPress_.end() || !picked->second.inSight;
        if (madeAtThePress && touched_ && touched_->node != now.node) {
          const auto first = firstSeen_.find(key);
          const Size shown = first != firstSeen_.end() ? first->second.size : now.size;
          if (const float grew = largestGrowth(touched_->size, shown); grew > kLargestGrowth)
            fault.grew = grew;
          const float slipped =
              std::min((offset - (touched_->centre - pressedAt_)).length(), offset.length());
          if (fault.other.empty() && slipped > kNearEnough) fault.moved = slipped;
        }
        if (fault.any() && carried_.insert(key).second) {
          jumps_.push_back(
              {time, "carrying", madeAtThePress ? touched_.value_or(now) : picked->second, now, fault});
        }
      }
    } else {
      fingerDown_ = false;
      letGo_ = time;
    }
    if (event.name == "began") {
      pressedAt_ = event.point;
      noteFirstSeen();
    }
    finger_ = event.point;
  }
}

std::optional<Sighting> Watcher::touchedAt(Vec2 point) const {
  // Through the renderer: whatever drew the pixels under the fingertip, a button too.
  if (camera_ && previousDrawing_) {
    const Transform toDesign = director().runningScene()->toParentTransform();
    // A fingertip covers more than a point: a thing with holes is touched where one is.
    constexpr float kFingertip = 10;
    const std::optional<std::size_t> quad = camera_->shownAt(*previousDrawing_, point, toDesign, kFingertip);
    if (!quad) return std::nullopt;
    const Quad& drawn = previousDrawing_->quads()[*quad];
    // A thing that is watched is taken as it is seen: the one drawn with those corners and, for a picture,
    // that picture, as a pump and the gun hung on it may be cut alike.
    constexpr float kSame = 0.5f;
    for (const auto& [key, seen] : previous_) {
      if (seen.whole) continue;
      bool same = seen.isSlot() || !drawn.picture || seen.look == drawn.picture->name;
      for (std::size_t c = 0; c < 4 && same; ++c)
        same = (seen.corners[c] - drawn.corners[c]).length() < kSame;
      if (same) return seen;
    }
    return sightingOf(drawn, toDesign.inverse());
  }
  // Without it, the topmost thing watched whose box holds it.
  std::optional<Sighting> touched;
  for (const auto& [key, seen] : previous_) {
    const Rect box = boxOf(seen);
    if (seen.whole || !seen.inSight || !box.contains(point)) continue;
    if (!touched || seen.order > touched->order) touched = seen;
  }
  return touched;
}

void Watcher::noteFirstSeen() {
  for (const auto& [key, seen] : current_) {
    if (seen.isSlot() || seen.whole || !seen.inSight || firstSeen_.contains(key)) continue;
    if (const auto atPress = atPress_.find(key); atPress != atPress_.end() && atPress->second.inSight)
      continue;
    firstSeen_.emplace(key, seen);
  }
}

void Watcher::look(double time, const EventLog& log) {
  current_ = lookAround();
  if (camera_) {
    olderDrawing_ = std::move(previousDrawing_);
    previousDrawing_ = std::move(drawing_);
    auto drawing = std::make_shared<DrawList>();
    drawing->reset(director().visibleSize());
    director().runningScene()->drawTree(*drawing, {});
    drawing_ = std::move(drawing);
  }
  if (!started_) {
    started_ = true;
    eventsSeen_ = log.events().size();
    oldest_ = older_ = previous_ = current_;
    previousTime_ = time;
    return;
  }
  followFinger(time, log);
  // What came tells, while it waits for a partner, how it drew since: whether it grows or fades in.
  for (Loose& come : come_) {
    if (come.time >= time || come.isGroup) continue;
    if (const auto now = current_.find({come.seen.node, come.seen.slot}); now != current_.end())
      come.next = now->second;
  }
  // What came a frame ago tells now where it set off to.
  for (Loose& come : come_) {
    if (come.settled || come.time >= time) continue;
    come.settled = true;
    if (come.isGroup) continue;
    if (const auto now = current_.find({come.seen.node, come.seen.slot}); now != current_.end()) {
      if (const Vec2 setOff = now->second.centre - come.seen.centre; setOff.length() < kLeap)
        come.seen.setOff = setOff;
    }
  }
  leaping_.clear();
  compare(time);
  judgeSteady();
  leapt_ = std::move(leaping_);
  pairUp(time, false);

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
  for (const auto& [key, seen] : current_) {
    auto& [fullestArea, fullestAlpha] = fullest_[key];
    fullestArea = std::max(fullestArea, area(seen));
    fullestAlpha = std::max(fullestAlpha, seen.alpha);
  }
  oldest_ = std::move(older_);
  older_ = std::move(previous_);
  previous_ = current_;
  previousTime_ = time;
}

void Watcher::finish() {
  pairUp(1e9, true);
  const auto blinking = [this](const Key& slot) { return blinks(slot); };
  // What a slot that turns out to blink was taken for is let go, and paired again among the others let go:
  // what then finds no partner came or went alone.
  std::vector<BySlots> kept;
  for (int round = 0; round < 4 && !bySlots_.empty(); ++round) {
    std::vector<BySlots> pending = std::move(bySlots_);
    bySlots_.clear();
    bool released = false;
    for (BySlots& each : pending) {
      if (each.swapped || std::ranges::none_of(each.slots, blinking)) {
        kept.push_back(std::move(each));
        continue;
      }
      for (auto& [partner, came] : each.partners) {
        if (partner.isGroup || (partner.seen.isSlot() && blinks({partner.seen.node, partner.seen.slot})))
          continue;
        partner.group = -1;
        (came ? come_ : gone_).push_back(std::move(partner));
        released = true;
      }
    }
    if (!released) break;
    pairUp(1e9, true);
  }
  std::ranges::move(bySlots_, std::back_inserter(kept));
  bySlots_.clear();
  std::ranges::stable_sort(kept, {}, &BySlots::at);
  // A slot that came or went alone only once or so is a thing that appeared or vanished; one that does so
  // again and again blinks as the vehicle's own.
  for (auto& [loose, came] : slotsAlone_) {
    if (!blinks({loose.seen.node, loose.seen.slot})) {
      if (std::optional<Jump> jump = judgeAlone(loose, came)) jumps_.push_back(std::move(*jump));
    }
  }
  slotsAlone_.clear();
  // Each in its place among the others, the last first. A slot whose attachment changes again and again, as
  // a face that blinks, does so as the vehicle's own look.
  for (auto each = kept.rbegin(); each != kept.rend(); ++each) {
    const auto at = jumps_.begin() + static_cast<std::ptrdiff_t>(std::min(each->at, jumps_.size()));
    if (each->swapped) {
      const auto swaps = swaps_.find(each->slots.front());
      if (swaps == swaps_.end() || swaps->second < kBlinks) jumps_.insert(at, std::move(each->jump));
    } else if (each->jump.fault.any()) {
      jumps_.insert(at, std::move(each->jump));
    }
  }
  for (const auto& [key, slots] : stayedOn_) {
    for (const std::string& slot : slots) ridingAway_.push_back(owners_[key.first] + " " + slot);
  }
  stayedOn_.clear();
}

}  // namespace lf
