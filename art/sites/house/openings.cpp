// The door and the windows.
#include "kit/pack.h"
#include "props/buildings.h"
#include "sites/house/building.h"
#include "sites/house/pieces.h"

namespace art::house {
namespace {

struct Fitting {
  const char* picture;
  Point centre;  // of the picture
  Box box;
  // The lower windows have the same size as the upper ones beside them in the table, 76 by 92 and
  // 112 by 92, so one flying picture serves both.
  const char* flying;  // null where it shares the one before
};

// Indexed by Opening, so the rows must stay in the order of that enum.
constexpr Fitting kFittings[kOpenings]{
    {"HV_Gate1.png", {771, 310}, {727, 235, 88, 144}, "HV_TGate1.png"},
    {"HV_Gate2.png", {770, 558}, {727, 484, 88, 100}, "HV_TGate2.png"},
    {"HV_Gate3.png", {598, 493}, {592, 462, 76, 92}, "HV_TGate3.png"},
    {"HV_Gate31.png", {598, 347}, {592, 294, 76, 92}, nullptr},
    {"HV_Gate4.png", {1015, 495}, {944, 462, 112, 92}, "HV_TGate4.png"},
    {"HV_Gate41.png", {1013, 344}, {944, 294, 112, 92}, nullptr},
};

void shutters(Canvas& c, Box box) {
  for (double x : {box.x - 30, box.right() + 2}) {
    const Box leaf{x, box.y + 2, 28, box.h - 4};
    c.solid(rect(leaf, 4), kBlue, 3);
    // Six slats, from 0.16 up to 0.835 of the leaf's height.
    for (double up = 0.16; up < 0.9; up += 0.135)
      c.line(leaf.at(0.25, up), leaf.at(0.75, up), darker(kBlue), 2.5);
  }
}

// A window lands just as it flew, so nothing looks out of it that the flying one lacks.
void casement(Canvas& c, Box box) {
  const Box glass = box.grown(-8);
  trimBoard(c, box);
  pane(c, rect(glass, 3));
  curtains(c, glass);
  c.line(glass.at(0.5, 0), glass.at(0.5, 1), kTrim, 5);
  c.line(glass.at(0, 0.55), glass.at(1, 0.55), kTrim, 5);
  c.stroke(rect(glass, 3), darker(kGlass, 0.25), 2);
  // The sill comes last and sticks out 6 on both sides, so it covers the foot of the frame and
  // laps over the shutters, which begin 2 away.
  trimBoard(c, {box.x - 6, box.y - 6, box.w + 12, 11});
}

void addPictures(Pack& pack) {
  for (int i = 0; i < kOpenings; ++i) {
    const Fitting& fitting = kFittings[i];
    const Drawing drawing = [i](Canvas& c) { opening(c, Opening(i)); };
    pack.cut(fitting.picture, fitting.centre, drawing);
    if (fitting.flying) pack.cut(fitting.flying, fitting.centre, drawing);
  }
}

const Recipe recipe{"house", addPictures};

}  // namespace

Drawing flyingOpening(Opening which) {
  const Drawing drawing = [which](Canvas& c) { opening(c, which); };
  // Shifting by minus the centre puts the picture's centre at the origin, so it can be placed like
  // the other loose pieces.
  return placed(drawing, Point{} - kFittings[which].centre);
}

Box boxOf(Opening which) { return kFittings[which].box; }

void opening(Canvas& c, Opening which) {
  const Box box = boxOf(which);
  if (which == Door) {
    // The trim shows 7 at the sides and above the door, but just 1 below.
    trimBoard(c, {box.x - 7, box.y - 1, box.w + 14, box.h + 8});
    door(c, box, kRed);
    return;
  }
  // This relies on the enum's order: UpperRight and whatever follows it get shutters. They are
  // drawn before the casement because its sill overlaps them.
  if (which >= UpperRight) shutters(c, box);
  casement(c, box);
}

}  // namespace art::house
