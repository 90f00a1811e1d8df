/*
 * Draws the hull, undercarriage, girder, spray and screw that tracked machines share, and keys the
 * movement of the last two. Spray and screw move by frames: their drawing takes a phase,
 * `phasesOf` makes a named frame for each of four phases, and `flicker` keys those names in turn.
 * A slot and its animation are tied only by the slot's and the frames' names, so the adding and
 * the animating functions must go on using the same ones.
 */
#include "vehicles/crawler.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

constexpr double kFlickerSeconds = 0.05;
const std::vector<std::string> kSprayFrames{"Low", "Rising", "High", "Falling"};
const std::vector<std::string> kScrewFrames{"Turn_1", "Turn_2", "Turn_3", "Turn_4"};

// Only the top left corner, behind the cab, is rounded; the other three are square.
void drawHousing(Canvas& c, const Hull& hull) {
  const Box box = hull.engine;
  const double r = hull.rounding;
  const Shape housing = polygon(Points{box.at(1, 0), box.at(1, 1)} +
                                arc(box.at(0, 1) + Point{r, -r}, r, 90, 180) + Points{box.at(0, 0)});
  c.fill(housing, hull.paint);
  {
    // The clip lets the band and the ornament run past the housing's edge. The outline comes after
    // it, so that it covers the cut.
    auto scope = c.clip(housing);
    c.fill(rect(box.x, box.y, box.w, hull.cab.box.h * 0.12), darker(hull.paint, 0.12));
    hull.ornament(c);
  }
  c.stroke(housing, outlineOf(hull.paint), 4.5);
  c.highlight(arc(box.at(0, 1) + Point{r, -r}, r - 12, 105, 165));
  drawVents(c, hull.vents, hull.paint);
}

// Each bit is at its own point of an arc; `phase` moves them all along.
void drawSpray(Canvas& c, Color color, double phase) {
  constexpr int kBits = 12;
  // A fixed seed, and three draws for a bit whatever the phase, give each bit the same reach,
  // height and size in every frame. Otherwise the bits would jump about instead of flying.
  Random random(3);
  for (int i = 0; i < kBits; ++i) {
    const double t = std::fmod(phase + double(i) / kBits, 1), side = i % 2 ? 1 : -1;
    // 4t(1 - t) is 0 at t = 0, 1 at t = 0.5 and 0 again at t = 1, so a bit is back at the starting
    // height when `fmod` sends it round again.
    const Point at{side * (22 + t * random.between(50, 105)), 4 * t * (1 - t) * random.between(40, 105)};
    const double size = random.between(8, 14);
    c.solid(rect(around(at, size * 1.7, size * 1.4), size * 0.55).turned(t * 200, at), color, 3);
  }
}

void drawScrew(Canvas& c, const Screw& screw, double phase) {
  auto scope = c.at(screw.top);
  const double half = screw.width / 2, pitch = screw.width * 0.56, core = half * 0.42;
  // The height at which the tapering starts. The core keeps its width until halfway from there to
  // the tip: with length 118 and point 105 the shoulder is at -13 and the core narrows from -65.5.
  const double shoulder = screw.point - screw.length;
  const Shape shaft = polygon({{-core, 0},
                               {core, 0},
                               {core, shoulder * 0.5 - screw.length * 0.5},
                               {0, -screw.length},
                               {-core, shoulder * 0.5 - screw.length * 0.5}},
                              3);
  c.solid(shaft, kSteel, 3.5);
  // A phase of 1 would move the blades down by a whole pitch, onto the places of the next ones, so
  // the last frame leads into the first without a jump. They stop 12 short of the tip.
  for (double y = -pitch * (0.3 + phase); y > 12 - screw.length; y -= pitch) {
    const double reach = half * std::clamp((y + screw.length) / screw.point, 0.3, 1.0);
    c.solid(ellipse({0, y}, reach, reach * 0.3).turned(20, {0, y}), screw.paint, 3.5);
    c.highlight({{-reach * 0.3, y - reach * 0.04}, {reach * 0.4, y + reach * 0.2}}, 3);
  }
}

// One frame for each name, evenly spread over the phases from 0 to 1.
std::vector<Rig::Frame> phasesOf(const std::vector<std::string>& names,
                                 const std::function<void(Canvas&, double)>& draw) {
  std::vector<Rig::Frame> frames;
  frames.reserve(names.size());
  for (const std::string& name : names) {
    // `frames.size()` is the index of the frame being added, so four names get 0, 0.25, 0.5 and
    // 0.75. Phase 1 is left out, as it would repeat phase 0.
    const double phase = double(frames.size()) / names.size();
    frames.push_back({name, [=](Canvas& c) { draw(c, phase); }});
  }
  return frames;
}

// Flicks through the frames for a while; `rest` shows before and after.
Animation::Keys<std::string> flicker(const std::string& rest, const std::vector<std::string>& frames,
                                     double from, double until) {
  Animation::Keys<std::string> keys{{0, rest}};
  // From 0.3 to 1.7 this gives 28 keys, seven rounds of four frames. Rounding adds at most half a
  // step, so the last frame still starts before `until`.
  for (int i = 0; i < std::lround((until - from) / kFlickerSeconds); ++i) {
    keys.push_back({from + i * kFlickerSeconds, frames[i % frames.size()]});
  }
  keys.push_back({until, rest});
  return keys;
}

}  // namespace

void addHull(Model& m, int piece, const Hull& hull) {
  m.part(piece, "Engine", "body", [hull](Canvas& c) {
    // Reaches from 26 below the deck to 6 above its lower edge, so the two overlap.
    c.solid(rect(hull.deck.x + hull.deck.w * 0.2, hull.deck.y - 26, hull.deck.w * 0.6, 32, 5), kSteel);
    drawHousing(c, hull);
  });
  addCab(m, piece, hull.cab);
  m.part(piece, "Deck", "body", [hull](Canvas& c) {
    c.solid(rect(hull.deck, hull.deck.h / 2), hull.cab.trim);
    c.highlight({hull.deck.at(0.06, 0.6), hull.deck.at(0.3, 0.6)}, 4);
  });
  addCap(m, piece);
}

void addUndercarriage(Model& m, int piece, Box box) {
  m.part(piece, "Undercarriage", "body", [box](Canvas& c) {
    c.shaded(rect(box, 12), kSteel);
    for (double across : {0.25, 0.5, 0.75}) c.solid(circle(box.at(across, 0.5), 9), kSilver, 3);
  });
}

void drawLattice(Canvas& c, Point from, Point to, double width, Color paint) {
  const Point side = polar(width / 2, direction(to - from) + 90);
  const int braces = int(length(to - from) / (width * 0.8));
  Points zigzag;
  // One more point than braces, on alternate sides: a girder 200 long and 50 wide has 5 braces and
  // 6 points.
  for (int i = 0; i <= braces; ++i)
    zigzag.push_back(lerp(from, to, double(i) / braces) + side * (i % 2 ? 1 : -1));
  c.tube(zigzag, darker(paint, 0.08), 8);
  c.tube({from + side, to + side, to - side, from - side, from + side}, paint, 12, 4);
}

void addSpray(Model& m, const std::string& bone, Point from, Color color) {
  const auto draw = [=](Canvas& c, double phase) {
    auto scope = c.at(from);
    drawSpray(c, color, phase);
  };
  m.part({kNoPiece}, "Spray", bone, phasesOf(kSprayFrames, draw), false);
}

void spray(Animation& animation, double from, double until) { spray(animation, {{from, until}}); }

// Each burst fades in and out, so that no puff pops up or vanishes whole.
void spray(Animation& animation, std::initializer_list<std::pair<double, double>> bursts) {
  Animation::Keys<std::string> keys{{0, ""}};
  Animation::Keys<double> opacities{{0, 0}};
  for (const auto& [from, until] : bursts) {
    const auto burst = flicker("", kSprayFrames, from, until);
    // Skips the key at 0 that `flicker` puts first; after an earlier burst it would go back in
    // time.
    keys.insert(keys.end(), burst.begin() + 1, burst.end());
    // A third at most, so that a short burst still has a middle at full strength: one of 0.12 s
    // fades for 0.04 s at each end.
    const double fade = std::min(0.08, (until - from) / 3);
    opacities.insert(opacities.end(), {{from, 0}, {from + fade, 1}, {until - fade, 1}, {until, 0}});
  }
  animation.show("Spray", keys).fade("Spray", opacities);
}

void addScrew(Model& m, int piece, const std::string& bone, const Screw& screw) {
  m.part({piece}, bone, bone,
         phasesOf(kScrewFrames, [screw](Canvas& c, double phase) { drawScrew(c, screw, phase); }));
}

// The screw rests in its first frame, which also follows the fourth, so it stops smoothly after
// whole rounds.
void turnScrew(Animation& animation, const std::string& bone, double from, double until) {
  animation.show(bone, flicker(kScrewFrames.front(), kScrewFrames, from, until));
}

}  // namespace art
