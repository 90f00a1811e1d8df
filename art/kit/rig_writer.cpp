/*
 * Writes a Rig as a JSON skeleton and an atlas. Bones become offsets from their parents, frames
 * are rendered into regions with attachments that put them back in place, and animation keys are
 * checked against the rig as they are printed. The regions gather while the skin is built, so the
 * atlas comes last. The JSON is joined from ready pieces and names go in as they are, so they must
 * need no escaping.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "kit/atlas.h"
#include "kit/rig.h"

namespace art {
namespace {

using Channel = Animation::Channel;
using Texts = std::vector<std::string>;

std::string jsonArray(const Texts& items) { return fmt::format("[{}]", fmt::join(items, ",")); }
std::string jsonObject(const Texts& members) { return fmt::format("{{{}}}", fmt::join(members, ",\n")); }
std::string member(const std::string& name, const std::string& value) { return '"' + name + "\":" + value; }

std::string bonesJson(const Rig& rig) {
  Texts bones{R"({"name":"root"})"};
  for (const Rig::Bone& bone : rig.bones) {
    // The root has no parent and is already in the list.
    if (bone.parent.empty()) continue;
    // The rig holds places in the skeleton's coordinates, the file holds them from the parent: a
    // bone at (10, 90) under one at (0, 50) gets (10, 40). An unknown parent throws here.
    const Point at = bone.at - rig.position(bone.parent);
    bones.push_back(fmt::format(R"({{"name":"{}","parent":"{}","x":{:g},"y":{:g}}})", bone.name, bone.parent,
                                at.x, at.y));
  }
  return jsonArray(bones);
}

std::string slotsJson(const Rig& rig) {
  Texts slots;
  for (const Rig::Slot& slot : rig.slots) {
    // Slot names are keys in the skin and in the animations, so a second slot of the same name
    // would repeat a key.
    if (std::ranges::count(rig.slots, slot.name, &Rig::Slot::name) > 1)
      throw std::runtime_error("two slots " + slot.name);
    // A shown slot must have a frame, since at(0) throws on an empty list. A hidden one gets no
    // attachment and may have none.
    const std::string attachment =
        slot.shown ? fmt::format(R"(,"attachment":"{}")", slot.frames.at(0).name) : "";
    slots.push_back(fmt::format(R"({{"name":"{}","bone":"{}"{}}})", slot.name, slot.bone, attachment));
  }
  return jsonArray(slots);
}

// The name of the region that holds an image; equal images share one.
std::string regionFor(Image image, const std::string& newName, std::vector<Region>& regions) {
  for (const Region& region : regions) {
    // Equal widths and equal pixel lists mean equal heights too, so the height needs no test. The
    // region keeps the name of the frame that came first, even if that belongs to another slot.
    if (region.image.width == image.width && region.image.pixels == image.pixels) return region.name;
  }
  regions.push_back({newName, std::move(image)});
  return newName;
}

// Draws a frame into a region and returns the attachment that puts it back in its place.
std::string attach(const Rig& rig, const Rig::Slot& slot, const Rig::Frame& frame,
                   std::vector<Region>& regions) {
  const double across = frame.mirrored ? -1 : 1;
  // The drawing as the atlas stores it: turned back by the frame's turn, enlarged by the density,
  // then mirrored if need be. The steps below undo this to find the attachment's place.
  const Drawing enlarged = [&](Canvas& c) {
    const auto flipped = c.scale(across, 1);
    c.place(frame.drawing, {}, rig.density, -frame.turn);
  };
  const Box ink = inkBounds(enlarged);
  if (ink.empty()) throw std::runtime_error("nothing drawn in slot " + slot.name);
  const Box window = ink.grown(2);
  const std::string path = regionFor(render(enlarged, window), slot.name + "/" + frame.name, regions);
  // The window lies in stored coordinates, so its centre is mirrored back first, then turned, then
  // divided by the density, and last taken from the bone. With density 2, no turn, the centre at
  // (40, 60) and the bone at (5, 10), the result is (15, 20); mirrored, it is (-25, 20).
  const Point middle{window.centre().x * across, window.centre().y};
  const Point centre = rotated(middle, frame.turn) * (1 / rig.density) - rig.position(slot.bone);
  const std::string turn = frame.turn == 0 ? "" : fmt::format(R"(,"rotation":{:g})", frame.turn);
  const std::string mirror = frame.mirrored ? R"(,"scaleX":-1)" : "";
  // The size is in units, not atlas pixels: a window 200 wide at density 2 is written as 100, so
  // the extra pixels add detail and not size.
  return fmt::format(R"({{"path":"{}","x":{:g},"y":{:g},"width":{:g},"height":{:g}{}{}}})", path, centre.x,
                     centre.y, window.w / rig.density, window.h / rig.density, turn, mirror);
}

// Also fills `regions`, through attach. Frames are keyed by their own names, which the slots and
// the attachment keys use; the region's path may differ when images are shared.
std::string skinJson(const Rig& rig, std::vector<Region>& regions) {
  Texts slots;
  for (const Rig::Slot& slot : rig.slots) {
    Texts frames;
    for (const Rig::Frame& frame : slot.frames)
      frames.push_back(member(frame.name, attach(rig, slot, frame, regions)));
    slots.push_back(member(slot.name, jsonObject(frames)));
  }
  return jsonObject({member("default", jsonObject(slots))});
}

std::string valueJson(Channel channel, Point value) {
  if (channel == Channel::Rotate) return fmt::format(R"("angle":{:g})", value.x);
  // Only the opacity changes, the colour stays white. The value must lie from 0 to 1 to fit two
  // hex digits: 0.5 gives 128, written as 80.
  if (channel == Channel::Color) return fmt::format(R"("color":"ffffff{:02x}")", std::lround(value.x * 255));
  return fmt::format(R"("x":{:g},"y":{:g})", value.x, value.y);
}

std::string timelineJson(Channel channel, const Animation::Timeline& timeline) {
  // Both tables are indexed by the number of the enum value, so their order must follow Channel
  // and Ease. A new value in either needs its entry here.
  constexpr const char* kChannels[] = {"rotate", "translate", "scale", "attachment", "color"};
  constexpr const char* kCurves[] = {R"(,"curve":[0.4,0,0.6,1])", "", R"(,"curve":[0.5,0,1,1])",
                                     R"(,"curve":[0,0,0.5,1])", R"(,"curve":"stepped")"};
  Texts keys;
  for (const auto& [time, value] : timeline.values) {
    keys.push_back(
        fmt::format(R"({{"time":{:g},{}{}}})", time, valueJson(channel, value), kCurves[int(timeline.ease)]));
  }
  for (const auto& [time, frame] : timeline.frames) {
    // An empty frame name is written as null, which leaves the slot without a picture from that
    // time.
    keys.push_back(
        fmt::format(R"({{"time":{:g},"name":{}}})", time, frame.empty() ? "null" : '"' + frame + '"'));
  }
  return member(kChannels[int(channel)], jsonArray(keys));
}

// Throws for a slot or a frame that the rig lacks, so that a misspelt key stops the job. An empty
// frame name passes, as it stands for showing nothing.
void checkSlot(const Rig& rig, const std::string& name, const Animation::Timeline& timeline) {
  const auto slot = std::ranges::find(rig.slots, name, &Rig::Slot::name);
  if (slot == rig.slots.end()) throw std::runtime_error("no slot " + name);
  for (const auto& [time, frame] : timeline.frames) {
    if (!frame.empty() && !std::ranges::count(slot->frames, frame, &Rig::Frame::name)) {
      throw std::runtime_error(fmt::format("no frame {} in slot {}", frame, name));
    }
  }
}

std::string groupedJson(const std::map<std::string, Texts>& timelinesByTarget) {
  Texts targets;
  for (const auto& [target, timelines] : timelinesByTarget)
    targets.push_back(member(target, jsonObject(timelines)));
  return jsonObject(targets);
}

// Takes the animation by value, since the end mark is added to it and the rig must stay as it is.
std::string animationJson(const Rig& rig, Animation animation) {
  // An animation lasts until its latest key, so one that changes nothing marks the end.
  animation.complete(Animation(0).scale("root", {{0, {1, 1}}, {animation.seconds(), {1, 1}}}, Ease::Linear));
  std::map<std::string, Texts> bones, slots;
  for (const auto& [keyed, timeline] : animation.timelines()) {
    const auto& [channel, target] = keyed;
    const bool ofSlot = channel == Channel::Attachment || channel == Channel::Color;
    // The position is thrown away: the call is there because it throws when the bone does not
    // exist.
    ofSlot ? checkSlot(rig, target, timeline) : void(rig.position(target));
    (ofSlot ? slots : bones)[target].push_back(timelineJson(channel, timeline));
  }
  return jsonObject({member("bones", groupedJson(bones)), member("slots", groupedJson(slots))});
}

}  // namespace

void writeSkeleton(Folder& folder, const std::string& name, const Rig& rig) {
  std::vector<Region> regions;
  Texts animations;
  for (const auto& [title, animation] : rig.animations)
    animations.push_back(member(title, animationJson(rig, animation)));
  // The whole text is built before write claims a path, so a wrong name or an empty drawing throws
  // before this skeleton has written anything. It also fills the regions, which must be complete
  // before they are moved into writeAtlas.
  folder.write(name + ".json", jsonObject({member("bones", bonesJson(rig)), member("slots", slotsJson(rig)),
                                           member("skins", skinJson(rig, regions)),
                                           member("animations", jsonObject(animations))}));
  writeAtlas(folder, name, std::move(regions));
}

}  // namespace art
