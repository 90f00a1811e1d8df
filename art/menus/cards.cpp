/*
 * Composes the menu pictures: carousel cards, which put a coloured frame round a whole site, and
 * grid buttons, which put one round a vehicle standing beside its work. Both look up a row of
 * kWorlds by the world's number less one and hand the pack a closure that draws the picture. A
 * card frames the site as it comes, while a button first turns its step into a scene with stage
 * and then frames that. The frame and the number badge are shared, so a change to either shows on
 * cards and buttons alike.
 */
#include "menus/cards.h"

#include <algorithm>

#include "props/landscape.h"
#include "props/sky.h"
#include "vehicles/model.h"

namespace art {
namespace {

struct World {
  const char* card;
  const char* buttons;
  Color color;
};

// The rows are in the order of the worlds. A null button pattern also tells addCard to leave out
// the number badge. addGridButtons passes the pattern on unchecked and needs a world that has one.
constexpr World kWorlds[] = {
    {"LVL_Level1.png", "SubLvl%d.png", kOrange}, {"LVL_OLevel2.png", "SL2_Lvl%d.png", kLeaf},
    {"LVL_OLevel3.png", "Sub3Lvl%d.png", kRed},  {"LVL_OLevel4.png", "Sub4Lvl%d.png", kYellow},
    {"LVL_Level5.png", "Sub5Lvl%d.png", kTeal},  {"LVL_Level6.png", "Sub6Lvl%d.png", kPurple},
    {"LVL_Level7.png", nullptr, kBlue},
};

// The window is the outer box less the border on each side: 688 x 468 with a border of 26 leaves
// 636 x 416. The outer corner radius grows with the border to keep the two curves parallel.
void framed(Canvas& c, Box outer, double border, Color color, const Drawing& scene, Box view) {
  const Box window = outer.grown(-border);
  c.fill(rect(outer.moved({0, -9}), border + 20), alpha(0x14304a, 0.3));
  c.solid(rect(outer, border + 20), color, 5);
  const double shine = outer.top() - border * 0.45;
  c.highlight({{outer.x + 110, shine}, {outer.centre().x, shine}}, border * 0.22);
  c.fill(rect(window.grown(4), 24), kWhite);
  c.show(scene, view, rect(window, 20));
}

void badge(Canvas& c, Point centre, double radius, Color color, int number) {
  c.solid(circle(centre, radius), kWhite, 4, outlineOf(color));
  c.fill(circle(centre, radius - 7), color);
  // Two digits are set smaller to fit the circle: at radius 42 a 9 gets size 52.5 and a 10 gets
  // 42.
  c.text(std::to_string(number), centre, radius * (number < 10 ? 1.25 : 1), kWhite, 3, outlineOf(color));
}

constexpr Box kStage{0, 0, 544, 258};

void stage(Canvas& c, const Step& step) {
  // Parts without a piece number are left out of the picture.
  const Drawing vehicle =
      partsOf(models().at(step.vehicle), [](Model::Role role) { return role.piece != kNoPiece; });
  c.gradient(rect(kStage), 0xeaf9ff, 0x9bdafb);
  cloud(c, {170, 214}, 0.45);
  cloud(c, {490, 204}, 0.36);
  c.fill(ellipse({90, 60}, 240, 66) + ellipse({470, 60}, 220, 50), 0xc2e8ad);
  sandGround(c, rect(0, 0, kStage.w, 66));
  c.fill(rect(0, 62, kStage.w, 7), darker(kSand, 0.07));
  c.shadow({162, 28}, 135, 9);
  c.shadow({428, 32}, 92, 8);
  // The work's box starts at x = 324 and the vehicle's ends at 310, so they keep clear of each
  // other. Both are centred and stand on the bottom of their boxes.
  c.fit(step.work, {324, 30, 208, 200}, {0.5, 0}, 2);
  c.fit(vehicle, {14, 24, 296, 196}, {0.5, 0});
}

}  // namespace

void addCard(Pack& pack, int world, const Drawing& site, Box view) {
  const World& style = kWorlds[world - 1];
  pack.centred(style.card, {700, 520}, [=](Canvas& c) {
    const Box outer = around({}, 688, 468);
    framed(c, outer, 26, style.color, site, view);
    if (style.buttons) badge(c, outer.at(0, 1) + Point{41, -24}, 44, style.color, world);
  });
}

void addGridButtons(Pack& pack, int world, const std::vector<Step>& steps) {
  const World& style = kWorlds[world - 1];
  for (int number = 1; number <= int(steps.size()); ++number) {
    // The step is copied into the scene, which therefore does not depend on the caller's vector
    // staying alive.
    const Drawing scene = [step = steps[number - 1]](Canvas& c) { stage(c, step); };
    pack.centred(numbered(style.buttons, number), {592, 316}, [=](Canvas& c) {
      // The extra 34 is twice the border of 17, so the window comes out at exactly the size of
      // kStage.
      const Box outer = around({0, 1}, kStage.w + 34, kStage.h + 34);
      framed(c, outer, 17, style.color, scene, kStage);
      badge(c, outer.at(0, 1) + Point{38, -36}, 42, style.color, number);
    });
  }
}

}  // namespace art
