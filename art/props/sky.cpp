/*
 * Paints the backdrop first and then what hangs in it, back to front: sun, clouds, birds. The
 * single drawings can also be called alone, after the sky, which fills the whole screen and would
 * cover them.
 */
#include "props/sky.h"

namespace art {

void sky(Canvas& c, double horizon) {
  constexpr Color kHaze = 0xcdeeff;
  c.fill(rect(kScreen), kHaze);
  // The gradient covers only what lies above the horizon; the plain haze from the fill remains
  // below it.
  c.gradient(rect(kScreen.x, horizon, kScreen.w, kScreen.h - horizon), kHaze, kSky);
}

void weather(Canvas& c, const Weather& today) {
  sun(c, today.sun.at, today.sun.scale);
  for (const auto& [at, scale] : today.clouds) cloud(c, at, scale);
  for (const auto& [at, scale] : today.birds) bird(c, at, scale);
}

void fairWeather(Canvas& c, double horizon, Point sunAt) {
  sky(c, horizon);
  weather(c, {.sun = {sunAt},
              .clouds = {{{70, 580}, 0.62}, {{470, 655}}, {{760, 600}, 0.55}, {{1040, 670}, 0.85}}});
}

void sun(Canvas& c, Point centre, double scale) {
  c.glow(centre, 120 * scale, alpha(0xfffbe0, 0.7));
  // Glow, halo and disc go from wide to narrow, since each covers the middle of the one before.
  c.fill(circle(centre, 62 * scale), 0xfff3b8);
  c.fill(circle(centre, 44 * scale), 0xffde59);
}

void cloud(Canvas& c, Point foot, double scale) {
  const auto scope = c.at(foot, scale);
  const Shape puffs = rect(-76, 0, 152, 36, 18) + circle({-26, 36}, 31) + circle({21, 33}, 25);
  c.fill(puffs, kWhite);
  const auto inside = c.clip(puffs);
  // This shadow reaches x = 92, past the cloud's edge at 76, and is cut by the clip.
  c.fill(ellipse({14, -2}, 78, 11), 0xe6f5ff);
}

void bird(Canvas& c, Point centre, double scale) {
  const auto scope = c.at(centre, scale);
  c.line(Path({-16, 3}).bend({-7, 11}, {0, 0}).bend({7, 11}, {16, 3}), 0x4d86b3, 3);
}

void balloon(Canvas& c, Point centre, double scale) {
  const auto scope = c.at(centre, scale);
  for (int side : {-1, 1}) c.line({13 * side, -48}, {8 * side, -68}, kBark, 2);
  c.fill(rect(-11, -82, 22, 16, 4), kWood);
  // The arc stays open at the bottom, where the two added points form the neck.
  const Shape envelope = polygon(arc({}, 42, -35, 215) + Points{{-13, -52}, {13, -52}});
  c.fill(envelope, lighter(kRed, 0.15));
  const auto inside = c.clip(envelope);
  c.fill(ellipse({0, -8}, 27, 52), kCream);
  c.fill(ellipse({0, -8}, 10, 52), kYellow);
}

}  // namespace art
