#include "sites/bridge/span.h"

#include <algorithm>
#include <cmath>

#include "props/landscape.h"
#include "props/materials.h"
#include "sites/bridge/footings.h"
#include "sites/bridge/valley.h"

namespace art::bridge {
namespace {

constexpr double kHalfSpan = 372, kHalfRoad = 660;
constexpr Color kGravel = 0xb4b2ae;

// Along the road, so far to either side of the middle.
Points along(double back, double half, double lift = 0) {
  constexpr int kPieces = 60;
  Points line;
  for (int i = 0; i <= kPieces; ++i)
    line.push_back(onRoad(kMiddle + half * (2.0 * i / kPieces - 1), back) + Point{0, lift});
  return line;
}

Shape between(const Points& lower, Points upper) {
  std::ranges::reverse(upper);
  return polygon(lower + upper);
}

Shape strip(double from, double to, double half) { return between(along(from, half), along(to, half)); }

// A point of the deck, which narrows into the distance: from its left end (-1) to its right (1).
Point onDeck(double across, double back) {
  return onRoad(kMiddle + across * kHalfSpan * (1 - 0.13 * back), back);
}

Points deckLine(double back, double reach = 1) { return along(back, reach * kHalfSpan * (1 - 0.13 * back)); }

// The beam under one edge of the deck.
void edgeBeam(Canvas& c, double back, Color color) {
  const double half = onDeck(1, back).x - kMiddle;
  c.solid(between(along(back, half, -22), along(back, half, 1)), color, 3.5);
  const Points rivets = along(back, half, -11);
  for (size_t i = 1; i < rivets.size(); i += 2) c.fill(circle(rivets[i], 2.6), lighter(color, 0.55));
}

// It springs from the two blocks and carries the near beam on struts.
void arch(Canvas& c) {
  const auto at = [](double t) { return onRoad(kMiddle, 0) + Point{238 * t, -26 - 80 * t * t}; };
  for (double t : {-0.9, -0.72, -0.54, 0.54, 0.72, 0.9})
    c.tube({at(t), onRoad(at(t).x, 0) - Point{0, 10}}, darker(kRed, 0.08), 9, 2.5);
  Points rib;
  for (int i = -20; i <= 20; ++i) rib.push_back(at(i / 20.0));
  c.tube(rib, kRed, 19, 3.5);
  for (int i = 2; i < 40; i += 2) c.fill(circle(rib[i], 2.6), lighter(kRed, 0.55));
  for (Point foot : {rib.front(), rib.back()}) c.solid(circle(foot, 13), kYellow, 3);
}

void grit(Canvas& c, const Shape& area, Color color, int count) {
  const auto inside = c.clip(area);
  int i = 0;
  for (Point p : scatter(area.bounds(), count, 4)) {
    c.solid(ellipse(p, 4 + i % 4, 3 + i % 2), i % 3 ? lighter(color, 0.4) : darker(color, 0.12), 1.2,
            darker(color, 0.25));
    ++i;
  }
}

void kerb(Canvas& c, double from, double to) {
  c.solid(strip(from, to, kHalfRoad), lighter(kConcrete, 0.45), 2.5, kSteel);
  for (double x = kMiddle - 13 * 48; x < kScreen.right(); x += 48)
    c.line(onRoad(x, from), onRoad(x, to), kSilver, 2);
}

}  // namespace

Point onRoad(double x, double back) {
  const double hump = std::cos(radians(90 * std::min(1.0, std::abs(x - kMiddle) / 430)));
  return {x, 202 + 154 * back + 36 * hump * hump};
}

void farGirder(Canvas& c) {
  edgeBeam(c, 1, darker(kRed, 0.1));
  for (int i = -3; i <= 3; ++i)
    c.tube({onDeck(i * 0.325, 0), onDeck(i * 0.325, 0.95)}, darker(kRed, 0.06), 12, 3);
}

void nearGirder(Canvas& c) {
  arch(c);
  edgeBeam(c, 0, kRed);
}

void deckRods(Canvas& c) {
  for (int i = -8; i <= 8; ++i)
    rod(c, onDeck(i * 0.325 / 3, 0.04), onDeck(i * 0.325 / 3, 0.9), 4.5, kRodColor);
  for (double back : {0.16, 0.37, 0.58, 0.78}) c.tube(deckLine(back, 0.97), kRodColor, 4.5, 1.6);
}

// The rods are drawn again, so that they lie on the boards whichever picture is in front.
void deckBoards(Canvas& c) {
  constexpr int kBoards = 22;
  for (int i = 0; i < kBoards; ++i) {
    const double from = 1.96 * i / kBoards - 0.98, to = from + 1.96 / kBoards;
    c.solid(polygon({onDeck(from, 0.02), onDeck(to, 0.02), onDeck(to, 0.95), onDeck(from, 0.95)}),
            mix(0xf0c47e, kWood, i % 3 * 0.2), 2, darker(kWood, 0.15));
  }
  deckRods(c);
}

void deckSlab(Canvas& c) {
  const Shape slab = between(deckLine(0.01, 1.012), deckLine(1.02, 1.012));
  speckled(c, slab, lighter(kConcrete, 0.3), 6);
  for (double across : {-0.66, -0.22, 0.22, 0.66})
    c.line(onDeck(across, 0.02), onDeck(across, 1), kSilver, 2.5);
  c.stroke(slab, darker(kSteel, 0.1), 3.5);
}

void roadBed(Canvas& c) {
  const Shape bed = strip(0.02, 1.01, kHalfRoad);
  c.fill(bed, kGravel);
  grit(c, bed, kGravel, 520);
  c.stroke(bed, darker(kGravel, 0.35), 3);
}

void asphalt(Canvas& c) {
  speckled(c, strip(0.02, 1, kHalfRoad), kAsphalt, 2);
  kerb(c, 0, 0.075);
  kerb(c, 0.95, 1.025);
}

void roadLines(Canvas& c) { c.dashed(along(0.52, kHalfRoad), kWhite, 9, 52, 42); }

namespace {

void addPictures(Pack& pack) {
  constexpr Point kBridge{516, 304}, kRoad{520, 306};
  constexpr Size kRoadSize{1300, 220};
  // The frame is set down as two pictures that show together: the second is the whole frame, as the crane
  // carried it, and the first is clear.
  pack.centred("BV_BridgeD1.png", {2, 2}, [](Canvas&) {});
  pack.cut("BV_BridgeD2.png", kBridge, layered({farGirder, nearGirder}));
  pack.cut("BV_BSRod.png", {521, 318}, deckRods);
  pack.cut("BV_BWood.png", {518, 313}, deckBoards);
  pack.cut("BV_BCement.png", kBridge, deckSlab);
  pack.cut("BV_UnreadyRoad.png", kRoad, kRoadSize, roadBed);
  pack.cut("BV_RoadReady.png", kRoad, kRoadSize, asphalt);
  pack.cut("BV_RoadLine.png", kRoad, kRoadSize, roadLines);
}

const Recipe recipe{"bridge", addPictures};

}  // namespace
}  // namespace art::bridge
