// The car wash: its hall, the three tools, the mud and the foam.
#include "garage/fittings.h"
#include "kit/pack.h"
#include "props/landscape.h"

namespace art {
namespace {

constexpr double kFloor = 235;
constexpr int kMudSpots = 7;

void suds(Canvas& c, Point centre, double radius) {
  // The lather is laid out to reach about 48 from its centre, so dividing by 50 makes `radius`
  // roughly its true reach: 56 draws it at 1.12 of this size.
  const auto scope = c.at(centre, radius / 50);
  const Shape lather = circle({0, 0}, 32) + circle({-28, -8}, 20) + circle({27, -10}, 21) +
                       circle({17, 24}, 20) + circle({-17, 22}, 17) + circle({-2, -27}, 18);
  c.solid(lather, 0xe0f3ff, 1.5, 0xa5d6f2);
  // The smaller white copy leaves some of the blue showing at the edge as shading.
  c.fill(lather.scaled(0.9, 0.88, {-10, 36}), kWhite);
  c.line(arc({12, -6}, 13, 190, 290), 0xbfe3f7, 2.5);
  c.stroke(circle({-17, 12}, 6), 0xbfe3f7, 2);
  c.stroke(circle({19, 24}, 4), 0xbfe3f7, 2);
}

void duck(Canvas& c, Point foot) {
  const auto scope = c.at(foot);
  // The beak comes before the head, which covers its root: it spans x -41 to -19, and the head
  // starts at -27.
  c.solid(ellipse({-30, 40}, 11, 5), kOrange, 2.5);
  c.solid(blob({{-24, 14}, {-8, 0}, {22, 2}, {34, 32}, {14, 27}, {-12, 28}}) + circle({-11, 42}, 16), kYellow,
          2.5);
  c.line(arc({7, 19}, 12, 9, 190, 340), darker(kYellow), 3);
  c.fill(circle({-16, 46}, 3), kCharcoal);
}

void pipes(Canvas& c) {
  c.tube(Path({70, 790})
             .to({70, 750})
             .bend({70, 722}, {100, 722})
             .to({1080, 722})
             .bend({1110, 722}, {1110, 692})
             .to({1110, kFloor + 8}),
         kYellow, 20);
  c.highlight({{110, 727}, {1070, 727}}, 4);
  // Five nozzles, at x 200 to 980. The dome overlaps the foot of its holder, and the drop hangs
  // clear below.
  for (int x = 200; x < 1050; x += 195) {
    c.solid(rect(x - 10, 694, 20, 44, 5), kOrange, 3);
    c.solid(polygon(arc({x, 678}, 27, 22, 0, 180)), kSilver, 3);
    drop(c, {x + 6, 650}, 6, kWater);
  }
  dial(c, {1110, 560}, 32, 0.6, kRed);
}

void hall(Canvas& c) {
  const auto tiles = [&](double y, double h, Color color) {
    paving(c, rect(kScreen.x, y, kScreen.w, h), color, {80, 54});
  };
  tiles(kFloor, kScreen.h, 0xcdeffa);
  // The darker band is two rows of 54 high. The white strip that follows, from 104 to 118 above
  // the floor, covers its upper edge at 108.
  tiles(kFloor, 108, 0x8fdbe0);
  c.fill(rect(kScreen.x, kFloor + 104, kScreen.w, 14), kWhite);
  for (int x : {190, 490, 790}) outdoorWindow(c, {x, 490, 200, 110}, kWhite);
  pipes(c);
  // A constant seed gives the bubbles the same sizes each time the picture is drawn.
  Random random(2);
  for (Point p : scatter({60, 370, 1020, 300}, 13)) bubble(c, p, random.between(10, 24));

  speckled(c, groundBelow(kFloor), 0xa9c3d9);
  // Painted after both wall and floor, this strip hides the joint between them at kFloor.
  c.fill(rect(kScreen.x, kFloor - 10, kScreen.w, 12), darker(0xa9c3d9, 0.12));
  for (Point p : Points{{150, 96}, {560, 150}, {880, 88}}) {
    c.fill(ellipse(p, 120, 17) + ellipse(p + Point{70, -14}, 80, 13), lighter(kWater, 0.55));
    c.highlight({p + Point{-70, 4}, p + Point{-20, 4}}, 4);
  }
  c.solid(rect(kScreen.x - 10, 16, kScreen.w + 20, 30), kSilver, 3);
  for (double x = kScreen.x; x < kScreen.right(); x += 22) c.line({x, 24}, {x + 3, 38}, kSteel, 6);
  c.solid(rect(1000, 410, 86, 11, 5), kWhite, 2.5, darker(kGlass, 0.25));
  duck(c, {1040, 423});
}

// The nozzle is at (10, 318) and the finger at (150, 272).
void foamBottle(Canvas& c) {
  const Shape bottle =
      blob({{104, 262}, {72, 206}, {68, 128}, {86, 108}, {166, 108}, {184, 128}, {180, 206}, {148, 262}});
  // The trigger and the neck are drawn before the purple head, which covers their upper ends. The
  // neck also reaches 6 down over the bottle's top at 262, so that no gap opens between them.
  c.solid(Path({88, 302}).bend({82, 272}, {58, 258}).bend({98, 262}, {108, 302}).close(), kOrange, 3);
  c.shaded(bottle, kPink);
  c.highlight(curve({{82, 140}, {85, 196}, {102, 234}}), 6);
  c.solid(circle({129, 172}, 37), lighter(kPurple, 0.1), 3);
  // At 29 the lather reaches about 28 from its centre, inside the label's radius of 37.
  suds(c, {129, 172}, 29);
  c.solid(rect(100, 256, 52, 40, 7), kWhite, 3, kSteel);
  c.solid(rect(10, 306, 34, 24, 7), kOrange, 3);
  c.solid(polygon({{36, 300}, {100, 290}, {176, 290}, {162, 335}, {36, 335}}, 13), kPurple);
  c.highlight({{52, 325}, {140, 325}});
}

// A shaggy column with spiral stripes. The two frames are half a turn apart.
void bristles(Canvas& c, int frame) {
  constexpr Color kStripes[] = {kBlue, 0x9fdcff, kPink, 0x9fdcff};
  // The frame is the seed, so the tufts differ between the two pictures and the brush seems to
  // ruffle as it turns.
  Random random(frame);
  // Core and tufts are joined into one shape before drawing: a single outline runs round them all,
  // and the same shape then clips the stripes. The factor 1.04 on y spreads the tips towards both
  // ends.
  Shape brush = rect(-58, -180, 116, 378, 24);
  for (int y = -168; y < 194; y += 12)
    for (int side : {-1, 1})
      brush +=
          capsule({40 * side, y}, {side * random.between(74, 88), y * 1.04 + random.between(-7, 5)}, 15, 9);
  c.solid(brush, kBlue, 2.5);
  const auto inside = c.clip(brush);
  // Stripes lie 46 apart and are 50 wide, so they overlap without gaps. Four colours repeat every
  // 184, and a frame moves them on by two, that is 92 or half a repeat: where frame 0 has kBlue,
  // frame 1 has kPink.
  for (int i = 0; i < 11; ++i) {
    const Points spiral = curve({{-110, 46 * i - 250}, {0, 46 * i - 236}, {110, 46 * i - 190}});
    const Color color = kStripes[(i + 2 * frame) % 4];
    c.line(spiral, color, 50);
    for (size_t k = 2; k < spiral.size(); k += 5) {
      const Point root = spiral[k] + Point{0, random.between(-16, 4)};
      // Hairs lean outwards with their distance from the middle, as root.x * 0.25 is negative on
      // the left and positive on the right.
      c.line(root, root + Point{root.x * 0.25, -9}, darker(color, 0.13), 3);
    }
  }
  c.fill(rect(34, -200, 70, 420), alpha(darker(kBlue, 0.4), 0.14));
  c.line({-34, -150}, {-34, 170}, alpha(kWhite, 0.25), 14);
}

// A tall brush on a trolley.
void roller(Canvas& c, int frame) {
  c.shadow({0, -240}, 84, 8);
  c.solid(rect(-9, -215, 18, 445, 6), kSilver, 3);
  // The rod goes behind the bristles, and the two yellow caps come after them to hide its ends at
  // -215 and 230.
  bristles(c, frame);
  c.solid(rect(-46, 208, 92, 34, 14), kYellow);
  c.solid(rect(-66, -226, 132, 34, 12), kYellow);
  for (int x : {-40, 40}) {
    c.solid(circle({x, -227}, 15), kCharcoal, 3);
    c.fill(circle({x, -227}, 6), kSilver);
  }
}

// The water leaves at (13, 734) and the finger is at (132, 731).
void shower(Canvas& c) {
  const Points hose =
      Path({176, 672}).bend({214, 560}, {120, 420}, {190, 260}).bend({240, 140}, {230, 60}, {230, -10});
  // The hose starts under the handle, which is drawn later, and ends at y -10, so that it runs off
  // the lower edge.
  c.tube(hose, kLeaf, 17);
  c.dashed(hose, lighter(kLeaf, 0.4), 5, 14, 16);
  c.tube(Path({70, 734}).bend({130, 756}, {150, 722}), kSilver, 22);
  c.solid(capsule({146, 730}, {180, 660}, 38, 32), kOrange);
  c.highlight({{143, 722}, {166, 674}});
  // From here on the coordinates are the head's own, moved and turned together. It covers the near
  // end of the silver neck.
  const auto head = c.at({32, 717}, 1, 22);
  c.solid(Path({0, 49}).bend({48, 40}, {54, 0}).bend({48, -40}, {0, -49}).close(), kBlue);
  c.solid(ellipse({}, 20, 49), kGlass, 4, outlineOf(kBlue));
  c.fill(circle({}, 3), darker(kBlue));
  // The holes lie on an ellipse of 10 by 33, foreshortened much like the 20 by 49 face around
  // them.
  for (int i = 0; i < 8; ++i) c.fill(circle({polar(10, 45 * i).x, polar(33, 45 * i).y}, 3), darker(kBlue));
}

void mud(Canvas& c, int spot) {
  constexpr Color kMud = 0x8f6239;
  constexpr int kLobes = 14;
  Random random(spot);
  Points edge;
  // Odd points lie at 19 to 24 from the centre and even ones at 29 to 39, which gives seven
  // bulges. kLobes has to stay even, or two outer points would meet where the ring closes.
  for (int i = 0; i < kLobes; ++i) {
    const Point p =
        polar(i % 2 ? random.between(19, 24) : random.between(29, 39), 360.0 * i / kLobes + 20 * spot);
    edge.push_back({p.x * 1.15, p.y * 0.8});
  }
  const double dripX = random.between(-14, 14);
  // The drip is joined to the blob first, so that no outline crosses the mud where they meet.
  c.solid(blob(edge) + capsule({dripX, -10}, {dripX, -36}, 7, 10), kMud, 1.2, darker(kMud));
  for (Point p : scatter({-20, -12, 40, 26}, 3, spot)) c.fill(ellipse(p, 5, 3.5), lighter(kMud, 0.18));
  for (int i = 0; i < 3; ++i) c.fill(circle(polar(44, 120 * i + 47 * spot), random.between(2.5, 5)), kMud);
}

void addWash(Pack& pack) {
  pack.screen("V3_BG.png", hall);
  // The game anchors the foam and the shower a tenth of the way across, hence their width.
  pack.picture("V3_Tool1.png", {1500, 340}, foamBottle);
  // A tenth of 1320 is 132, the x of the finger on the shower, as a tenth of 1500 is 150 on the
  // foam bottle. Moving either drawing sideways means changing its width too.
  pack.picture("V3_Tool3.png", {1320, 770}, shower);
  // Both frames share one size and origin, so the trolley stays still as they alternate. Tufts
  // reach up to 92.5 to each side, close to the picture's half width of 97.
  pack.centred("V3_Tool2.png", {194, 496}, [](Canvas& c) { roller(c, 0); });
  pack.centred("V3_Tool21.png", {194, 496}, [](Canvas& c) { roller(c, 1); });
  pack.cut("V3_Bub.png", {}, [](Canvas& c) { suds(c, {}, 56); });
  for (int spot = 1; spot <= kMudSpots; ++spot)
    pack.cut(numbered("V3_Dust%d.png", spot), {}, [=](Canvas& c) { mud(c, spot); });
}

const Recipe recipe{"garage", addWash};

}  // namespace
}  // namespace art
