/*
 * Describes the particle effects and adds each to the pack as a plist. The functions return
 * Emitter values, some of them shaped by a size or an area, and addParticles pairs them with file
 * names and passes them through plistOf. An emitter refers to its picture by file name alone, so
 * that name has to match one that textures.cpp adds. Fields left out keep the defaults of Emitter:
 * endless, thrown in every direction, and fading to transparent.
 */
#include "kit/pack.h"
#include "particles/emitter.h"

namespace art {
namespace {

// A ring that flies out, slows and shrinks away.
Emitter burst(std::string texture, double size) {
  // Designated initialisers must follow the order in which Emitter declares its fields. With no
  // angle given, 90 plus or minus 180 covers the full circle and makes the ring. The negative
  // `outwards` is the brake: in 0.8 seconds it takes 264 off a speed of 400.
  return {.texture = std::move(texture),
          .duration = 0.12,
          .perSecond = 200,
          .life = {0.8, 0.15},
          .speed = {400, 130},
          .gravity = {0, -120},
          .outwards = -330,
          .startSize = {size, size / 4},
          .endSize = {size / 8},
          .tilt = 180,
          .spin = 270,
          .endColor = alpha(kWhite, 0.8)};
}

// Confetti that fills the screen and has fallen out of it before the scene changes.
Emitter celebration() {
  // The last piece is born at 0.6 and lives at most 2.4, so the screen is clear 3 seconds after
  // the start. A piece thrown straight up at 520 ends about 970 below its birth after 2.3 seconds.
  // The white end colour replaces the default fade, so the pieces stay solid while they fall.
  return {.texture = "Particle_Confetti.png",
          .duration = 0.6,
          .perSecond = 90,
          .life = {2.3, 0.1},
          .area = {90, 20},
          .angle = {90, 62},
          .speed = {520, 230},
          .gravity = {0, -820},
          .startSize = {85, 20},
          .endSize = {125, 25},
          .tilt = 180,
          .spin = 540,
          .endColor = kWhite};
}

// Vehicles face right, so their smoke drifts left.
Emitter exhaust(double size) {
  // The puffs leave almost straight up, and the sideways gravity makes the drift: about 80 to the
  // left over 1.3 seconds.
  return {.texture = "Particle_Puff.png",
          .perSecond = 4.5,
          .life = {1.3, 0.15},
          .area = {3, 0},
          .angle = {95, 8},
          .speed = {125, 15},
          .gravity = {-95, -25},
          .startSize = {size * 0.3, 4},
          .endSize = {size, 12},
          .tilt = 30,
          .spin = 70,
          .startColor = alpha(kWhite, 0.95)};
}

// The angle runs from 10 to 170, so nothing is thrown downwards, and the positive gravity keeps
// the cloud lifting. It is endless unless the caller sets a duration.
Emitter dust(Point area, double size, double perSecond) {
  return {.texture = "Particle_Puff.png",
          .perSecond = perSecond,
          .life = {1.1, 0.3},
          .area = area,
          .angle = {90, 80},
          .speed = {size * 0.5, size * 0.25},
          .gravity = {0, 30},
          .startSize = {size * 0.5, size * 0.15},
          .endSize = {size, size * 0.2},
          .tilt = 40,
          .spin = 80,
          .startColor = kCream,
          .endColor = alpha(kWhite, 0)};
}

Emitter collapseDust() {
  Emitter cloud = dust({150, 35}, 190, 34);
  // Dust is endless by default; this makes it a single cloud of about 34 puffs.
  cloud.duration = 1;
  return cloud;
}

Emitter flyingChips() {
  return {.texture = "Particle_Chip.png",
          .duration = 1.2,
          .perSecond = 32,
          .life = {0.7, 0.12},
          .area = {14, 6},
          .angle = {90, 50},
          .speed = {400, 110},
          .gravity = {0, -1150},
          .startSize = {32, 10},
          .endSize = {22, 6},
          .tilt = 180,
          .spin = 400,
          .endColor = alpha(kWhite, 0.7)};
}

// Angles from 220 to 270 point down and to the left, as far as straight down.
Emitter fallingGravel() {
  return {.texture = "Particle_Chip.png",
          .perSecond = 110,
          .life = {0.65, 0.08},
          .area = {22, 10},
          .angle = {245, 25},
          .speed = {110, 50},
          .gravity = {0, -1000},
          .startSize = {30, 10},
          .endSize = {32, 10},
          .tilt = 180,
          .spin = 360,
          .endColor = alpha(kWhite, 0.85)};
}

// Both wash tools work on the spot about 130 to the left of their nozzle.
Emitter foamSpray() {
  // Gravity to the right slows the jet, which flies left: in half a second it takes 210 off a
  // speed of 480, while the blobs swell from 16 to 74.
  return {.texture = "Particle_Foam.png",
          .perSecond = 55,
          .life = {0.5, 0.1},
          .angle = {175, 14},
          .speed = {480, 70},
          .gravity = {420, -90},
          .startSize = {16, 4},
          .endSize = {74, 18},
          .tilt = 60,
          .spin = 120,
          .endColor = alpha(kWhite, 0.45)};
}

// Without tilt or spin the drops stay upright, so the highlight in their picture keeps its place.
Emitter showerSpray() {
  return {.texture = "Particle_Drop.png",
          .perSecond = 190,
          .life = {0.55, 0.12},
          .area = {4, 16},
          .angle = {172, 17},
          .speed = {470, 90},
          .gravity = {200, -750},
          .startSize = {11, 3},
          .endSize = {18, 6},
          .endColor = alpha(kWhite, 0.4)};
}

// They rise from all along the bottom of the screen.
Emitter risingBubbles() {
  return {.texture = "Particle_Bubble.png",
          .perSecond = 20,
          .life = {2.6, 0.6},
          .area = {600, 0},
          .angle = {90, 16},
          .speed = {190, 70},
          .gravity = {0, 35},
          .startSize = {36, 16},
          .endSize = {74, 28},
          .endColor = alpha(kWhite, 0.25)};
}

// The names are those of the plists in the pack, and their order here does not matter. Tool 2 is
// the bubbles and tool 3 the shower, unlike the order of the functions above.
void addParticles(Pack& pack) {
  const std::pair<const char*, Emitter> files[] = {
      {"EventParticle1.plist", burst("Particle_Star.png", 66)},
      {"EventParticle2.plist", burst("Particle_Sparkles.png", 96)},
      {"FullSComp.plist", celebration()},
      {"HV_SmokePar1.plist", exhaust(105)},
      {"HV_SmokePar2.plist", exhaust(120)},
      {"HV_DrillPar.plist", flyingChips()},
      {"GV_DstPar.plist", collapseDust()},
      {"V8_SmokePar.plist", dust({70, 70}, 140, 16)},
      {"ConcerPar.plist", fallingGravel()},
      {"V3_Tool1Par.plist", foamSpray()},
      {"V3_Tool2Par.plist", risingBubbles()},
      {"V3_Tool3Par.plist", showerSpray()},
  };
  for (const auto& [name, emitter] : files) pack.text(name, plistOf(emitter));
}

// Shares its name with the recipe in textures.cpp, which adds the pictures that these plists refer
// to.
const Recipe recipe{"particles", addParticles};

}  // namespace
}  // namespace art
