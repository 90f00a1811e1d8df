#include "kit/color.h"

#include <algorithm>
#include <cmath>

namespace art {

Color mix(Color from, Color to, double amount) {
  for (auto channel : {&Color::r, &Color::g, &Color::b, &Color::a})
    from.*channel = std::lerp(from.*channel, to.*channel, amount);
  return from;
}

Color darker(Color color, double amount) {
  // The weaker channels fall faster, so that pale colours deepen instead of turning grey.
  const double strongest = std::max({color.r, color.g, color.b, 0.01});
  for (double* channel : {&color.r, &color.g, &color.b})
    *channel *= (1 - amount) * std::pow(*channel / strongest, amount * 1.6);
  return color;
}

Color lighter(Color color, double amount) { return mix(color, alpha(kWhite, color.a), amount); }

Color alpha(Color color, double opacity) {
  color.a *= opacity;
  return color;
}

Color outlineOf(Color fill) {
  // Pale fills take a lighter and more colourful line than strong ones.
  const double paleness = std::clamp((std::min({fill.r, fill.g, fill.b}) - 0.5) * 3, 0.0, 1.0);
  const double strongest = std::max({fill.r, fill.g, fill.b, 0.01});
  Color tint = fill;
  for (double* channel : {&tint.r, &tint.g, &tint.b}) *channel *= 0.76 * std::pow(*channel / strongest, 2.2);
  return mix(darker(fill, 0.38), tint, paleness);
}

}  // namespace art
