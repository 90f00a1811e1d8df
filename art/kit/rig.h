#pragma once

#include "kit/animation.h"
#include "kit/pack.h"

namespace art {

// A skeleton in the making. Bones and drawings are all given in the skeleton's own coordinates, in the
// pose at rest; a drawing then follows its bone.
//   rig.bone("wheel", {0, 90});
//   rig.slot("Wheel", "wheel", drawWheel);
//   rig.animation("Idle", 4).spin("wheel", -360);
struct Rig {
  struct Bone {
    std::string name, parent;
    Point at;
  };
  struct Frame {
    std::string name;
    Drawing drawing;
    // The drawing is stored this many degrees less turned, and its attachment turns it back, so that the
    // skeleton knows the turn of what it shows.
    double turn = 0;
    // Drawn as in a mirror, left for right, for a vehicle that the game mirrors: it is stored the other way
    // round, and its attachment mirrors it back, so that the skeleton knows what it shows is the right way
    // round.
    bool mirrored = false;
  };
  struct Slot {
    std::string name, bone;
    std::vector<Frame> frames;
    bool shown = true;  // with its first frame; otherwise empty until an animation shows one
  };

  void bone(std::string name, Point at, std::string parent = "root");
  // A slot lies over the earlier ones. Its only frame, if it has just a drawing, takes its name.
  void slot(const std::string& name, std::string bone, Drawing drawing);
  void slot(std::string name, std::string bone, std::vector<Frame> frames, bool shown = true);
  Animation& animation(const std::string& name, double seconds);  // made on first use

  Point position(const std::string& bone) const;  // throws if there is no such bone

  std::vector<Bone> bones{{"root", "", {}}};
  std::vector<Slot> slots;
  std::map<std::string, Animation> animations;
  double density = 1;  // atlas pixels to the unit, for a skeleton that the game enlarges
};

// Writes NAME.json, NAME.atlas and the atlas's pages. Throws if a key names something that is not there.
void writeSkeleton(Folder& folder, const std::string& name, const Rig& rig);

// Adds a skeleton to a pack; `build` runs when the job does.
void addSkeleton(Pack& pack, const std::string& name, const std::function<void(Rig&)>& build);

}  // namespace art
