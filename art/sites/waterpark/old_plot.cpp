// What the first steps clear away: a tumbledown cottage, a dead tree and the rock of the waterfall.
#include "props/buildings.h"
#include "props/materials.h"
#include "props/plants.h"
#include "props/river.h"
#include "sites/waterpark/riverside.h"

namespace art::waterpark {
namespace {

// The house and its foundation are cut at this one point, so the second can take the place of the
// first without a jump.
constexpr Point kOldHouse{264, 381};
constexpr Color kWeathered = 0xcdb08a, kSlates = 0x8c93b8, kGloom = 0x5b4a48;

// The ridge bends through a middle point at 476, below its ends at 494 and 500, and so it sags.
// The chimney goes first, for the slates to cover its foot; the hole and the planks go after the
// tiles, which would otherwise hide them.
void saggingRoof(Canvas& c) {
  c.place([](Canvas& c) { chimney(c, {-17, 0, 34, 70}); }, {338, 452}, 1, -9);
  const Shape slates =
      Path({88, 388}).bend({264, 372}, {440, 384}).to({378, 494}).bend({264, 476}, {152, 500}).close();
  tiledRoof(c, slates, kSlates, {32, 22});
  c.solid(polygon({{178, 420}, {170, 446}, {192, 444}, {204, 464}, {232, 448}, {226, 420}, {204, 428}}, 3),
          kGloom, 3);
  for (int x : {194, 214}) c.line({x - 2, 426}, {x + 2, 450}, kWood, 5);
  plank(c, {296, 416}, {366, 428}, 17);
  plank(c, {300, 436}, {358, 446}, 15, lighter(kWood, 0.15));
}

void addPictures(Pack& pack) {
  pack.cut("V8_House.png", kOldHouse, oldHouse);
  pack.cut("V8_Base.png", kOldHouse, oldFoundation);
  pack.cut("V8_Tree.png", {591, 192}, oldTree);
  pack.cut("V8_WFStone.png", {-93, 155}, waterfallRock);
  for (int frame : {1, 2}) pack.cut(numbered("V8_WFWaterA%d.png", frame), {-31, 96}, nth(waterfall, frame));
}

const Recipe recipe{"waterpark", addPictures};

}  // namespace

// The roof comes last because the wall reaches up to 394, above the eaves, which dip to about 379
// in the middle.
void oldHouse(Canvas& c) {
  boardedWall(c, polygon({{118, 236}, {410, 236}, {416, 394}, {110, 394}}, 3), kWeathered, 22);
  c.fill(polygon({{352, 246}, {398, 246}, {392, 262}, {372, 258}, {362, 268}}), kGloom);
  c.line({{132, 246}, {142, 260}, {136, 268}, {148, 280}}, outlineOf(kWeathered), 2.5);
  c.solid(rect(230, 237, 70, 112, 4), kGloom, 3);
  // The door is drawn from its own lower left corner, so the tilt of 4 turns it about that corner.
  // It is 8 smaller each way than the doorway behind it, which leaves a dark gap.
  c.place([](Canvas& c) { door(c, {0, 0, 62, 104}, 0x7fb0a4); }, {236, 240}, 1, 4);
  boardedUp(c, {140, 290, 64, 62});
  boardedUp(c, {326, 290, 64, 62});
  saggingRoof(c);
}

void oldFoundation(Canvas& c) {
  const Points broken{{100, 182}, {428, 182}, {428, 222}, {412, 222},
                      {412, 240}, {116, 240}, {116, 214}, {100, 214}};
  stoneWall(c, polygon(broken, 4), 0xb4b2ae, {48, 29});
  c.line({{176, 238}, {186, 222}, {178, 210}, {190, 196}}, kSteel, 3);
  // The second step is 20 lower and 12 wider on each side: 222 to 308, then 210 to 320.
  for (int step : {0, 1}) c.solid(rect(222 - 12 * step, 196 - 20 * step, 86 + 24 * step, 20, 4), kSilver, 3);
  rock(c, {88, 174}, 44, 28, 3);
  rock(c, {404, 172}, 38, 24, 6);
  for (int x : {134, 160, 352}) tuft(c, {x, 180}, 1.4);
}

void oldTree(Canvas& c) {
  constexpr Color kDeadWood = 0x9c7a58;
  const auto scope = c.at({512, 176});
  // Added together, the limbs make one shape with one outline, without lines across the joints.
  // Each branch's second capsule starts where its first one ends, such as {-46, 146}; move both
  // points together.
  const Shape tree = polygon({{-32, 0}, {-15, 24}, {15, 24}, {34, 0}}, 4) +
                     capsule({0, 20}, {-4, 110}, 36, 26) + capsule({-4, 110}, {10, 206}, 24, 9) +
                     capsule({-4, 96}, {-46, 146}, 19, 11) + capsule({-46, 146}, {-50, 190}, 11, 6) +
                     capsule({2, 122}, {52, 160}, 16, 10) + capsule({52, 160}, {60, 196}, 10, 6) +
                     capsule({5, 172}, {-18, 204}, 9, 5) + capsule({4, 64}, {38, 84}, 15, 11);
  c.solid(tree, kDeadWood, 3.5);
  c.solid(ellipse({-3, 72}, 7, 11), kGloom, 2.5);
  c.line({-8, 14}, {-9, 46}, darker(kDeadWood), 2.5);
  c.line({8, 22}, {7, 50}, darker(kDeadWood), 2.5);
  for (Point leaf : Points{{-60, 176}, {68, 184}, {22, 196}})
    c.solid(ellipse(leaf, 6, 10).turned(leaf.x > 0 ? -50 : 50, leaf), kOrange, 2);
}

void waterfallRock(Canvas& c) {
  rock(c, {-84, 150}, 170, 170, 4);
  rock(c, {-14, 120}, 100, 130, 8, 0x99a2af);
  bush(c, {-104, 292}, 0.6);
  rock(c, {-104, 66}, 120, 130, 2, 0xb7bdc6);
  rock(c, {6, 66}, 96, 84, 6, 0xb7bdc6);
  rock(c, {58, 62}, 48, 34, 3);
  for (Point foot : Points{{-112, 186}, {14, 144}}) tuft(c, foot, 1.4);
}

void waterfall(Canvas& c, int frame) {
  const Shape fall = Path({-78, 284})
                         .bend({-56, 272}, {-36, 286})
                         .bend({-10, 250}, {-8, 56})
                         .to({-76, 56})
                         .bend({-66, 230}, {-78, 284})
                         .close();
  c.solid(fall, lighter(kWater, 0.25), 3, darker(kWater, 0.12));
  {
    const auto inside = c.clip(fall);
    for (int streak = 0; streak < 4; ++streak) {
      // The streaks are 60 apart and a frame lowers them by 30, half that distance, so two frames
      // in turn look like steady falling: streak 0 starts at 290, then at 260, and a third frame
      // would repeat the first. Those that start above the lip are cut off by the clip.
      for (int y = 320 - 30 * frame - 23 * streak; y > 50; y -= 60) {
        // The gap between streaks widens on the way down, from 10.2 at a height of 290 to 14.8 at
        // 60.
        const double x = -64 + (16 - y / 50.0) * streak;
        c.line({x, y}, {x + 0.5 * streak, y - 26}, alpha(kWhite, 0.8), 4);
      }
    }
  }
  foam(c, {-88, 56}, 6, 18, 17, 12, frame);
  // The two drops fly outwards and up as they shrink: 60 to the side with radius 5 in frame 1, 68
  // with radius 4 in frame 2. The frame must stay below 6 for a radius to be left.
  for (int side : {-1, 1}) c.fill(circle({-42 + side * (52 + 8 * frame), 70 + 9 * frame}, 6 - frame), kWhite);
}

}  // namespace art::waterpark
