/*
 * Plays and draws a jointed figure whose data comes from the asset store. The play and loop calls
 * look an animation up and hand it to the playlist, update moves the playlist's time on, and
 * drawing or measuring strikes the pose for that time. Slot alphas sit beside the pose, in the
 * same order as the data's slots, and so outlast a change of animation. If either file fails to
 * load, the figure shares one empty data object and a box is drawn instead.
 */
#include "engine/skeleton.h"

#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/skeleton/playlist.h"
#include "engine/skeleton/pose.h"

namespace lf {

using namespace rig;

namespace {

// A skeleton that cannot be read is a plain box.
const SkeletonData kNothing;
constexpr Color kStandInColor{255, 0, 255, 160};

// The atlas comes first because the skeleton's reader looks its regions up there. State keeps a
// reference to the result, so the parsed data must outlive the figure.
const SkeletonData& load(const std::string& name) {
  const std::string atlasFile = name + ".atlas", jsonFile = name + ".json";
  const auto* atlas = assets().parsed<Atlas>(atlasFile, [&] { return readAtlas(assets().read(atlasFile)); });
  if (!atlas) return kNothing;
  const auto* data = assets().parsed<SkeletonData>(jsonFile, [&] {
    try {
      return readSkeleton(assets().read(jsonFile), *atlas);
    } catch (const MissingRegion& missing) {
      // A region that the skeleton wants and the atlas lacks is charged to the atlas file, with
      // the JSON file named as the one that needs it.
      throw FaultIn(atlasFile, std::string(missing.what()) + ", which " + jsonFile + " draws");
    }
  });
  return data ? *data : kNothing;
}

}  // namespace

// The order of the members matters: alphas and lastPose are built from data, which must be
// declared before them.
struct Skeleton::State {
  explicit State(const SkeletonData& shared) : data(shared), alphas(data.slots.size(), 1), lastPose(data) {
    // Pages keep the data's order, because a region names its page by index.
    for (const std::string& page : data.pages) pages.push_back(&assets().picture(page));
  }

  bool isStandIn() const { return &data == &kNothing; }

  // Null, and reported, if there is none of that name.
  const SkeletonData::Animation* find(const std::string& skeleton, const std::string& animation) const {
    const auto found = data.animations.find(animation);
    if (found != data.animations.end()) return &found->second;
    if (!isStandIn()) assets().report(skeleton + ".json: " + animation, "no such animation");
    return nullptr;
  }

  const SkeletonData::Animation* choose(const std::string& skeleton, const std::string& animation) const {
    // The observer hears of the choice before the lookup, so it is told of unknown names too.
    // Asking for a duration goes through find and tells it nothing.
    observer().animationChosen(skeleton, animation);
    return find(skeleton, animation);
  }

  // Worked out only when somebody looks.
  const Pose& pose() {
    // Each call strikes the one stored pose anew, so a reference from an earlier call shows the
    // newer pose.
    lastPose.strike(playlist.animation(), playlist.time());
    return lastPose;
  }

  const SkeletonData& data;
  std::vector<const Picture*> pages;
  std::vector<float> alphas;
  Playlist playlist;
  float timeScale = 1;
  Pose lastPose;
};

Skeleton::Skeleton(std::string name, Size standInSize)
    : name_(std::move(name)),
      standInBox_{{-standInSize.width / 2, 0}, standInSize},
      state_(std::make_unique<State>(load(name_))) {}

// Defined here because the unique_ptr needs the complete State to delete it.
Skeleton::~Skeleton() = default;

Skeleton& Skeleton::play(const std::string& animation) {
  // An unknown name leaves the playlist as it was, so the present animation goes on.
  if (const auto* chosen = state_->choose(name_, animation)) state_->playlist.start({chosen});
  return *this;
}

Skeleton& Skeleton::loop(const std::string& animation) {
  if (const auto* chosen = state_->choose(name_, animation)) state_->playlist.start({chosen, true});
  return *this;
}

Skeleton& Skeleton::then(const std::string& animation) {
  if (const auto* chosen = state_->choose(name_, animation)) state_->playlist.append({chosen});
  return *this;
}

Skeleton& Skeleton::thenLoop(const std::string& animation) {
  if (const auto* chosen = state_->choose(name_, animation)) state_->playlist.append({chosen, true});
  return *this;
}

std::string Skeleton::animation() const {
  const auto* playing = state_->playlist.animation();
  return playing ? playing->name : std::string();
}

float Skeleton::duration(const std::string& animation) const {
  const auto* found = state_->find(name_, animation);
  return found ? found->duration : 0;
}

// Negative scales become 0, which holds the animation still; time never runs backwards.
void Skeleton::setTimeScale(float scale) { state_->timeScale = std::max(0.0f, scale); }

void Skeleton::setSlotAlpha(const std::string& slot, float alpha) {
  const auto found = state_->data.slotByName.find(slot);
  if (found != state_->data.slotByName.end()) state_->alphas[found->second] = std::clamp(alpha, 0.0f, 1.0f);
}

float Skeleton::slotAlpha(const std::string& slot) const {
  const auto found = state_->data.slotByName.find(slot);
  return found == state_->data.slotByName.end() ? 0 : state_->alphas[found->second];
}

std::vector<std::string> Skeleton::slotNames() const {
  std::vector<std::string> names;
  names.reserve(state_->data.slots.size());
  for (const auto& slot : state_->data.slots) names.push_back(slot.name);
  return names;
}

std::vector<Skeleton::DrawnSlot> Skeleton::drawnSlots() const {
  std::vector<DrawnSlot> drawn;
  const Pose& pose = state_->pose();
  for (std::size_t i = 0; i < state_->alphas.size(); ++i) {
    const Pose::Slot& slot = pose.slot(i);
    // A slot alpha of 0.5 under a tint alpha of 0.8 gives 0.4.
    const float alpha = state_->alphas[i] * slot.tint.a;
    if (alpha <= 0 || !slot.attachment) continue;
    const auto& attachment = state_->data.attachments[*slot.attachment];
    drawn.push_back(
        {state_->data.slots[i].name, attachment.name, alpha, pose.attachmentTransform(i), attachment.box});
  }
  return drawn;
}

Rect Skeleton::localBounds() const { return state_->isStandIn() ? standInBox_ : state_->pose().bounds(); }

void Skeleton::update(float seconds) {
  // Scaling as a double keeps fractions of a tick, which slow time scales would otherwise lose.
  state_->playlist.advance(static_cast<double>(toTicks(seconds)) * state_->timeScale);
}

void Skeleton::draw(DrawList& list, const Transform& toWorld) const {
  if (state_->isStandIn()) list.add(nullptr, toWorld, standInBox_, kStandInColor);
  const Pose& pose = state_->pose();
  const float nodeAlpha = static_cast<float>(opacity()) / 255;
  for (std::size_t i = 0; i < state_->alphas.size(); ++i) {
    const Pose::Slot& slot = pose.slot(i);
    if (state_->alphas[i] == 0 || !slot.attachment) continue;
    const auto& attachment = state_->data.attachments[*slot.attachment];
    // The attachment's box goes through the pose to the skeleton and from there to the world. A
    // slot alpha of 0.5 on a node of opacity 51 passes 0.1 to the tint.
    list.add(state_->pages[attachment.region.page], toWorld * pose.attachmentTransform(i), attachment.box,
             slot.tint.color(state_->alphas[i] * nodeAlpha), attachment.region.source);
  }
}

}  // namespace lf
