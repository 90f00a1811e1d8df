#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "engine/node.h"
#include "engine/picture.h"

// What a child sees in one frame: every picture and every skeleton's slot that draws, wherever it is.
namespace lf {

struct Sighting {
  const Node* node = nullptr;
  std::string slot;             // empty for a sprite
  std::string look;             // the sprite's picture or the slot's attachment
  std::string owner;            // the skeleton's name, for a slot
  Vec2 centre;                  // in the coordinates of the screen
  Size size;                    // before it is turned
  float turn = 0;               // clockwise, in degrees, of its up axis
  bool mirrored = false;        // drawn as in a mirror, left for right
  float alpha = 1;              // how opaque it draws, from 0 to 1
  std::array<Vec2, 4> corners;  // of what it draws, as the frame's list of pictures has them
  Vec2 heading;                 // how far it moved in the last frame before it went: where it was bound
  Vec2 setOff;                  // how far it moved in the first frame after it came: where it came from
  bool inSight = false;
  bool whole = false;  // a skeleton seen as one thing
  int order = 0;  // in drawing order, in its frame: the same from run to run, unlike the nodes' addresses

  bool isSlot() const { return !slot.empty(); }
  // "Vehicle_12 slot Garden_Part_4", "HV_TBrick.png at (412, 230)"
  std::string describe() const;
};

// Sightings of one frame by what draws them: a node, and for a skeleton each slot that draws. A skeleton that
// draws any is also there as a whole, with no slot.
using Frame = std::map<std::pair<const Node*, std::string>, Sighting>;

// Everything that draws now, but the pointing hand and the buttons.
Frame lookAround();

// One picture of a frame's list, whatever draws it (a button too), as the child sees it: its inked part, in
// the coordinates of the screen, to which `toLayer` takes those of the list.
Sighting sightingOf(const Quad& quad, const Transform& toLayer);

// How opaque each pixel of a picture's file is, in rows from the top. Read once; none if it cannot be.
struct Opacity {
  int width = 0, height = 0;
  std::vector<std::uint8_t> alpha;

  // Fainter than this, a pixel shows nothing.
  static constexpr std::uint8_t kVisible = 32;
  bool inked(int x, int y, std::uint8_t least = kVisible) const {
    return alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                 static_cast<std::size_t>(x)] >= least;
  }
};
const Opacity& opacityOf(const Picture& picture);

// A skeleton seen as a whole, as the vehicle that replaces a picture is.
Sighting wholeSkeleton(const Node& skeleton);

}  // namespace lf
