// The water wheel: on its pillar, and in six parts on the pop-up.
#include "kit/rig.h"
#include "props/buildings.h"
#include "props/landscape.h"
#include "props/river.h"
#include "props/sky.h"
#include "sites/waterpark/mill.h"
#include "sites/waterpark/riverside.h"

namespace art::waterpark {
namespace {

constexpr Point kAxle{266, 189};
constexpr double kRadius = 112;
constexpr int kSpokes = 4, kHub = 5, kRim = 6, kParts = 6;
// The wheel on the pop-up's box, and each part on its card: just as it lies on the box, turned as it is
// there, at seven tenths of its size, so that a part picked up from its card is hardly larger than the card
// showed.
constexpr double kPopupScale = 0.65, kOnCard = 0.7;
// The cards' places lie 66 to 75 apart and a card's picture is its touch area, so the narrow parts lie
// between the broad ones: which part of the wheel each card holds, and how wide the card is.
struct Card {
  int part;
  double width;
};
constexpr Card kCards[] = {{1, 42}, {2, 88}, {kHub, 48}, {4, 88}, {kRim, 90}, {3, 112}};

// Upright, right across the wheel, with a paddle at each end.
void spoke(Canvas& c, int number) {
  constexpr Color kPaddles[] = {kRed, kYellow, kBlue, kLeaf};
  c.solid(rect(-6, -kRadius + 6, 12, 2 * kRadius - 12, 3), 0xedbb78, 2.5, outlineOf(kWood));
  for (int end : {0, 180}) {
    const auto turned = c.rotate(end);
    c.shaded(rect(-19, kRadius - 27, 38, 27, 7), kPaddles[number - 1], 3);
    c.highlight({{-11, kRadius - 7}, {4, kRadius - 7}}, 3);
  }
}

void hoop(Canvas& c, double radius, double width, int bolts) {
  c.solid(circle({}, radius + width / 2) - circle({}, radius - width / 2), kBark, 3);
  c.stroke(circle({}, radius + width * 0.2), lighter(kBark, 0.2), 2);
  for (int i = 0; i < bolts; ++i) c.solid(circle(polar(radius, 360.0 * i / bolts), 2.8), kSilver, 1.2);
}

// About the axle. The parts never hide each other wholly, so they may go on in any order.
void wheelPart(Canvas& c, int number) {
  if (number <= kSpokes) return c.place(nth(spoke, number), {}, 1, -45 * (number - 1));
  if (number == kRim) return hoop(c, 80, 17, 16);
  hoop(c, 44, 11, 8);
  c.shaded(circle({}, 22), kOrange, 3);
  c.solid(circle({}, 9), kSilver, 2.5);
}

void wheel(Canvas& c) {
  for (int number = 1; number <= kParts; ++number) wheelPart(c, number);
}

// About the axle, where the paddles dip into the river.
void churn(Canvas& c, int frame) { foam(c, {-72, -103}, 9, 18, 15, 11, frame); }

void droplet(Canvas& c) { c.solid(circle({}, 5), kWhite, 1.5, kGlass); }

void rigWheel(Rig& rig) {
  rig.bone("wheel", {});
  rig.slot("Wheel", "wheel", wheel);
  Animation& turning = rig.animation("Idle2", 6).spin("wheel", 360);
  for (int i = 0; i < 4; ++i) {
    const Points leap = curve({{64, -100}, {92 + 4 * i, -74 + 5 * i}, {124 + 4 * i, -100}});
    addDrifting(rig, turning, numbered("Spray_%d", i + 1), droplet, leap, 4 * i);
  }
  rig.slot("Foam", "root", {{"Foam_1", nth(churn, 1)}, {"Foam_2", nth(churn, 2)}});
  turning.cycle("Foam", {"Foam_1", "Foam_2"}, 10);
}

void popupPanel(Canvas& c) {
  const Box panel{166, 66, 680, 640}, picture{192, 256, 628, 424};
  c.fill(rect(panel.moved({0, -10}), 44), alpha(0x14304a, 0.35));
  c.solid(rect(panel, 44), kTeal, 6);
  c.highlight({{230, 694}, {470, 694}}, 6);
  c.solid(rect(192, 90, 628, 150, 26), kCream, 4, outlineOf(kTeal));
  {
    const auto inside = c.clip(rect(picture, 26));
    c.gradient(rect(picture), 0xf2fbff, 0xbfe7fc);
    cloud(c, {270, 600}, 0.7);
    cloud(c, {745, 560}, 0.6);
    water(c, polygon(wave({180, 316}, {830, 316}, 8, 6) + Points{{830, 250}, {180, 250}}));
    reeds(c, {238, 252}, 1.4);
    reeds(c, {778, 252}, 1.15);
  }
  c.stroke(rect(picture, 26), outlineOf(kTeal), 4);
}

void outlineOfWheel(Canvas& c) {
  c.haloed(kWhite, 4, [](Canvas& c) { c.tinted(0xa9c6dc, placed(wheel, {}, kPopupScale)); });
}

// The picture is the touch area, so it is as wide as the row allows.
void addCard(Pack& pack, int number) {
  const Card card = kCards[number - 1];
  pack.centred(numbered("V8_PopThumb%d.png", number), {card.width, 140},
               [=](Canvas& c) { c.place(nth(wheelPart, card.part), {}, kPopupScale * kOnCard); });
  pack.cut(numbered("V8_PopObj%d.png", number), {},
           [=](Canvas& c) { c.place(nth(wheelPart, card.part), {}, kPopupScale); });
}

void addPictures(Pack& pack) {
  pack.cut("V8_Piller.png", {264, 133}, pillar);
  pack.cut("V8_Wheel.png", {}, wheel);
  addSkeleton(pack, "Wheel", rigWheel);
  pack.cut("V8_Popup.png", kScreen.centre(), popupPanel);
  pack.cut("V8_PopBckImg.png", {}, outlineOfWheel);
  for (int n = 1; n <= kParts; ++n) addCard(pack, n);
}

const Recipe recipe{"waterpark", addPictures};

}  // namespace

void pillar(Canvas& c) {
  const auto scope = c.at({kAxle.x, 0});
  c.fill(ellipse({0, 60}, 48, 8), alpha(kWhite, 0.7));
  brickWall(c, polygon({{-28, 72}, {28, 72}, {18, 168}, {-18, 168}}, 3), kBrick, {28, 16});
  c.shaded(rect(-35, 58, 70, 18, 5), kMillStone, 3);
  c.solid(rect(-14, 170, 28, 20) + circle({0, kAxle.y}, 14), kSteel, 3);
  c.shaded(rect(-23, 162, 46, 12, 4), kMillStone, 3);
  c.solid(circle({0, kAxle.y}, 7), kYellow, 2);
}

void waterWheel(Canvas& c) { c.place(wheel, kAxle); }

}  // namespace art::waterpark
