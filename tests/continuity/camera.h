#pragma once

#include <cstdint>
#include <initializer_list>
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
  Rect onScreen;            // where it would draw alone, cut to the screen
  Quad quad;                // as the list draws it
  Transform toDesign;       // from layer coordinates to those of the list
  // With its look:
  sdl::Screenshot alone;  // what shows of it, on white, cut to `seen`, as the child sees it
  // What shows of its picture, cell by cell over the picture's inked part, as if it were neither turned nor
  // mirrored, in rows from the bottom. Empty where its picture cannot be read.
  struct Cell {
    float ink = 0;   // the share of the cell that the picture inks
    float seen = 0;  // the share of that ink which shows on the screen
    Color colour;    // as it shows there
    // Whether any pixel of the screen falls on its ink: a thing drawn thinner than the grid leaves rows of
    // cells between its pixels, of which nothing is known.
    bool drawn = false;
  };
  std::vector<Cell> cells;
  // The same pixel by pixel, over its box on the screen: bare, inked but covered or cut off, or shown, with
  // the colour it shows in. And the box of its ink there, inclusive, in the shot's pixels.
  enum class Pixel : std::uint8_t { Bare, Hidden, Shown };
  struct Pixels {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<Pixel> state;
    std::vector<Color> colour;
    int inkLeft = 0, inkTop = 0, inkRight = -1, inkBottom = -1;

    Pixel at(int x, int y) const;
  } pixels;
  // The box of its firm ink, covered or not, in layer coordinates; empty where it has none on the screen.
  Rect inked() const;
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
  // How far what shows of `b` lies from what shows of `a` as a whole, in layer units: the move within `reach`
  // that lays the most of the one over the other, where that lays more of them over each other, by a share
  // `clearly` of the smaller, than any move within `forgiven` does. Nothing where one within `forgiven` does
  // about as well: the drawing changed its shape where it was. Each is first thickened by a few pixels, so
  // that a thin stream that sways lies over its like.
  static Vec2 movedAsAWhole(const Showing& a, const Showing& b, float forgiven, float clearly, float reach);
  // Gives `shows` its look, from `whole`, a shot of its list that holds at least its box `seen`.
  static void addLook(Showing& shows, const sdl::Screenshot& whole);
  // The share of two pictures, each stretched over a grid of cells, that is of another colour where both
  // have ink: whether they look alike on the screen, as a wheel does that turns.
  static float unlike(const sdl::Screenshot& a, const sdl::Screenshot& b);
  // The share of what shows of two things, each laid over a grid of cells in its own picture's frame, that
  // is of another colour, or inked in one and bare in the other: whether they are one picture, however each
  // is turned, mirrored, or partly covered. Where a picture cannot be read, as on the screen. Where their
  // inks meet on the screen, they are compared there too, and also with `a` moved on by each of `steps`, in
  // layer units: a piece seen a frame before it lands, as where it was bound.
  static float unlike(const Showing& a, const Showing& b, std::initializer_list<Vec2> steps = {});
  // Of what two things ink alike where the screen draws both, compared as `unlike` compares them and by the
  // closest comparison, the share that shows in `b` where it was covered in `a`, and the share that showed in
  // `a` and no longer does in `b`: a load that rode half hidden in the bed and leaves whole in front of it.
  struct Uncovered {
    float more = 0, less = 0;
  };
  static Uncovered uncovered(const Showing& a, const Showing& b, std::initializer_list<Vec2> steps = {});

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
