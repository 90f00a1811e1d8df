/*
 * Draws a vehicle's cab from a table of four outlines whose points are fractions of the cab's box,
 * so that a style stretches to the box it is given. drawCab() and faceOf() look up the same
 * outline, which keeps the face in step with the window and the shell. addCab() puts both on a
 * model, the shell as a drawing and the face through addFace().
 */
#include "vehicles/cab.h"

namespace art {
namespace {

// A style of cab, in fractions of its box.
struct Outline {
  // Fractions run from the left and from the bottom: {0, 0} is the box's lower left corner and {1,
  // 1} its upper right.
  Points shell;
  double rounding;
  // The lower left corner has to come first, since drawCab() places the handle from
  // window.front().
  Points window;
  Point eyes, mouth;
  double roofEnd;
  double lampHeight;  // 0 for no headlamp and bumper
};

const Outline& outlineFor(Cab::Style style) {
  // Indexed by the enum's value, so the entries must stay in the order Machine, Snub, Flat, Round.
  static const Outline outlines[] = {
      {{{0, 0}, {1, 0}, {1, 0.45}, {0.78, 0.95}, {0, 0.95}},
       18,
       {{0.1, 0.48}, {0.87, 0.48}, {0.7, 0.86}, {0.1, 0.86}},
       {0.44, 0.66},
       {0.62, 0.26},
       0.82,
       0},
      {{{0, 0}, {1, 0}, {1, 0.46}, {0.88, 0.55}, {0.72, 1}, {0, 1}},
       26,
       {{0.09, 0.56}, {0.79, 0.56}, {0.66, 0.91}, {0.09, 0.91}},
       {0.42, 0.73},
       {0.66, 0.39},
       0.8,
       0.3},
      {{{0, 0}, {1, 0}, {1, 0.55}, {0.92, 1}, {0, 1}},
       26,
       {{0.12, 0.56}, {0.91, 0.56}, {0.85, 0.9}, {0.12, 0.9}},
       {0.53, 0.73},
       {0.64, 0.4},
       0.98,
       0.24},
      {{{0, 0}, {1, 0}, {1, 0.6}, {0.76, 1}, {0, 1}},
       56,
       {{0.14, 0.55}, {0.91, 0.55}, {0.7, 0.9}, {0.14, 0.9}},
       {0.47, 0.72},
       {0.62, 0.39},
       0.7,
       0.3},
  };
  return outlines[style];
}

// Takes the points by value because it overwrites them with their places in the box. In a box 200
// wide and 260 high at the origin, {0.1, 0.48} becomes {20, 124.8}.
Shape shapeIn(Box box, Points fractions, double rounding) {
  for (Point& p : fractions) p = box.at(p.x, p.y);
  return polygon(fractions, rounding);
}

void drawWindow(Canvas& c, const Cab& cab, const Outline& outline) {
  const Shape glass = shapeIn(cab.box, outline.window, cab.style == Cab::Round ? 26 : 12);
  c.gradient(glass, kGlass, lighter(kGlass, 0.45));
  c.stroke(glass, outlineOf(cab.paint), 4);
  const Point corner = glass.bounds().at(0, 1);
  c.line(corner + Point{12, -28}, corner + Point{24, -13}, kWhite, 5);
}

void drawLorryFront(Canvas& c, const Cab& cab, const Outline& outline) {
  const double size = cab.faceSize;
  const Point lamp = cab.box.at(1, outline.lampHeight) - Point{3, 0};
  c.solid(ellipse(lamp, 12 * size, 19 * size), 0xffe680, 3.5, outlineOf(kYellow));
  c.fill(ellipse(lamp + Point{2, 6} * size, 4 * size, 6 * size), kWhite);
  // At size 1 the bumper runs from 58 left of the box's right edge to 10 beyond it, and from 8
  // below the box's bottom to 24 above.
  const Box bumper = Box{-58 * size, -8, 68 * size, 32 * size}.moved(cab.box.at(1, 0));
  c.shaded(rect(bumper, 12 * size), kSilver);
  c.highlight({bumper.at(0.25, 0.68), bumper.at(0.75, 0.68)}, 4);
}

}  // namespace

void drawCab(Canvas& c, const Cab& cab) {
  const Outline& outline = outlineFor(cab.style);
  const Box box = cab.box;
  const Shape shell = shapeIn(box, outline.shell, outline.rounding);
  c.fill(shell, cab.paint);
  {
    // The clip keeps the darker band at the bottom within the shell. It ends with the block,
    // before the outline is drawn, which would otherwise lose its outer half.
    auto scope = c.clip(shell);
    c.fill(rect(box.x, box.y, box.w, box.h * 0.12), darker(cab.paint, 0.12));
  }
  c.stroke(shell, outlineOf(cab.paint), 4.5);
  drawWindow(c, cab, outline);
  const Point handle = box.at(0.1, outline.window.front().y - 0.08);
  c.line(handle, handle + Point{22 * cab.faceSize, 0}, outlineOf(cab.paint), 6);

  if (cab.style == Cab::Machine) {
    // The machine's shell stops at 0.95 of the box's height and the plate hangs 22 down from the
    // top. In a box 305 high the gap is 15.25, so the plate overlaps the shell by 6.75; from a
    // height of 440 they would no longer overlap.
    c.solid(rect(box.x - 10, box.top() - 22, box.w * outline.roofEnd + 18, 22, 10), cab.trim);
    return;
  }
  if (cab.style != Cab::Round) {
    c.solid(capsule(box.at(0.3, 0.985), box.at(outline.roofEnd, 0.97), 12 * cab.faceSize, 17 * cab.faceSize),
            cab.trim, 3.5);
  }
  drawLorryFront(c, cab, outline);
}

Face faceOf(const Cab& cab) {
  const Outline& outline = outlineFor(cab.style);
  return {cab.box.at(outline.eyes.x, outline.eyes.y),
          cab.box.at(outline.mouth.x, outline.mouth.y),
          cab.paint,
          cab.faceSize,
          cab.iris,
          cab.lashes};
}

void addCab(Model& m, int piece, const Cab& cab, const std::string& bone) {
  // Captures the cab by value, so that the drawing does not depend on the caller's cab, which may
  // be a temporary.
  m.part(piece, "Body", bone, [cab](Canvas& c) { drawCab(c, cab); });
  addFace(m, piece, faceOf(cab), bone);
}

}  // namespace art
