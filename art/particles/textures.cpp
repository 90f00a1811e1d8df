/*
 * Draws the pictures that the emitters in particles.cpp throw about, one function to a picture.
 * Shapes are laid out around the origin, with about 48 units from there to each edge, and later
 * ones cover earlier ones. addPictures ties each drawing to a file name, and the emitters use
 * those same names, so a rename has to be made in both places.
 */
#include "kit/pack.h"

// What single particles look like. The white ones take their colour from the emitter.
namespace art {
namespace {

constexpr Size kTextureSize{96, 96};

void cloud(Canvas& c, Color underside) {
  const Shape outline =
      circle({-19, -6}, 23) + circle({2, 15}, 26) + circle({22, -5}, 21) + circle({2, -18}, 23);
  c.fill(outline, underside);
  // The white copy sits 3 to the left and 7 higher, so a crescent of the underside shows at the
  // lower right. Without the clip the copy would stick out at the top. The clip lasts as long as
  // `inside` lives.
  auto inside = c.clip(outline);
  c.fill(outline.moved({-3, 7}), kWhite);
}

void puff(Canvas& c) { cloud(c, 0xe6e8ec); }

void foam(Canvas& c) {
  cloud(c, 0xbfe6fa);
  c.stroke(circle({-12, 4}, 9), 0xbfe6fa, 3);
  c.stroke(circle({14, 12}, 6), 0xbfe6fa, 3);
}

void soapBubble(Canvas& c) {
  c.fill(circle({}, 42), alpha(kGlass, 0.4));
  c.stroke(circle({}, 42), kWhite, 5);
  // Angles run anticlockwise from the right, so the pink gleam is at the lower right and the white
  // one at the upper left.
  c.line(arc({}, 33, 280, 350), alpha(kPink, 0.7), 5);
  c.line(arc({}, 29, 105, 160), kWhite, 8);
}

void waterDrop(Canvas& c) {
  c.solid(circle({}, 38), kWater, 7, darker(kWater));
  c.fill(circle({-12, 13}, 12), alpha(kWhite, 0.85));
}

void stoneChip(Canvas& c) {
  c.solid(polygon({{-38, -14}, {-20, 30}, {20, 36}, {40, -4}, {8, -36}}, 9), kSilver, 8);
  c.highlight({{-20, -4}, {-10, 17}, {12, 20}}, 9);
}

void goldStar(Canvas& c) {
  c.solid(star({}, 46, 23, 5, 5), kYellow, 5, darker(kOrange, 0.1));
  c.fill(star({-1, 2}, 24, 12, 5, 3), lighter(kYellow, 0.55));
}

// An emitter has one texture and one range of colour, so each of these holds several pieces.
void sparkles(Canvas& c) {
  c.haloed(kWhite, 3, [](Canvas& pieces) {
    pieces.fill(star({-20, 20}, 26, 10, 4, 2), kPink);
    pieces.fill(star({23, -6}, 23, 11, 5, 2), kBlue);
    pieces.fill(circle({-16, -29}, 10), kGrass);
  });
}

void confetti(Canvas& c) {
  c.solid(star({-25, 24}, 21, 10, 5, 2), kYellow, 2);
  // The pivot is the strip's own middle, 18 + 24 / 2 and 25 + 12 / 2, so it turns on the spot.
  c.fill(rect(18, 25, 24, 12, 2).turned(-35, {30, 31}), kRed);
  c.fill(rect(-43, -32, 23, 12, 2).turned(50, {-31, -26}), kBlue);
  c.line(wave({12, -41}, {42, -18}, 2, 4), kPurple, 5);
  c.fill(circle({6, -3}, 6), kTeal);
}

void addPictures(Pack& pack) {
  pack.centred("Particle_Puff.png", kTextureSize, puff);
  pack.centred("Particle_Foam.png", kTextureSize, foam);
  pack.centred("Particle_Bubble.png", kTextureSize, soapBubble);
  pack.centred("Particle_Drop.png", kTextureSize, waterDrop);
  pack.centred("Particle_Chip.png", kTextureSize, stoneChip);
  pack.centred("Particle_Star.png", kTextureSize, goldStar);
  pack.centred("Particle_Sparkles.png", kTextureSize, sparkles);
  pack.centred("Particle_Confetti.png", kTextureSize, confetti);
}

const Recipe recipe{"particles", addPictures};

}  // namespace
}  // namespace art
