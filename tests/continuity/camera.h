#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "platform/sdl/offscreen.h"

// Pictures of the screen through the real renderer, and the places where two of them differ.
namespace lf {

// Which pixels of a shot count, or differ: one flag a pixel, in rows from the top.
struct Mask {
  int width = 0, height = 0;
  std::vector<bool> set;

  std::size_t count() const;
  // How many of this mask's pixels `other` has too.
  std::size_t countIn(const Mask& other) const;
  // Those of this mask that are not in `other`.
  Mask without(const Mask& other) const;
  // Those of this mask and those of `other`.
  Mask with(const Mask& other) const;
  // The boxes, in layer coordinates, around the blotches of at least `cells` cells of 16 x 16 pixels of which
  // each has a quarter set.
  std::vector<Rect> blotches(int cells = 6) const;
};

// How one picture of a frame shows: where it would draw alone, the part of that which is not covered, and
// what it looks like on its own. Boxes in layer coordinates.
struct Showing {
  Rect seen;  // empty where nothing of it shows
  std::size_t seenPixels = 0;
  std::vector<int> seenAt;  // the pixels that show it, by index in a shot
  int shotWidth = 0;        // of that shot
  sdl::Screenshot alone;    // with its look: what shows of it, on white, cut to `seen`
};

class Camera {
 public:
  // The frame as it would be drawn now; without the vehicles, the hand and the controls if `siteOnly`.
  sdl::Screenshot shoot(bool siteOnly = false);
  sdl::Screenshot shoot(const DrawList& list);
  // Only what `list` draws inside `box`, in layer coordinates, to which `toDesign` takes those of the list;
  // black elsewhere. Much cheaper where the box is small.
  sdl::Screenshot shoot(const DrawList& list, const Rect& box, const Transform& toDesign);

  // Where two shots differ by more than a faint shimmer.
  static Mask difference(const sdl::Screenshot& a, const sdl::Screenshot& b);
  // How far, within `reach` pixels, what `a` shows inside `box` has moved in `b`: in layer units, y up.
  static Vec2 shift(const sdl::Screenshot& a, const sdl::Screenshot& b, const Rect& box, int reach);
  // The part of the shot inside `box`, in layer coordinates.
  static sdl::Screenshot crop(const sdl::Screenshot& shot, const Rect& box);
  // The share of the pixels inside `box`, in layer coordinates, in which they differ once `b` is moved back
  // by `moved`. With a `reach`, a pixel of `a` that has its like in `b` within so many pixels is the same.
  // With `sceneryStays`, so is one that has its like where it was: the scenery behind a thing that moved.
  static float difference(const sdl::Screenshot& a, const sdl::Screenshot& b, const Rect& box, int reach = 0,
                          Vec2 moved = {}, bool sceneryStays = false);

  // How the picture of `list` with these corners shows, but its look; nothing if no picture has them. The
  // list is in the design's coordinates, to which `toDesign` takes those of the layer.
  std::optional<Showing> showing(const DrawList& list, const std::array<Vec2, 4>& corners,
                                 const Transform& toDesign);
  // Which picture of `list` shows at `point`, in layer coordinates: the topmost with a pixel of its own, not
  // a clear one, within `reach` of it, or with what shows of it all around it (a ring about it). Nothing if
  // none has.
  std::optional<std::size_t> shownAt(const DrawList& list, Vec2 point, const Transform& toDesign,
                                     float reach = 0);
  // Gives `shows` its look, from `whole`, a shot of its list that holds at least its box `seen`.
  static void addLook(Showing& shows, const sdl::Screenshot& whole);
  // The share of two pictures, each stretched over a grid of cells, that is of another colour where both
  // have ink.
  static float unlike(const sdl::Screenshot& a, const sdl::Screenshot& b);

 private:
  std::optional<sdl::Offscreen> renderer_;
};

// A box in the coordinates of the layer, as "(412, 230) to (600, 310)".
std::string describe(const Rect& box);

// One blotch of a mask, as Mask::blotches finds it: its box, and those of the mask's pixels that lie in its
// cells.
struct Blotch {
  Rect box;
  Mask pixels;
};

// The blotches of at least `cells` cells, each with its own pixels, so that one can be followed apart from
// the others that share its box.
std::vector<Blotch> blotchesOf(const Mask& mask, int cells = 6);

}  // namespace lf
