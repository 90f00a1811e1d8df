// The old factory, standing and knocked down.
#include "kit/pack.h"
#include "props/buildings.h"
#include "props/landscape.h"
#include "props/materials.h"
#include "props/plants.h"
#include "props/street.h"
#include "sites/town/plot.h"

namespace art::town {
namespace {

// Base line of the hall and of the ruin that shares its place. Y grows upwards, so a part that
// starts at kGround + 8 stands a little further back, and one at kGround - 4 a little nearer.
constexpr double kGround = 268;
constexpr Color kTin = 0x8d9bab, kGloom = 0x55607a, kOldWood = 0xc2a078, kWithered = 0xb3a24e;
// The scrub is cut at the origin. With its foot 48 below, blades up to 104 high run from about -48
// to 56 and so sit roughly in the middle.
constexpr Point kScrubFoot{0, -48};

// Stroke widths are divided by the scale because the frame set up by c.at enlarges them again: at
// 1.3 the main line is about 2.3 wide here and 3 on the canvas.
void crack(Canvas& c, Point from, double scale, double degrees, Color color) {
  const auto scope = c.at(from, scale, degrees);
  c.line({{0, 0}, {14, 8}, {24, -4}, {42, 6}, {56, 0}}, color, 3 / scale);
  c.line({24, -4}, {32, -15}, color, 2.5 / scale);
}

// The planks run from 10% outside one edge to 10% outside the other, 7.2 units on a window 72
// wide, so they look nailed to the wall around it. One rises and the other falls, which makes the
// cross.
void brokenWindow(Canvas& c, Box box, bool boardedUp) {
  window(c, box, kTin, 2, 2);
  c.fill(star(box.at(0.66, 0.36), box.w * 0.27, box.w * 0.12, 6), kGloom);
  if (!boardedUp) return;
  plank(c, box.at(-0.1, 0.25), box.at(1.1, 0.7), 15, kOldWood);
  plank(c, box.at(-0.1, 0.8), box.at(1.1, 0.35), 15, lighter(kOldWood, 0.15));
}

// Ribs and rust are laid out over the bounding box, so a slanted sheet needs the clip to cut them
// to its shape. The outline waits until the clip has ended, or its outer half would be cut away.
void tinSheet(Canvas& c, const Shape& sheet, Color color) {
  c.fill(sheet, color);
  {
    const auto inside = c.clip(sheet);
    const Box box = sheet.bounds();
    // The first rib is 9 in and the rest follow every 14, so a door leaf 64 wide gets four, at 9,
    // 23, 37 and 51.
    for (double x = box.x + 9; x < box.right(); x += 14)
      c.line({x, box.y}, {x, box.top()}, darker(color, 0.12), 3);
    for (Point p : scatter(box, 3, 2)) c.fill(ellipse(p, 15, 8), alpha(0xc9793f, 0.55));
  }
  c.stroke(sheet, outlineOf(color), 3.5);
}

// Four bars through the centre make eight teeth. Each bar is 64 long, so it stands out 8 beyond
// the wheel's radius of 24 at both ends. The extra 10 degrees keep the teeth off the level.
void cog(Canvas& c, Point centre) {
  Shape wheel = circle(centre, 24);
  for (int degrees = 0; degrees < 180; degrees += 45)
    wheel += rect(around(centre, 64, 13), 3).turned(degrees + 10, centre);
  c.solid(wheel, 0xe0b552, 2);
  c.solid(circle(centre, 9), kGloom, 2.5, outlineOf(0xe0b552));
}

void hall(Canvas& c) {
  constexpr Box kHall{384, kGround, 320, 262};
  for (int bay = 0; bay < 3; ++bay) {
    const Box tooth{kHall.x + bay * kHall.w / 3, kHall.top(), kHall.w / 3, 76};
    tinSheet(c, polygon({tooth.at(0, 0), tooth.at(1, 0), tooth.at(1, 1)}, 3), kTin);
    c.tube({tooth.at(-0.02, 0.04), tooth.at(1.02, 1.04)}, kGloom, 6, 2);
  }
  oldWall(c, rect(kHall));
  // This band reaches from 10 below the wall's top to 6 above it, and covers the seam where the
  // saw-tooth roof meets the bricks.
  c.solid(rect(kHall.x - 8, kHall.top() - 10, kHall.w + 16, 16, 4), kSilver, 3);
  brokenWindow(c, {408, 428, 72, 72}, false);
  brokenWindow(c, {608, 428, 72, 72}, true);
  brokenWindow(c, {408, 316, 72, 72}, true);
  cog(c, {544, 464});
  // The leaves meet at 612 and together span 548 to 676. The rail above runs 10 further on both
  // sides.
  for (int x : {548, 612}) tinSheet(c, rect(x, kGround, 64, 128, 3), kOldDoor);
  c.solid(rect(538, kGround + 126, 148, 12, 3), kGloom, 2.5);
  crack(c, {512, 410}, 1.3, -84, darker(kOldBrick, 0.5));
  for (int x : {396, 520, 694}) tuft(c, {x, kGround - 3}, 1.5, kWithered);
}

// The wall ends at 388, four units inside the hall's left edge at 384, so no gap shows once the
// hall is drawn over it. The shed's wall starts at 700 and tucks under the hall's right edge at
// 704 in the same way.
void boilerHouse(Canvas& c) {
  oldWall(c, rect(246, kGround + 8, 142, 170));
  tinSheet(c, polygon({{232, 438}, {390, 438}, {390, 496}, {250, 470}}, 4), kTin);
  brokenWindow(c, {280, 334, 66, 66}, false);
  barrel(c, {240, kGround - 4}, 0.7, kOldDoor);
}

void shed(Canvas& c) {
  boardedWall(c, rect(700, kGround + 8, 146, 132), kOldWood, 22);
  tinSheet(c, polygon({{700, 402}, {862, 402}, {848, 430}, {700, 462}}, 4), kTin);
  brokenWindow(c, {740, 322, 66, 56}, false);
  crate(c, {812, kGround - 4, 48, 44});
}

void chimneyStack(Canvas& c) {
  const Shape stack = polygon({{278, 450}, {350, 450}, {339, 690}, {289, 690}});
  oldWall(c, stack);
  // The bands narrow with the stack. At y = 580 the stack is about 60 wide and the band 63, and at
  // 636 they are about 55 and 58, so a band stands out by roughly 1.5 on either side.
  for (int y : {580, 636})
    c.solid(rect(around({314, y}, 120 - y * 0.098, 17), 2), kCream, 3, outlineOf(kOldBrick));
  c.solid(rect(281, 682, 66, 18, 4), kGloom, 3);
}

// The piece is drawn around the origin, so it turns about its own middle and centre stays where it
// is put.
void fallenStack(Canvas& c, Point centre, double degrees) {
  c.place([](Canvas& c) { chimneyPiece(c, around({}, 130, 56)); }, centre, 1, degrees);
}

// The paving is drawn by the same function as the clear yard and both are cut at {512, 275}, so
// the ground lies alike in the two pictures and only the debris differs.
void strewnPaving(Canvas& c) {
  oldPaving(c);
  Random random(5);
  for (Point p : scatter({215, 236, 610, 52}, 16, 3)) {
    c.place([](Canvas& c) { brick(c, around({}, 32, 16), kOldBrick); }, p, 1, random.between(-30, 30));
  }
  rubble(c, {782, 276}, 130, 52, 8, kOldWood);
}

void treeInItsLeaves(Canvas& c) {
  deadTree(c, {67, 182});
  deadLeaves(c);
}

// The points are in the same coordinates as the drawings. When a part moves, its point has to move
// with it, or the picture is cut off centre.
void addPictures(Pack& pack) {
  pack.cut("V9_Road1.png", {512, 275}, oldPaving);
  pack.cut("V9_Road2.png", {512, 275}, strewnPaving);
  pack.cut("V9_Factory1.png", {538, 451}, hall);
  pack.cut("V9_Factory2.png", kRuinAt, ruin);
  pack.cut("V9_FactoryP1.png", {321, 402}, boilerHouse);
  pack.cut("V9_FactoryP2.png", {767, 367}, shed);
  pack.cut("V9_Chimni1.png", {314, 569}, chimneyStack);
  pack.cut("V9_Chimni2.png", kFallenTopAt, fallenTop);
  pack.cut("V9_Chimni3.png", kFallenFootAt, fallenFoot);
  pack.cut("V9_BckTree.png", {}, scrubPicture);
  pack.cut("V9_Tree.png", {67, 286}, treeInItsLeaves);
}

// windows.cpp has its own recipe and addPictures in art::town. The unnamed namespace keeps the two
// sets apart at link time.
const Recipe recipe{"town", addPictures};

}  // namespace

void scrubPicture(Canvas& c) { scrub(c, kScrubFoot); }

void fallenTop(Canvas& c) {
  rubble(c, {306, 312}, 170, 48, 3, kOldBrick);
  fallenStack(c, {311, 362}, 14);
}

void fallenFoot(Canvas& c) {
  rubble(c, {466, 312}, 150, 60, 6, kOldBrick);
  fallenStack(c, {462, 376}, -24);
}

// The outline goes along the ground and comes back over the broken top, from 134 high on the right
// down to 42 between x = 440 and 510. The rubble comes last to bury the foot of the wall and the
// things leaning on it.
void ruin(Canvas& c) {
  const Points outline{{396, kGround}, {700, kGround}, {700, 402}, {672, 402}, {672, 380}, {636, 380},
                       {636, 398},     {590, 398},     {590, 362}, {552, 362}, {552, 336}, {510, 336},
                       {510, 310},     {440, 310},     {440, 328}, {396, 328}};
  oldWall(c, polygon(outline, 2));
  // The leaf is drawn from its lower left corner, so it tilts about that corner and not about its
  // middle.
  c.place([](Canvas& c) { tinSheet(c, rect(0, 0, 58, 104, 3), kOldDoor); }, {622, kGround - 8}, 1, 14);
  cog(c, {560, 300});
  plank(c, {420, 272}, {520, 322}, 15, kOldWood);
  rubble(c, {480, kGround - 16}, 190, 52, 2, kOldBrick);
  rubble(c, {690, kGround - 14}, 110, 44, 4);
}

// One brick size for the standing walls, the stack and its fallen pieces, so that they look built
// of the same bricks.
void oldWall(Canvas& c, const Shape& wall) { brickWall(c, wall, kOldBrick, {36, 17}); }

void oldPaving(Canvas& c) {
  const Points edge{{176, 232}, {330, 218}, {420, 226}, {640, 216}, {720, 226},
                    {858, 222}, {884, 270}, {856, 326}, {210, 326}, {186, 290}};
  const Shape yard = polygon(edge, 12);
  speckled(c, yard, kOldTar, 2);
  c.stroke(yard, outlineOf(kOldTar), 3);
  for (Point from : Points{{200, 250}, {390, 242}, {610, 240}, {770, 246}})
    crack(c, from, 1, 0, darker(kOldTar, 0.3));
  for (Point foot : Points{{300, 236}, {530, 230}, {850, 246}}) tuft(c, foot, 1.1, 0x6aab3e);
}

// Back to front. The stack starts at y = 450, which the boiler house roof hides, and the hall
// comes last to cover the inner edges of its neighbours. The list deduces one pointer type, so
// each part has to be a void function that takes just the canvas.
void factory(Canvas& c) {
  for (auto* part : {chimneyStack, boilerHouse, shed, hall}) part(c);
}

// The ruin goes in front. The stack's foot still shows, because it lies above the lowest stretch
// of the broken wall.
void ruinedYard(Canvas& c) {
  for (auto* part : {fallenTop, fallenFoot, ruin}) part(c);
}

// The left end is the jagged break, whose middle point sticks out 3% beyond the box. The right end
// is the open mouth: its dark ellipse is 92% of the box high and so covers the straight edge,
// which is 88%.
void chimneyPiece(Canvas& c, Box box) {
  oldWall(c, polygon({box.at(0, 0), box.at(1, 0.06), box.at(1, 0.94), box.at(0, 1), box.at(0.08, 0.7),
                      box.at(-0.03, 0.5), box.at(0.07, 0.25)}));
  c.solid(rect(around(box.at(0.55, 0.5), box.w * 0.14, box.h * 0.96), 2), kCream, 3, outlineOf(kOldBrick));
  c.solid(ellipse(box.at(1, 0.5), box.h * 0.2, box.h * 0.46), kGloom, 5, darker(kOldBrick, 0.2));
}

void scrub(Canvas& c, Point foot) {
  const auto scope = c.at(foot);
  // The tall dark tuft is drawn first and the short pale one in front. Both heights are written as
  // doubles so that the two pairs have one type.
  for (const auto& [color, height] :
       {std::pair{darker(kWithered, 0.14), 104.0}, std::pair{kWithered, 68.0}}) {
    Shape blades = rect(-40, 0, 80, 14, 7);
    for (int i = -3; i <= 3; ++i) {
      // Tips fan out and drop towards the sides. In the tall tuft i = 3 gives {64.3, 69.5}, but i
      // = -3 gives {-64.3, 57.5}, since -3 % 2 is -1 in C++. Odd blades are thus 6 longer on the
      // right and 6 shorter on the left, which breaks the symmetry.
      const Point root{10 * i, 4}, tip{i * (33 - height / 9), height - 4.5 * i * i + i % 2 * 6};
      blades += Path(root - Point{11, 0})
                    .bend({root.x - 10, tip.y * 0.7}, tip)
                    .bend({root.x + 10, tip.y * 0.6}, root + Point{11, 0})
                    .close();
    }
    c.solid(blades, color, 1.8);
  }
  for (Point p : Points{{-24, 44}, {6, 66}, {30, 36}})
    c.solid(star(p, 11, 6, 9), lighter(kPurple, 0.25), 1.5);
}

void deadTree(Canvas& c, Point foot) {
  const auto scope = c.at(foot);
  // Each limb starts inside the one that bears it, and all are joined into one shape before
  // drawing, so the outline goes round the whole tree and no line crosses a fork.
  const Shape wood = polygon({{-24, 0}, {24, 0}, {11, 26}, {-11, 26}}, 3) +
                     capsule({0, 16}, {4, 110}, 28, 19) + capsule({4, 110}, {-12, 200}, 18, 7) +
                     capsule({2, 84}, {-48, 132}, 15, 10) + capsule({-48, 132}, {-56, 174}, 10, 6) +
                     capsule({4, 108}, {48, 150}, 14, 9) + capsule({48, 150}, {50, 192}, 9, 5) +
                     capsule({38, 140}, {74, 150}, 7, 5) + capsule({-5, 160}, {18, 188}, 7, 5);
  c.solid(wood, 0xa58468, 2.5);
  c.solid(ellipse({2, 60}, 6, 10), darker(kBark, 0.4), 2);
  // A leaf's own x serves as its angle as well, so the three hang at -64, 80 and 24 degrees.
  for (Point p : Points{{-64, 178}, {80, 144}, {24, 195}})
    c.solid(ellipse(p, 10, 6).turned(p.x, p), kOrange, 1.5);
}

}  // namespace art::town
