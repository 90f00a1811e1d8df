// The railings on the bridge, and the pop-up on which the player puts one together.
#include <cmath>

#include "props/landscape.h"
#include "props/sky.h"
#include "sites/bridge/span.h"
#include "sites/bridge/valley.h"

namespace art::bridge {
namespace {

constexpr int kPanels = 7;
constexpr Size kPiece{72, 96};
constexpr Point kPlaces[kPanels] = {{252, 459}, {337, 479}, {424, 492}, {513, 494},
                                    {600, 491}, {687, 478}, {775, 457}};
constexpr double kPieceXs[kPanels] = {238, 326, 418, 510, 600, 687, 776};
constexpr double kTrayY = 205;

// A ring between bars, standing on the line from one foot to the other.
void panel(Canvas& c, Point left, Point right, double height) {
  const double bar = height / 14;
  const auto at = [=](double across, double up) { return lerp(left, right, across) + Point{0, height * up}; };
  const auto tube = [&](const Points& line, double width) { c.tube(line, kYellow, width, bar * 0.36); };
  const double radius = std::min(height * 0.2, (right.x - left.x) * 0.22);
  for (double across : {0.14, 0.86}) tube({at(across, 0.1), at(across, 0.9)}, bar);
  for (double side : {-1, 1}) tube({at(0.5, 0.5 + 0.4 * side), at(0.5, 0.5) + Point{0, radius * side}}, bar);
  tube(arc(at(0.5, 0.5), radius, 0, 360), bar);
  for (double up : {0.1, 0.9}) tube({at(0.04, up), at(0.96, up)}, bar * 1.5);
}

void post(Canvas& c, Point foot, double height) {
  const double half = height * 0.075;
  c.solid(rect(foot.x - half, foot.y - 3, 2 * half, height + 4, 3), kRed, 2.5);
  c.solid(circle(foot + Point{0, height + half}, half * 1.4), kCream, 2.5, outlineOf(kRed));
}

void roadRailing(Canvas& c, double back, double half, double height) {
  const auto foot = [=](int i) { return onRoad(kMiddle + half * (2.0 * i / (2 * kPanels) - 1), back); };
  for (int i = 0; i < 2 * kPanels; ++i) panel(c, foot(i), foot(i + 1), height);
  for (int i = 0; i <= 2 * kPanels; i += 2) post(c, foot(i), height);
}

// The arch on which the pop-up's panels stand.
Point puzzleFoot(double x) { return {x, 447 - 37 * std::pow((x - 513) / 262, 2)}; }

Point puzzlePost(int gap) { return puzzleFoot(207.5 + 87.3 * gap); }

void loosePanel(Canvas& c) {
  panel(c, {-kPiece.w / 2, -kPiece.h / 2}, {kPiece.w / 2, -kPiece.h / 2}, kPiece.h);
}

// Level, as the loose piece that flies there, so that it becomes its place unchanged.
void fittedPanel(Canvas& c, int index) { c.place(loosePanel, kPlaces[index]); }

void emptyRailing(Canvas& c) {
  for (int i = 0; i < kPanels; ++i)
    c.faded(0.28, [i](Canvas& c) { c.tinted(0x24567a, nth(fittedPanel, i)); });
  Points beam;
  for (double x = 194; x <= 832; x += 22) beam.push_back(puzzleFoot(x) - Point{0, 13});
  c.tube(beam, kRed, 24, 3.5);
  for (Point rivet : beam) c.fill(circle(rivet, 3), lighter(kRed, 0.55));
  for (int i = 0; i <= kPanels; ++i) post(c, puzzlePost(i), kPiece.h);
}

// The pieces are alike but each fits one gap, so a trail of arrows leads there.
void trail(Canvas& c, int index) {
  const Point from{kPieceXs[index], 290}, to = puzzleFoot(kPlaces[index].x) - Point{0, 42};
  for (double t : {0.1, 0.5, 0.9}) {
    const Point p = lerp(from, to, t);
    c.line({p + Point{-10, -5}, p + Point{0, 5}, p + Point{10, -5}}, alpha(kWhite, 0.9), 5);
  }
}

void popup(Canvas& c) {
  constexpr Box kFrame{138, 112, 748, 544}, kView = kFrame.grown(-20);
  c.fill(rect(kFrame.moved({0, -10}), 44), alpha(0x14304a, 0.3));
  c.solid(rect(kFrame, 44), kOrange, 5);
  c.fill(rect(kView.grown(5), 31), kWhite);
  const auto inside = c.clip(rect(kView, 26));
  sky(c, 400);
  cloud(c, {250, 570}, 0.6);
  cloud(c, {760, 580}, 0.5);
  water(c, rect(kView.x, 260, kView.w, 150));
  c.fill(ellipse({130, 400}, 90, 40) + ellipse({894, 400}, 90, 40), kGrass);
  c.solid(rect(kView.x - 9, 100, kView.w + 18, 176), kCream, 4, darker(kOrange, 0.1));
  for (int i = 0; i < kPanels; ++i) {
    c.fill(rect(around({kPieceXs[i], kTrayY}, 82, 116), 12), 0xbfe3f7);
    trail(c, i);
  }
}

void addPictures(Pack& pack) {
  // The railings are set down as two pictures, one under the crane and one over it: the second is both
  // railings, as the crane carried them, and the first is clear.
  pack.centred("BV_BRalling.png", {2, 2}, [](Canvas&) {});
  pack.cut("BV_URalling.png", {513, 314}, layered({farRailing, nearRailing}));
  pack.cut("BV_Popup.png", kCentre, popup);
  pack.cut("BV_Ralling.png", {512, 474}, emptyRailing);
  pack.centred("BV_PopupP.png", {kPiece.w + 10, kPiece.h}, loosePanel);
  for (int i = 0; i < kPanels; ++i)
    pack.cut(numbered("BV_RallingP%d.png", i + 1), kPlaces[i], nth(fittedPanel, i));
}

const Recipe recipe{"bridge", addPictures};

}  // namespace

void farRailing(Canvas& c) { roadRailing(c, 0.98, 326, 50); }

void nearRailing(Canvas& c) { roadRailing(c, 0.03, 366, 56); }

}  // namespace art::bridge
