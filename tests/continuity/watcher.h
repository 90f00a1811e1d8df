#pragma once

#include <functional>
#include <memory>
#include <optional>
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
  float moved = 0;        // layer units, if further than a child forgives
  float grew = 0;         // times as large or as small, if by more than a third
  float turned = 0;       // degrees clockwise, if by more than a child forgives
  bool mirrored = false;  // left has become right
  float changed = 0;      // the share of it that looks different
  float uncovered = 0;    // the share of it that shows where it was covered a frame before
  float covered = 0;      // the share of it that no longer shows
  std::string other;      // anything else, in words

  bool resized() const { return grew > 0; }
  bool any() const {
    return moved > 0 || resized() || turned != 0 || mirrored || changed > 0 || uncovered > 0 || covered > 0 ||
           !other.empty();
  }
  // "moved 152, 2.1 times the size"
  std::string describe() const;
};

// One thing drawn in place of another, something that shows from nothing or goes into nothing, or a finger
// that lost what it carries.
struct Jump {
  double time = 0;
  std::string what;  // what happened, in words: "landing", "carrying", "from nothing", ...
  Sighting from, to;
  Fault fault;  // none where all is well

  std::string describe() const;
};

class Watcher {
 public:
  // With a camera, each thing is compared by what of it shows through the real renderer: the part that is not
  // covered, and its picture.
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

  // Things that stop and start drawing are paired when they do so within this long of each other.
  static constexpr double kWindow = 0.1;

 private:
  using Key = std::pair<const Node*, std::string>;
  using Drawing = std::shared_ptr<const DrawList>;

  // Something that stopped or started drawing, not yet paired.
  struct Loose {
    Sighting seen;  // as last or first seen
    double time = 0;
    Drawing drawing;  // of that frame
    Drawing across;   // of the frame on the other side of the change: after what went, before what came
    std::optional<bool> unchanged;  // whether the child sees nothing change where it was, once known
    float changedShare = 1;         // then, of what showed of it, the share that looks different across
    std::shared_ptr<const std::optional<Showing>> shows;  // once measured
    bool withLook = false;
    bool settled = false;  // for what came: whether the next frame has told where it set off to
    int group = -1;        // slots of one family that change in one frame, and their group, share a number
    bool isGroup = false;
    bool pickedUp = false;            // came under the finger as it pressed
    std::vector<std::string> aboard;  // for a slot that went, the others of its family that still drew
    // What came, as the next frame drew it; what went, the most that it had shown by then (area, alpha).
    std::optional<Sighting> next;
    std::pair<float, float> fullest{0, 0};
  };

  void compare(double time);
  // What drew in both of the last two frames: whether it moved, grew, turned or flipped in one frame by more
  // than its own motion in the frames around allows.
  void judgeSteady();
  void addLoose(std::vector<Loose>& to, const Sighting& seen, double time, const Drawing& drawing);
  void addGroups(std::vector<Loose>& list, std::size_t from);
  // Pairs what stopped drawing with what started, and settles what can no longer find a partner.
  void pairUp(double time, bool all);
  // `unseen` where the child sees nothing change at either.
  void handOver(Loose& from, Loose& to, bool unseen);
  void alone(Loose& loose, bool came);
  std::optional<Jump> judgeAlone(Loose& loose, bool came);
  // Whether the child sees enough of it on the screen to see it show or go.
  bool inSightAlone(Loose& loose);
  void followFinger(double time, const EventLog& log);
  // What the finger touched at `point` in the last frame: the topmost thing whose pixels show there.
  std::optional<Sighting> touchedAt(Vec2 point) const;
  // Of what was not in sight as the finger pressed, how each first showed since.
  void noteFirstSeen();

  // What is wrong with `to` standing for `from`: by their places and boxes, and with a camera by what of
  // them shows.
  Fault faultOf(Loose& from, Loose& to);
  // How much of a vehicle looks different after it has become a picture, or the reverse.
  Fault lookChange(Loose& from, Loose& to);
  const std::optional<Showing>& showing(Loose& loose, bool withLook);
  // Whether, where it showed, the frame across the change looks the same: it is drawn on by other means, as
  // parts that become one picture, or it was not seen at all.
  bool unchanged(Loose& loose);
  // Whether it is unchanged and, where it was seen, changed as little as what is drawn over its like.
  bool unchangedClosely(Loose& loose);
  // Whether it was seen, and is drawn over by its like (or draws over it) so closely that nothing changes.
  bool unchangedInSight(Loose& loose);
  // Whether two things are of other kinds: by the names of their pictures, and for a slot and a picture by
  // how they look.
  bool otherKind(Loose& from, Loose& to);
  // Whether `other` is drawn over most of what showed of `over`.
  bool drawnInPlace(Loose& over, const Loose& other);
  // What `drawing` shows, at least inside `box`, in layer coordinates.
  std::shared_ptr<const sdl::Screenshot> shot(const Drawing& drawing, const Rect& box);

  Camera* camera_;
  // Three frames back, two, the last, this one.
  Frame oldest_, older_, previous_, current_;
  Drawing olderDrawing_, previousDrawing_, drawing_;
  double previousTime_ = 0;
  // Pictures that leapt, or became others, from the last frame to this one, and from the one before: those
  // are handed over, as what went and what came.
  std::set<Key> leaping_, leapt_;
  // How often each slot has changed its attachment while it drew: a face that blinks does so again and again.
  std::map<Key, int> swaps_;
  // Of the last few frames, each with the box that it holds: only what is looked at is drawn.
  struct Shot {
    Drawing drawing;
    Rect box;
    std::shared_ptr<const sdl::Screenshot> shot;
  };
  std::vector<Shot> shots_;
  std::vector<Loose> gone_, come_;
  int groups_ = 0;
  std::size_t eventsSeen_ = 0;
  bool started_ = false;
  // The most that each thing has shown, to tell what shrinks or fades away from what vanishes.
  std::map<Key, std::pair<float, float>> fullest_;  // area, alpha

  // The finger, while it is down.
  bool fingerDown_ = false;
  Vec2 finger_, pressedAt_;
  double pressedTime_ = -1;
  Frame atPress_;
  std::optional<Sighting> touched_;  // the topmost thing under the finger as it pressed
  Frame firstSeen_;                  // what showed since, as it first did
  std::set<Key> carried_;
  std::set<Key> held_;  // what moved with it since it pressed
  double letGo_ = -1;

  // Cargo by skeleton and the family of its slots ("Garden_Part_"): what has left, and what has stayed on
  // since.
  std::map<Key, std::set<std::string>> stayedOn_;
  std::set<Key> unloaded_;
  std::set<Key> wentAway_;  // slots that stopped drawing on their own
  std::map<const Node*, std::string> owners_;

  // How often each slot has come, or gone: one that keeps doing so, as a beacon that blinks, is the vehicle's
  // own. Until the screen is done, what a slot did alone waits here.
  std::map<Key, std::pair<int, int>> alone_;
  std::vector<std::pair<Loose, bool>> slotsAlone_;  // and whether it came
  // Faulty hand-overs of slots, each with the slots and where among the others it goes.
  struct BySlots {
    std::size_t at;
    std::vector<Key> slots;
    Jump jump;
    // What was taken for a partner of a slot: if the slot blinks, that came or went alone.
    std::vector<std::pair<Loose, bool>> partners;  // and whether it came
    bool swapped = false;                          // drawn in both frames, with another attachment
  };
  std::vector<BySlots> bySlots_;
  bool blinks(const Key& slot) const;

  std::vector<Jump> jumps_;
  std::vector<std::string> ridingAway_;
};

}  // namespace lf
