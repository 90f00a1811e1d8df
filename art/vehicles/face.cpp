/*
 * Paints a vehicle's eyes and mouth, either as a still picture in one mood or as rig parts whose
 * frames an animation can swap. Both ways use the same drawing functions, which work about their
 * own origin and leave place and size to the caller, so a change to an eye or a mouth shows in
 * both.
 */
#include "vehicles/cab.h"

namespace art {
namespace {

constexpr Color kInk = 0x2b3342;
constexpr double kEyeCentres[] = {-24, 24};

void drawOpenEyes(Canvas& c, const Face& face) {
  for (double x : kEyeCentres) {
    if (face.lashes) {
      // The left eye's angles are mirrored, 70 becoming 110, so that the lashes fan outwards on
      // both sides; the white, drawn next, covers their roots.
      for (int angle : {70, 45, 20})
        c.line({x, 5}, Point{x, 5} + polar(33, x < 0 ? 180 - angle : angle), kInk, 4);
    }
    c.solid(ellipse({x, 0}, 25, 31), kWhite, 3, kSteel);
    c.fill(circle({x + 7, -3}, 16), darker(face.iris, 0.1));
    c.fill(circle({x + 8, -3}, 11), kInk);
    c.fill(circle({x + 12, 4}, 5.5) + circle({x + 3, -10}, 2.5), kWhite);
  }
}

// The unused Face keeps the signature equal to drawOpenEyes(), as the choice in drawFace() and the
// pointer in addFace() need.
void drawShutEyes(Canvas& c, const Face&) {
  for (double x : kEyeCentres) c.line(arc({x, -8}, 18, 16, 15, 165), kInk, 6);
}

void drawCheek(Canvas& c) { c.fill(ellipse({-60, 10}, 17, 11), alpha(0xff8f9a, 0.85)); }

void drawMouth(Canvas& c, const Face& face, double depth) {
  const Shape mouth =
      Path({-36, 12}).bend({0, 4}, {38, 16}).bend({32, -depth}, {-28, -depth}, {-36, 12}).close();
  drawCheek(c);
  c.fill(mouth, 0x9c2f2a);
  {
    // Teeth and tongue reach past the lips and are cut to them; the scope ends before the outline
    // is stroked, so that its full width shows.
    auto scope = c.clip(mouth);
    c.fill(ellipse({1, 4 - depth * 0.75}, 20, depth * 0.36), 0xff8a8f);
    c.fill(ellipse({0, 13}, 30, 12), kWhite);
  }
  c.stroke(mouth, mix(outlineOf(face.paint), 0x5e1d1a, 0.8), 4);
}

void drawSmile(Canvas& c, const Face& face) { drawMouth(c, face, 26); }
void drawLaugh(Canvas& c, const Face& face) { drawMouth(c, face, 44); }

}  // namespace

void drawFace(Canvas& c, const Face& face, Mood mood) {
  const auto eyes = mood == Mood::Blinking ? drawShutEyes : drawOpenEyes;
  const auto mouth = mood == Mood::Laughing ? drawLaugh : drawSmile;
  c.place([&](Canvas& inner) { eyes(inner, face); }, face.eyes, face.size);
  c.place([&](Canvas& inner) { mouth(inner, face); }, face.mouth, face.size);
}

void addFace(Model& m, int piece, const Face& face, const std::string& bone) {
  const auto frame = [&](const char* name, Point at, void (*draw)(Canvas&, const Face&)) {
    // Captures by value, so the frame keeps its own copy of the face after addFace() returns.
    return Rig::Frame{name, [=](Canvas& c) {
                        auto scope = c.at(at, face.size);
                        draw(c, face);
                      }};
  };
  m.part({piece}, "Eyes", bone,
         {frame("Open", face.eyes, drawOpenEyes), frame("Shut", face.eyes, drawShutEyes)});
  m.part({piece}, "Mouth", bone,
         {frame("Smile", face.mouth, drawSmile), frame("Laugh", face.mouth, drawLaugh)});
}

}  // namespace art
