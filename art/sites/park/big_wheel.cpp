// The first ride. Its pieces all lie about the hub, so that each stays near the finger that drags it.
#include "sites/park/park.h"

namespace art::park {
namespace {

constexpr Point kHub{0, 178};
constexpr double kRadius = 104;
constexpr Color kCabins[] = {kRed, kBlue, kOrange, kPurple, kPink, kTeal};

// The values are the piece numbers and also the order in which bigWheel stacks them. The cabins
// must stay last and next to each other, because bigWheelPiece subtracts WarmCabins to learn which
// to start from.
enum Piece { Spokes = 1, Rim, Stand, Hub, WarmCabins, CoolCabins };

void spokes(Canvas& c) {
  // Six bars through the hub make twelve arms. Gathered into one shape, they get no outlines where
  // they cross.
  Shape bars;
  for (int n = 0; n < 6; ++n)
    bars += capsule(kHub + polar(kRadius, 30 * n), kHub - polar(kRadius, 30 * n), 5);
  c.solid(bars, kWhite, 2.6, darker(kSteel));
  c.tube(arc(kHub, 56, 0, 360), kPink, 5, 2);
}

void rim(Canvas& c) {
  c.tube(arc(kHub, kRadius, 0, 360), kRed, 12, 3);
  // The yellow lights fall on multiples of 30 degrees, at the ends of the spokes.
  for (int n = 0; n < 24; ++n) c.fill(circle(kHub + polar(kRadius, 15 * n), 3.4), n % 2 ? kWhite : kYellow);
}

void stand(Canvas& c) {
  c.solid(capsule(kHub, {-70, 14}, 13, 17) + capsule(kHub, {70, 14}, 13, 17), kBlue, 3);
  for (int side : {-1, 1}) c.highlight({{20 * side, 130}, {42 * side, 80}}, 3.5);
  // The base comes after the legs and covers their feet.
  c.shaded(rect(-100, 0, 200, 20, 8), kYellow, 3);
  for (int x = -80; x <= 80; x += 32) c.fill(circle({x, 11}, 4), kRed);
}

void smilingHub(Canvas& c) {
  c.solid(star(kHub, 41, 28, 12, 2), kOrange, 2.5);
  c.solid(circle(kHub, 26), kYellow, 2.5);
  for (int side : {-1, 1}) {
    c.fill(ellipse(kHub + Point{9 * side, 6}, 3, 4.2), kCharcoal);
    c.fill(ellipse(kHub + Point{16 * side, -4}, 4.5, 3.2), alpha(kRed, 0.45));
  }
  c.line(arc(kHub + Point{0, -1}, 11, 210, 330), kCharcoal, 2.5);
}

void cabin(Canvas& c, Point pin, Color paint) {
  // The cabin hangs straight down from its pin wherever that is on the rim. It reaches 50 below,
  // so the lowest one ends at y = 24, just clear of the base's 20.
  const auto scope = c.at(pin);
  c.solid(rect(-19, -30, 38, 22), kGlass, 2.5, outlineOf(paint));
  c.line({0, -12}, {0, -28}, outlineOf(paint), 2);
  c.solid(polygon(arc({0, -12}, 25, 15, 0, 180), 2), paint, 2.5);
  c.shaded(polygon(arc({0, -28}, 25, 22, 180, 360), 2), paint, 2.5);
  c.fill(star({0, -38}, 6.5, 3), kWhite);
  c.solid(circle({0, 2}, 4), kYellow, 1.8);
}

// Every other one, from the first or from the second.
void cabins(Canvas& c, int first) {
  // Starting at 0 takes red, orange and pink; starting at 1 takes blue, purple and teal.
  for (int n = first; n < 6; n += 2) cabin(c, kHub + polar(kRadius, 90 + 60 * n), kCabins[n]);
}

}  // namespace

void bigWheelPiece(Canvas& c, int piece) {
  switch (piece) {
    case Spokes: return spokes(c);
    case Rim: return rim(c);
    case Stand: return stand(c);
    case Hub: return smilingHub(c);
    // Takes 5 and 6 as cabins 0 and 1. Callers must keep to 1 to 6, since other numbers end up
    // here too.
    default: return cabins(c, piece - WarmCabins);
  }
}

void bigWheel(Canvas& c) {
  for (int piece = 1; piece <= kWheelPieces; ++piece) bigWheelPiece(c, piece);
}

}  // namespace art::park
