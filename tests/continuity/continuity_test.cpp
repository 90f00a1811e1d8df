/*
 * Plays the steps of every world and the vehicle scenes by touch, and fails where a watcher that
 * looks at the frames finds a jump which no row of the exception tables holds. A test calls
 * Continuity::watch, which opens a Place, raises watching_ so that the afterFrame hook feeds the
 * watcher, plays, and then puts the collected jumps through isAllowed. Sites also keeps a shot of
 * the start and end of each step, compares neighbouring steps against kChangesBetweenSteps, and
 * asks whether what was built still shows at the end, less what kTakenAway excuses. The engine's
 * seed is set before main, and rowsUsed gathers the use of the tables until it is written out
 * after the last test. Small tests check the name matching, the bounds and the rows themselves.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

#include "app/worlds.h"
#include "continuity/watcher.h"
#include "support/game_test.h"
#include "support/itinerary.h"
#include "support/places.h"

// Plays every screen by touch and watches each frame as a parent would: nothing may jump, double or vanish.
namespace lf {
namespace {

// A jump that the steps' own numbers force: where, what jumps (a picture or a slot's attachment), how, and
// why it must.
struct ForcedJump {
  // Must equal the screen of the place played. A jump that happens alike on several screens
  // therefore needs a row for each of them, as the turf's "GrassRollA2.png" has for View4, View5,
  // View7 and View9.
  ScreenId screen;
  // Compared with the selector of the place. A row with a list holds nothing elsewhere: one for
  // {12, 13} leaves the same jump by vehicle 14 a failure.
  std::vector<int> selectors;  // steps or vehicles; all if empty
  // Tried against both ends of a hand-over, what goes and what comes, and one match is enough. So
  // a row may name the flying picture, as "HV_Road1.png", or the slot that it leaves, as "Rod_3".
  std::string look;            // "%d" stands for any number: "HV_HouseWood%d.png"; empty for anything
  // Inclusive: a move of exactly this much passes. It is not read for rows of "from nothing" and
  // "into nothing", which isAllowed settles before it comes to the bounds, so a 0 or a 5 there
  // makes no difference.
  float moves = 0;             // at most, in layer units
  // Lets the size change by any factor, since there is no bound on how much. Where the factor
  // matters, the reason has to give it.
  bool resizes = false;
  // Compared with the absolute value of the turn, inclusive: 75 lets through -70 as well as 72,
  // but not 90.
  float turns = 0;  // degrees at most, either way
  // Must be given in every row, as the table test builds a std::string from it and wants more than
  // ten characters. The fields before it have to be written out too, since the rows fill the
  // struct by position; those after it may be left off.
  const char* reason;
  // What it is, for what shows from nothing or goes into nothing ("from nothing", "into nothing") or what a
  // finger carries ("carrying", moved as far from the finger); or the one kind of hand-over that it holds
  // ("landing", "take-off", "picture to picture", ...), where the same picture also leaves a load; any
  // hand-over if none.
  const char* what = nullptr;
  // Needed whenever the fault's `changed` is not 0, however small. The knocked-down wall of the
  // park needs it, for it takes its broken picture in the frame in which it moves.
  bool looks = false;  // whether its picture may change
  // Lets through any share covered or uncovered, and also any other fault that the watcher puts in
  // words, such as "shows from behind what covered it". It is thus the widest of the permissions,
  // and a row that sets it should say what lies over what.
  bool hides = false;  // whether it may show from behind what covered it, or go behind what is in front
  // Apart from `turns`: a piece that reads as mirrored and turned by 180, as the park's trees on
  // the skip do, needs both this and a `turns` of 180.
  bool mirrors = false;
};

// The town's debris lands below the rim of the skip.
constexpr const char* kOnTheRim =
    "it lands at (623, 556), 83 below the skip's rim, in front of its side, and lies whole on the rim just "
    "above, at its size and clear of the badge below: what shows of it moves up by 85 to 105, as each piece "
    "lies a little to one side of the others, and up to 3 more as the truck bobs at rest";

// Five of the water slide's pieces land on parts that are already there.
constexpr const char* kOnTheSlide =
    "pieces 4, 6, 7, 8 and 9 land on the slide's parts 5 and 6, which the third landing has shown and which "
    "fade in over 2.6 s from then, and are hidden where they land with nothing new shown";

// The town's last pieces fly from the same pictures as the ones that stand in their places.
constexpr const char* kTurnsAsItFlies =
    "it turns by -30 degrees as it flies, and lands on the place of one drawn upright from the same picture";

// Where the standing picture and the skeleton replace each other, the skeleton is on the move. It drives in
// 900 in 3 s and hides in the frame in which the picture shows, so the frame before draws it 5 behind; it
// drives off 1300 (on tracks 1200) in 4 s from the frame in which it shows, so that frame draws it 5 ahead.
// Its wheels and tracks turn as they roll, and the picture's stand still. Where the wash stands the picture
// or its tyres otherwise against the skeleton than the pump, each tyre is cut half way between the two: 12's
// tyres are 14 off at both, 13's 5, 14's 4 (the others' 0 to 6), and the lugs and bolts of the smaller wheels
// then differ where they show. A track's second frame, which the pump alone shows, lies on the skeleton's
// track there, so a track's links differ only as they leave the wash, where 2's is 9 off, 7's 6 and 8's 9.
constexpr const char* kTyresDriveIn =
    "the skeleton, 5 behind with its wheels turned as they roll, hides as the standing picture "
    "shows; the tyres stand half way between where the pump and the wash place them against the skeleton";
// The 5 ahead is one frame's drive at sixty frames a second: 1300 in 4 s is 5.4 a frame, and 1200
// on tracks is 5. The turn of the wheels depends on when the last tap ends, so the three rows that
// use this text list no vehicles.
constexpr const char* kTyresDriveOff =
    "the skeleton shows 5 ahead as the standing picture hides, and its wheels and tracks stand wherever "
    "their "
    "turn has come to: it has looped Run_Front since the scene was built, and drives off whenever the "
    "child's "
    "last tap ends";
// The drive is the same as from the pump, 5 in the first frame, but this text rests on where the
// tyres are cut. Its four rows therefore list their vehicles: the tracks of 2, 7 and 8, and the
// smaller wheels of 12, 13 and 14.
constexpr const char* kTyresLeaveTheWash =
    "the skeleton shows 5 ahead as the standing picture hides; the tyres stand half way between where the "
    "pump and the wash place them against the skeleton";

// The bridge's last trucks show at once where they start and carry their loads where the pieces leave.
constexpr const char* kCabInSight =
    "the truck is shown at once at (-224, 254), at opacity 254, and stops 700 to the right; its load has "
    "to lie where the pieces start, the tiles at x 299 to 553, the lights and trees at (424, 489), so the "
    "bed's middle is at x -274 as it shows and its front end at -84: the cab ahead of it, which the bed "
    "leaves in sight, shows at once with nothing in its place";

// Where a truck shows at once at its start point at the left edge, a part of it that the assembly or the
// standing picture fixes against its origin is already inside the screen, which begins at x -128. It drives
// in as it stands at rest, the loader's arm too: the assembly shows the skeleton with Run_Front where the
// placed parts stand, and the petrol station drives it off from its standing picture at whatever point of
// that loop it has come to.
constexpr const char* kGrabInSight =
    "the loader shows at once at (-259, 139) at scale 0.8, driving in with Run_Front: its grab has its "
    "middle where the assembly's target for it, (918, 373) against the skeleton at (540, 91) at scale 1, "
    "puts it, 378 ahead of the origin and 282 up, so it shows at (43, 365), 171 inside the screen's edge, "
    "with nothing in its place";
// Worked through: the hopper is (560 - 212) / 0.85 = 409 behind the origin, and 0.7 * 409 = 287 at
// the size shown. Mirrored, behind is to the right, so it stands at -279 + 287 = 8. The back tyre
// is at -279 + 0.7 * 278 = -85 in the same way, and the screen begins at -128.
constexpr const char* kHopperInSight =
    "both mixers show at once at (-279, 344), mirrored at 0.7, backing in: the hopper has its middle where "
    "the assembly's target for it, (212, 422) against the skeleton at (560, 81) at scale 0.85, puts it, 409 "
    "behind the origin, and the back tyre stands 278 behind it (at (181, 32) in the standing picture of 794 "
    "x 484, whose middle lies (-20, 267) from the skeleton at the pump, at scale 0.85), so the hopper shows "
    "at x 8 and the back wheel at -85, inside the screen's edge, with nothing in their place";
// Worked through: the tyre is (411 - 232 + 13) / 0.89 = 216 behind the origin, where 411 is half
// the picture's width, so it shows at -147 + 0.7 * 216 = 4. The bed is (536 - 474) / 0.89 = 70
// behind, so its middle shows at -147 + 0.7 * 70 = -98.
constexpr const char* kTipperInSight =
    "the tipper shows at once at (-147, 167), mirrored at 0.7, backing in: its back tyre stands 216 behind "
    "the origin (at (232, 57) in the standing picture of 822 x 396, whose middle lies (-13, 278) from the "
    "skeleton at the pump, at scale 0.89), and its bed has its middle where the assembly's target for it, "
    "(474, 404) against the skeleton at (536, 69) at scale 0.89, puts it, 70 behind the origin, so the back "
    "wheel shows at x 4 and the bed at -98, inside the screen's edge, with nothing in their place";
// The same tipper as above, but it starts 51 further left: the wheel comes to -198 + 0.7 * 216 =
// -47, still 81 inside the edge at -128. The bed's middle comes to -198 + 49 = -149, outside the
// screen, so here just the back of the bed is in sight.
constexpr const char* kTipperWheelInSight =
    "the tipper shows at once at (-198, 71), mirrored at 0.7, backing in: its back tyre stands 216 behind "
    "the origin (at (232, 57) in the standing picture of 822 x 396, whose middle lies (-13, 278) from the "
    "skeleton at the pump, at scale 0.89), so the back wheel shows at x -47, 81 inside the screen's edge, "
    "and the back of the bed over it, with nothing in their place";

// clang-format off
const std::vector<ForcedJump> kForcedJumps{
    // The assembly, the petrol station and the car wash.
    {ScreenId::View1, {}, "V1_MainObj%d.png", 0, true, 0,
     "the snap leaves the dragged part at its full size on its target point, and the target scales in about "
     "that point from 0 over 0.5 s, elastic-out with period 0.3: 0.39 of its size one frame in. A part whose "
     "middle is its target point grows in place. The dragged part draws at z-order 20, over every target, and its "
     "target at the vehicle's own z-order, among the targets in the order they were added (8..1 for most, so that "
     "a part of a lower number lies over one of a higher), so the parts placed before it that lie over it cover it "
     "from its first frame, as they do once it stands",
     nullptr, false, true},
    {ScreenId::View1, {}, "V1_MainObj%d.png", 0, true, 0,
     "a thumbnail picked up becomes the dragged part at the part's full size, up to 776 x 114 where the thumbnail "
     "must fit its cell of 150 x 160, placed where the thumbnail is and then with its picture's middle under the "
     "finger: a part whose middle is its target point does not slip",
     "carrying"},
    {ScreenId::View1, {}, "V1_MainObj%d.png", 0, false, 0,
     "a picked thumbnail hides and the dragged part shows at the part's full size at the thumbnail's world "
     "position, used as a place in the layer: the layer's squeeze to 0.8 about x 512 puts it at 0.8 * -52.5 + 102.4 "
     "= 60, 113 to the right of the thumbnail at -8 - 120 + 75.5; the thumbnail is a button, which is not watched",
     "from nothing"},
    {ScreenId::View1, {}, "V1_MainObj%d.png", 205, false, 0,
     "the dragged part, shown 113 to the right of the thumbnail, goes under the finger at the first move; the finger "
     "may touch the thumbnail anywhere in its cell of 150 x 160, so up to (113 + 75, 80) away: 205"},
    {ScreenId::View1, {11}, "V1_MainObj117.png", 50, true, 0,
     "the crane's jib lies beneath the boom, whose target is added after it; placed after the boom, it shows only "
     "where it reaches past the boom's end. Along the boom from its pivot, the boom's target is at 196 and its end "
     "at 398, the jib's target at 402, and the jib reaches to 623, the pulley over the hook's target; with its "
     "middle on its target it is dragged whole, and one frame into the scale-in, at 0.39 of its size, what shows "
     "of it runs from 398 to 402 + 0.39 * 221 = 488: its middle 41 along the boom from the target, 46 as the box "
     "of what shows is measured around the collar; the boom covers the rest of it, as the dragged part, at z-order "
     "20, did not",
     nullptr, false, true},
    {ScreenId::View1, {11}, "V1_MainObj115.png", 40, true, 0,
     "the crane's winch lies beneath the cab, the ram and the track, whose targets are added after it, and its "
     "target (451, 443) is 101 to the right of its drum and 39 below it, over the cab's top corner: what gives it "
     "its middle there has to lie where those cover it once they stand, behind the cab. Dragged, it shows whole; "
     "placed after the cab, at 0.39 of its size about its target one frame in, only its drum's side shows, left "
     "of the cab at x 438 and above the engine house at y 450, around (422, 465): 36 from its target",
     nullptr, true, true},
    {ScreenId::View1, {6}, "V1_MainObj64.png", 50, true, 0,
     "the bulldozer's bonnet has its target (585, 350) behind the cab, whose target is added after it, 174 along "
     "the skeleton from its origin and 308 up: what gives it its middle there is the engine cover's reach behind "
     "the cab. Dragged, it shows whole; placed after the cab, what shows of it runs from the cab's edge at 170 to "
     "the lamp at 455, and from the push arm's cut end at 165 to the grille's top at 472, so at 0.39 of its size "
     "about its target one frame in, its middle lies 0.39 * 0.9 * 139 = 49 from it; the cab covers the rest of it, "
     "as the dragged part, at z-order 20, did not",
     nullptr, false, true},
    {ScreenId::View2, {}, "V2_Truck%dPOpen.png", 0, false, 0,
     "closing the cap hides the open-tank picture at once, with no fade: the closed tank is the body's own picture",
     "into nothing"},
    {ScreenId::View2, {14}, "V2_Truck14PopenA2.png", 0, false, 0,
     "closing the cap hides the open-tank picture at once, with no fade: the closed tank is the body's own picture",
     "into nothing"},
    {ScreenId::View2, {}, "V2_ExTyreA1.png", 0, false, 0,
     "the flat tyre fades in over 0.5 s from 2.5 s on the still hidden picture, so it shows whole at 3.5 s, as the "
     "picture takes the skeleton's place; the skeleton drives with the same animation in every scene, so it "
     "cannot show the flat tyre here alone",
     "from nothing"},
    {ScreenId::View3, {}, "V3_Dust%d.png", 0, false, 0,
     "the foam step's 255th move sets every dust spot's opacity to 0 in one frame, with no fade; what shows of a "
     "spot between the bubbles, then at 255, goes at once",
     "into nothing"},
    {ScreenId::View2, {12, 13}, "V2_Truck%dTyre2.png", 0, false, 0, kTyresDriveIn, "from nothing"},
    {ScreenId::View2, {12, 14}, "V2_Truck%dTyre3.png", 0, false, 0, kTyresDriveIn, "from nothing"},
    {ScreenId::View2, {14}, "V2_Truck%dTyre4.png", 0, false, 0, kTyresDriveIn, "from nothing"},
    {ScreenId::View2, {}, "V2_Truck%dTyre2.png", 0, false, 0, kTyresDriveOff, "into nothing"},
    {ScreenId::View2, {}, "V2_Truck%dTyre3.png", 0, false, 0, kTyresDriveOff, "into nothing"},
    {ScreenId::View2, {}, "V2_Truck%dTyre4.png", 0, false, 0, kTyresDriveOff, "into nothing"},
    {ScreenId::View3, {2, 7, 8}, "V2_Truck%dTyre1.png", 0, false, 0, kTyresLeaveTheWash, "into nothing"},
    {ScreenId::View3, {12, 13}, "V2_Truck%dTyre2.png", 0, false, 0, kTyresLeaveTheWash, "into nothing"},
    {ScreenId::View3, {12, 14}, "V2_Truck%dTyre3.png", 0, false, 0, kTyresLeaveTheWash, "into nothing"},
    {ScreenId::View3, {14}, "V2_Truck%dTyre4.png", 0, false, 0, kTyresLeaveTheWash, "into nothing"},
    // The fuel gun rests on the pump where it flies back to, at the pump's position, as it is held.
    {ScreenId::View2, {1, 2, 3, 4, 6, 9, 10, 16, 17, 18, 19}, "V2_UseTool1.png", 0, true, 0,
     "the gun is made under the finger as it presses at the drag hint's start, (830, 483), and is the gun on "
     "the pump; but the vehicle's picture, drawn over the pump, reaches past x 824 there, so it is what lies "
     "on top under the finger",
     "carrying"},
    {ScreenId::View2, {}, "V2_UseTool1.png", 0, false, 0,
     "the gun flies back in 0.5 s to the pump's position (950, 503), from the tank or from where it was let "
     "go, and is put off the screen in the frame in which it arrives, as the pump's picture takes back the "
     "gun that rests there as it is held: it is last seen a thirtieth of its flight short, 8 to 24 from the "
     "tanks and up to 40 from a corner of the screen",
     "into nothing"},
    // The house.
    {ScreenId::View4, {1}, "Vehicle_1", 0, false, 0, kGrabInSight, "from nothing"},
    {ScreenId::View4, {10}, "Vehicle_10", 0, false, 0, kHopperInSight, "from nothing"},
    {ScreenId::View4, {9}, "HV_Wood1.png", 30, true, 0,
     "the top and bottom boards spin to 300 about the upright as they fly, so they land half as long, and the "
     "side boards end their flight edge-on, turned to 90 about it, where the upright side board is shown: seen "
     "a frame before they land, 1/48 of a flight of up to 828 (to the right side at (1103, 325)) behind and 16 "
     "up a leap of 200, they are up to 28 off; every board flies as the first board's picture and lands as its "
     "own",
     nullptr, true},
    {ScreenId::View4, {9}, "HV_Road1.png", 45, true, 0,
     "the rods spin to 300 about the upright as they fly, so they land half as long; seen a frame before they "
     "land, 1/30 of a flight of up to 720 behind and 26 up a leap of 200, they are up to 42 off; every rod flies "
     "as the first rod's picture and lands as its own",
     nullptr, true},
    {ScreenId::View4, {9}, "HV_Road1.png", 40, true, 75,
     "the rods leave turned -70 from (337, 640), and the truck's rods lie as the bridge throws them from the "
     "same slots, unturned, three of them end-on from front to back, 15 to 19 wide: each turns by 70 as it "
     "leaves, up to 32 times the size, and what shows of it above the screen's bottom lies up to 36 off"},
    {ScreenId::View4, {9}, "HV_Wood1.png", 5, false, 75,
     "the boards leave turned -70 from (337, 640), and the truck's boards lie flat, as the bridge throws them "
     "from the same slots: each turns by 70 as it leaves, 72 where the second lies 2 aslant"},
    {ScreenId::View4, {11}, "House_Stone_%d", 215, false, 0,
     "each stone starts at a random x from 142 to 451 at y 624, the heap's stones lie from (245, 607) to (354, "
     "635): up to 213 apart"},
    {ScreenId::View4, {17}, "BaseWallPart%d.png", 5, false, 0,
     "each paver vanishes where it lands, at a random x from 496 to 1046 and y 178, as the thrower hides it, "
     "while the bottom of the house fades in",
     "into nothing"},
    {ScreenId::View4, {19}, "HV_FrntWallPart%d.png", 55, false, 0,
     "each front-wall piece lands at a random x from -97 to 1136 and y 234, a range that takes in the load, "
     "which lies about (423, 257), where they leave from (430, 269): a piece landing on it, drawn over the "
     "truck and 21 above its landing a frame before the end of its 260 high jump, covers part of the block "
     "that leaves from under it in the same frame, so that what showed of that one is a part of its picture, "
     "and the rest of it shows at once as it leaves; the blocks lie up to 30 from where they leave, and what "
     "shows of one up to half its width, 25, aside of it: up to 55",
     nullptr, true, true},
    {ScreenId::View4, {19}, "Swim_Pool_%d", 30, false, 0,
     "the tiles land at a random x from -91 to 253 and y 233, a range that takes in the load, which lies about "
     "(184, 271), where they start: a tile landing on it, turned to 90, drawn over the truck and 21 above its "
     "landing a frame before the end of its 260 high jump, covers part of the tile that leaves from under it "
     "in the same frame, so that what showed of that one is a part of its picture, and the rest of it shows "
     "at once as it leaves",
     nullptr, false, true},
    {ScreenId::View4, {20}, "HV_THousePot%d.png", 30, true, 90,
     "each pot turns to 90 as it flies and the pot in its place keeps its own turn: the flying pot is drawn a "
     "quarter turned the other way, so that it lands looking as the pot in place, turned by 88 to 90 a frame "
     "before it lands and with its width and height swapped before the turn; it is then 1/48 of a flight of up "
     "to 707, from (262, 265) to (967, 207), short and 21 up its leap of 260: up to 27 off"},
    {ScreenId::View4, {18}, "UBckTree.png", 260, false, 0,
     "a sapling flies from (141, 319), 66 above its foot on the bed's rim, to (454, 746) or "
     "(1115, 753): it comes down with its foot at y 680 or 687, 88 and 81 below the top of the screen, and "
     "the same tree stands on the ground behind the wall, at y 436, 244 or 251 lower, the first 50 to the "
     "left, clear of the drainpipe and the house: 249 or 251 away"},
    {ScreenId::View4, {1}, "Tree_%d", 0, false, 0,
     "each tree shows in the truck's body at once, 1.3 s after the loader lifted it and it was hidden on the plot: "
     "nothing is drawn carrying it between",
     "from nothing"},
    {ScreenId::View4, {2}, "HBV_stone.png", 0, false, 0,
     "the rock is built hidden at (608, 204) and shown at once 0.1 s later", "from nothing"},
    {ScreenId::View4, {7}, "HV_HallEXtra1.png", 0, false, 0,
     "the rig shows the pile of each spot after the first at once as it starts to drill there, at 2, 4, 6, 8, 10, 12 "
     "and 14 s, while that hole fades in over 1 s",
     "from nothing"},
    {ScreenId::View4, {11}, "HV_HouseStone.png", 0, false, 0,
     "each stone is hidden where it lands, 0.8 s after it leaves the truck, at a random x from 594 to 1100 and y "
     "from 203 to 376, while the stone layer fades in over 4 s",
     "into nothing"},
    {ScreenId::View4, {12}, "HV_HouseWood%d.png", 0, false, 0,
     "each beam is hidden where it lands, 0.8 s after it leaves the truck, at a random x from 580 to 1105 and y "
     "from 350 to 390, while the house frame fades in from 0.8 s to 2.5 s",
     "into nothing"},
    {ScreenId::View4, {14}, "HV_Brick.png", 0, false, 0,
     "each brick is hidden where it lands, 0.8 s after it leaves the truck, at a random x from 580 to 1105 and y "
     "from 195 to 679, while the house base fades in from 0.8 s to 2.1 s",
     "into nothing"},
    {ScreenId::View4, {14}, "HV_Strip.png", 0, false, 0,
     "each strip is hidden where it lands, 0.5 s after it leaves the truck, at (1107, 332), (907, 349) or (578, "
     "355), while the strip on the house fades in over 1.8 s",
     "into nothing"},
    {ScreenId::View4, {15}, "HV_THouseWoodBase.png", 0, false, 0,
     "each wall wood is hidden where it lands, 0.8 s after it leaves the truck, at a random x from 642 to 1010 and "
     "y from 263 to 679, while the wooden wall fades in from 0.8 s to 2.3 s",
     "into nothing"},
    {ScreenId::View4, {16}, "HV_PaintBrush.png", 5, false, 0,
     "the brush is built mirrored at (357, 266) and shown there as its slot on the truck is hidden, so it leaves "
     "the truck mirrored and comes back to it the right way round; it is drawn alike both ways round",
     nullptr, false, false, true},
    {ScreenId::View4, {17}, "HV_GrassP.png", 0, false, 0,
     "the garden piece is hidden where it lands at (166, 368), 0.5 s after it leaves the truck, as the level "
     "ground fades out over 0.5 s",
     "into nothing"},
    {ScreenId::View4, {17}, "BackWallPart%d.png", 0, false, 0,
     "each back-wall piece is hidden where it lands, 0.8 s after it leaves the truck, at a random x from -91 to "
     "474 and y 484, while the back wall fades in from 4.1 s to 5.6 s",
     "into nothing"},
    {ScreenId::View4, {18}, "UBckTree.png", 0, false, 0,
     "the first sapling is shown at once at (141, 319) with no slot hidden on the truck, which carries three of "
     "the five pieces that fly",
     "from nothing"},
    {ScreenId::View4, {18}, "HV_UFPot.png", 0, false, 0,
     "the first front pot is shown at once at (247, 288), 0.4 s after the tap, with no slot hidden on the truck, "
     "which carries three of the five pieces that fly",
     "from nothing"},
    {ScreenId::View4, {19}, "HV_SwimPoolPart%d.png", 0, false, 0,
     "each pool piece is hidden where it lands, 0.8 s after it leaves the truck, at a random x from -91 to 253 "
     "and y 233, while the pool fades in from 0.8 s to 2.3 s",
     "into nothing"},
    {ScreenId::View4, {19}, "HV_FrntWallPart%d.png", 0, false, 0,
     "each front-wall piece is hidden where it lands, 0.8 s after it leaves the truck, at a random x from -97 to "
     "1136 and y 234, while the front wall fades in from about 4.6 s to 6.3 s",
     "into nothing"},
    {ScreenId::View4, {20}, "HV_GatePart%d.png", 0, false, 0,
     "each gate part is hidden where it lands, 0.8 s after it leaves the truck, at a random x from 588 to 837 and "
     "y 62, while the two halves of the gate fade in from 2.2 s to 3.9 s",
     "into nothing"},
    {ScreenId::View4, {17}, "BaseWallPart14.png", 1000, false, 95,
     "the fourteenth paver's slot draws nothing, for the school shows that slot with its bricks and never "
     "unloads it; so the paver shows on the load at (56, 291) with nothing going, 2.4 s after the tap, as the "
     "paver that left 0.8 s before it, the sixth or a frame early the fifth, lands turned to 90 and is hidden: "
     "from a landing at x 496 to 1046 and y 178 that is up to 997"},
    {ScreenId::View4, {3}, "GrassRollA2.png", 5, false, 0,
     "the turf is shown at once, 0.6 s after the build, and steps on a frame every 0.25 s: so the roll, as deep as "
     "the strip, comes in at the screen's left edge all at once, in the second frame, just ahead of the roller",
     "from nothing"},
    // The park.
    {ScreenId::View5, {5}, "Vehicle_16", 0, false, 0, kTipperInSight, "from nothing"},
    {ScreenId::View5, {1}, "PV_OWall.png", 70, true, 0,
     "the old wall is knocked down at once, the length of the drill's blow less 0.9 s after it: it is moved from "
     "(191, 174) to (181, 109), 66 away, and given its broken picture, a heap of bricks half as tall at its foot",
     nullptr, true},
    {ScreenId::View5, {1}, "PV_OHouse.png", 135, true, 0,
     "the old house is knocked down at once, the length of the machine's blow less 0.6 s after it: it is moved "
     "from (582, 502) to (641, 381), 135 away, and given its broken picture, a heap of rubble at its foot",
     nullptr, true},
    {ScreenId::View5, {1}, "PV_ORalling.png", 35, false, 0,
     "the old railing is knocked down at once, the length of the machine's blow less 0.6 s after it: it is moved "
     "from (503, 502) to (501, 470), 32 lower, and given its broken picture, lying along its foot",
     nullptr, true},
    {ScreenId::View5, {4}, "Vehicle_4", 5, false, 0,
     "the excavator is shown at once, 0.5 s after the build, at (-153, 207), where at 0.7 of its size its front "
     "and arm already reach into the screen",
     "from nothing"},
    {ScreenId::View5, {4}, "PV_RoadDrillA1.png", 5, false, 0,
     "the first drilled patch is shown at once, 1.5 s after the tap, under the excavator's bucket",
     "from nothing"},
    {ScreenId::View5, {4}, "PV_RoadDrillA1.png", 225, true, 0,
     "the drilled patch takes in the second bite at once, as its picture changes 1.5 s after the second drilling "
     "begins: the excavator has moved from (647, 207) to (202, 159), 448 away, so the patch's middle moves by "
     "up to half of that, 224, and it grows"},
    {ScreenId::View5, {4}, "PV_RoadDrillA2.png", 125, false, 0,
     "the drilled patch takes in the third bite at once, as its picture changes 1.5 s after the third drilling "
     "begins: the excavator has moved from (202, 159) to (-1, 15), 249 away, so the patch's middle moves by up "
     "to half of that, 125"},
    {ScreenId::View5, {11}, "Tree_Plant_3.png", 5, false, 0,
     "the first tree is drawn mirrored at (-28, 597) and shown as the piece that flies there lands: the piece "
     "is drawn as the tree's mirror image, so it looks the same, but the tree in place is mirrored",
     nullptr, false, false, true},
    {ScreenId::View5, {3}, "GrassRollA2.png", 5, false, 0,
     "the turf is shown at once, 0.6 s after the build, and steps on a frame every 0.25 s: so the roll, as deep as "
     "the strip, comes in at the screen's left edge all at once, in the second frame, just ahead of the roller",
     "from nothing"},
    {ScreenId::View5, {15}, "PV_PopupU1T2.png", 50, false, 0, "the drop jumps the dragged piece from under the finger to (528, 372), 30 high, in 0.5 s, while the finger, dragged to that point too, goes on at about its pace: near the top of the jump the watcher takes it for one still carried, up to 30 above the finger and 20 more, by which the piece stands above the middle of its picture: up to 50", "carrying"},
    {ScreenId::View5, {15}, "PV_PopupU1T4.png", 50, false, 0, "the drop jumps the dragged piece from under the finger to (528, 372), 30 high, in 0.5 s, while the finger, dragged to that point too, goes on at about its pace: near the top of the jump the watcher takes it for one still carried, up to 30 above the finger and 20 more, by which the piece stands above the middle of its picture: up to 50", "carrying"},
    {ScreenId::View5, {15}, "PV_PopupU1T5.png", 50, false, 0, "the drop jumps the dragged piece from under the finger to (528, 372), 30 high, in 0.5 s, while the finger, dragged to that point too, goes on at about its pace: near the top of the jump the watcher takes it for one still carried, up to 30 above the finger and 20 more, by which the piece stands above the middle of its picture: up to 50", "carrying"},
    {ScreenId::View5, {2}, "PV_Tree33.png", 120, true, 180,
     "the trees land at (319, 509), their middles 70 under the rim of the skip (608, for a truck at (114, 278) "
     "at 0.8), and lie on it, 115 from there, in the slots that the school's truck shows too: that truck faces "
     "the other way, and both steps turn their trees by -90, so that here they lie mirrored across the trunk, "
     "the crown at the same end: that reads as mirrored and turned 180",
     nullptr, false, false, true},
    {ScreenId::View5, {9}, "PV_WallBrick.png", 155, false, 0,
     "each wall brick starts at a random x from -28 to 161 at y 402, the heap's bricks lie from (16, 409) to "
     "(116, 439): up to 150 apart"},
    {ScreenId::View5, {13}, "Plarean_Brick_1.png", 155, false, 0,
     "each play-area brick starts at a random x from 82 to 298 at y 318, the heap's bricks lie from (150, 317) "
     "to (230, 341): up to 150 apart"},
    {ScreenId::View5, {6}, "PV_RoadBrick.png", 5, false, 0, "each road brick is hidden where it lands, at a random x from 427 to 921 and y from 131 to 315, 0.8 s after it leaves, so that only the road remains", "into nothing"},
    {ScreenId::View5, {8}, "PV_TruckGrass.png", 5, false, 0, "the one roll of turf is hidden both times where it lands, at (14, 270), 0.8 s after it leaves, and the grass strip and the ground fade to half and then out", "into nothing"},
    {ScreenId::View5, {9}, "PV_WallBrick.png", 5, false, 0, "each wall brick is hidden where it lands, at a random x from -16 to 960 and y from 511 to 534, while the back wall fades in over 2.5 s", "into nothing"},
    {ScreenId::View5, {10}, "PV_Bench.png", 5, false, 0, "the bench has a second copy drawn just behind it, at its own middle, which shows with it as the flying bench lands at (468, 492)", "from nothing"},
    {ScreenId::View5, {13}, "Plarean_Brick_1.png", 5, false, 0, "each play-area brick is hidden where it lands, at a random x from 695 to 1050 and y 162, while the play wall fades in over 3.2 s", "into nothing"},
    // The bridge and the river.
    // Step 1: the debris and the two stones go into the bin.
    {ScreenId::View6, {1}, "BV_Dst%d.png", 50, true, 0, "a dropped piece jumps to (-16, 198) and shrinks to nothing in 0.5 s; then its picture shows at full size in the bin, at (71, 119) to (112, 164) from its corner, up to 47 from there, behind the bin's front", nullptr, true, true},
    {ScreenId::View6, {1}, "BV_Stone2.png", 220, true, 0, "the tool holds the stone at half size at its 60 x 60 hit box, which takes it where it first touches the rock's 226 x 136 box (up to 143 across and 98 up from its middle) and drops it where it first touches the bin's, up to 117 across and 183 down from the bin's stone at (87, 153) in it, behind the bin's front. The tool, added after the rocks and the bin, is drawn over them, and the finger holds it by its middle, 141 above and 48 to the right of the hit box: coming at a rock from below, as from its rest at (1027, 292), its jaws and head lie over much of the rock as the hit box first touches it. The stone shows in the bin in the frame in which the success burst starts at the bin's middle, (80, 100) in it, 35 to 53 below the stones' middles and drawn over everything at z 50: its stars cover most of it", nullptr, true, true},
    // Step 2: one sprite throws all four rolls.
    {ScreenId::View6, {2}, "PV_TruckGrass.png", 5, false, 0, "the roll is hidden where it lands, at (119, 666), (84, 69), (885, 689) and (942, 113), and the bank's grass half fades in over 0.5 s", "into nothing"},
    {ScreenId::View6, {2}, "PV_TruckGrass.png", 5, false, 0, "at the right bank the same roll, last seen landing on the left one, is shown again at (961, 479) and then at (1053, 480)", "from nothing"},
    // Step 3.
    {ScreenId::View6, {3}, "BV_Hole1.png", 5, false, 0, "the hole shows at full opacity 0.5 s after the tap, and then deepens", "from nothing"},
    // Steps 4, 5, 8 and 9: the truck's pieces.
    {ScreenId::View6, {4}, "HV_Road%d.png", 5, false, 0, "each rod is parked off screen as it lands at (442, 223) or (613, 223), while the rods in the hole fade in over 2.2 s", "into nothing"},
    {ScreenId::View6, {4}, "HV_Road%d.png", 5, false, 0, "at the second bank the rods that flew at the first are put at (873, 587) and shown again", "from nothing"},
    {ScreenId::View6, {4}, "HV_Road%d.png", 480, true, 0, "a rod turns to 300 about the upright in the last 0.3 s of its flight and is edge-on at 270, 0.47 s in, as the next but one, which may be another rod's picture, leaves the truck, up to 479 away at the first bank and 447 at the second", nullptr, true, false, true},
    {ScreenId::View6, {5}, "HV_Wood1.png", 5, false, 0, "each plank is parked off screen as it lands at (442, 223) or (613, 223), while the bank's planks fade in", "into nothing"},
    {ScreenId::View6, {5}, "HV_Wood1.png", 5, false, 0, "at the second bank the planks that flew at the first are put at (873, 587) and shown again", "from nothing"},
    {ScreenId::View6, {5}, "HV_Wood1.png", 480, true, 0, "a plank turns to 300 about the upright in the last 0.3 s of its flight and is edge-on at 270, 0.47 s in, as the next but one, which may be another rod's picture, leaves the truck, up to 479 away at the first bank and 447 at the second", nullptr, true, false, true},
    {ScreenId::View6, {8}, "HV_Road%d.png", 5, false, 0, "each rod is parked off screen as it lands at (503, 338), while the rod frame fades in over 2.2 s", "into nothing"},
    {ScreenId::View6, {8}, "HV_Road%d.png", 470, true, 0, "the truck faces left and its rods leave unflipped; a rod turns to 300 about the upright and is edge-on at 270, 0.47 s into its flight, as the next but one leaves the truck, 470 away", nullptr, false, false, true},
    {ScreenId::View6, {9}, "HV_Wood%d.png", 5, false, 0, "each piece is parked off screen as it lands at (503, 338), while the bridge wood fades in", "into nothing"},
    {ScreenId::View6, {9}, "HV_Wood%d.png", 470, true, 0, "the truck faces left and its pieces leave unflipped; pieces 2 and 3 leave as the upright side boards from slots that step 5 throws as flat planks; a piece is edge-on in its turn to 300 about the upright, 0.47 s into its flight, as the next but one leaves the truck, 470 away", nullptr, false, false, true},
    // Step 6: the concrete replaces the formwork, and the second mixer comes and goes over the first.
    {ScreenId::View6, {6}, "BV_Hole4.png", 5, false, 0, "the hole is hidden as the pour ends, the duration of the mixer's Tap after the tap", "into nothing"},
    {ScreenId::View6, {6}, "BV_Wood%d.png", 5, false, 0, "the formwork's planks are hidden as the pour ends, and the slope shows", "into nothing"},
    {ScreenId::View6, {6}, "BV_RCCSlide.png", 5, false, 0, "the slope shows where the rods and the front plank are hidden as the pour ends", nullptr, true, true},
    {ScreenId::View6, {6}, "Vehicle_10", 5, false, 0, "the second mixer, drawn over the site, shows over the first as it arrives", "from nothing"},
    {ScreenId::View6, {6}, "Vehicle_10", 5, false, 0, "the second mixer, drawn over the site, is hidden as the pour ends", "into nothing"},
    // Steps 13 to 16.
    {ScreenId::View6, {13}, "BV_PaintBrush.png", 5, false, 0, "the brush is shown at (-109, 353), in sight, as the line starts", "from nothing"},
    {ScreenId::View6, {14}, "BV_Tiles.png", 5, false, 0, "each tile is hidden at its random spot, x 341 to 681 and y 652 to 692, as it lands", "into nothing"},
    {ScreenId::View6, {14}, "BV_Tiles.png", 445, true, 95, "each tile starts at a random x from 299 to 553, up to 127 from the middle of the stack on the truck, whose fourteen tiles lie up to 20 above and below where they start; one leaves every 0.1 s as another, turned to 90, is hidden at its random spot, up to 443 away", nullptr},
    {ScreenId::View6, {14, 16}, "Vehicle_9_Orange", 5, false, 0, kCabInSight, "from nothing"},
    {ScreenId::View6, {15}, "Vehicle_9", 5, false, 0, kCabInSight, "from nothing"},
    // The same trucks at the park and in the town, whose loads the bridge places on them.
    {ScreenId::View5, {8, 10}, "Vehicle_9_Orange", 5, false, 0,
     "the truck is shown at once at (-300, 163) and drives 800 to the right; the bridge's numbers put the front "
     "end of its bed 140 right of where it stands, so its cab, ahead of that, reaches x 34 as it shows",
     "from nothing"},
    {ScreenId::View5, {11}, "Vehicle_9", 5, false, 0,
     "the truck is shown at once at (-300, 163) and drives 800 to the right; the bridge's numbers put the front "
     "end of its bed 140 right of where it stands, so its cab, ahead of that, reaches x 38 as it shows",
     "from nothing"},
    {ScreenId::View9, {12, 13, 14, 16}, "Vehicle_9", 5, false, 0,
     "the truck is shown at once at (-199, 6) and drives 900 to the right; the bridge's numbers put the front "
     "end of its bed 140 right of where it stands, so its cab, ahead of that, reaches x 138 as it shows",
     "from nothing"},
    {ScreenId::View6, {16}, "Vehicle_9_Orange", 5, false, 0,
     "the truck drives back by 700 and is hidden at once at (-224, 254), its cab in sight as it was when it "
     "showed there, 0.3 s before the scene changes",
     "into nothing"},
    {ScreenId::View6, {15}, "BV_Light.png", 5, true, 0, "lights 6 to 10 stand flipped in x and the flying ones do not; the farthest stand at y 750 and 686, so their tops are cut by the top of the screen", nullptr, false, false, true},
    {ScreenId::View6, {15}, "BV_Light.png", 5, true, 0, "lights 6 to 10 stand flipped in x and the flying ones do not. The standing lights are made before the truck and drawn under it, the flying ones over it, and the truck stands at (476, 254) until the last has landed, 557 wide at 0.7 as its standing picture is 796: lights 5 and 10 stand by their feet at (231, 459) and (790, 459), 0.1 up their 104 high picture, with their posts 13 inside their middles and 533 apart, so it stands in front of the foot of one of them at least; light 5's post, from its foot at 453 to the rim of the bed's tail at 491, goes behind the truck as the light lands", "picture to picture", false, true, true},
    {ScreenId::View6, {16}, "BV_Tree.png", 50, false, 0, "trees 4 to 6 stand flipped in x and the flying ones do not; a thrown tree ends with its middle on the point where the planted one stands by its foot, 0.1 up its 118 height: 47 below the planted one's middle", nullptr, false, false, true},
    // Step 18.
    {ScreenId::View6, {18}, "BV_WaterSmoke1.png", 5, false, 0, "the spray shows at full opacity as the sluice opens", "from nothing"},
    // The school.
    {ScreenId::View7, {1}, "SV_Obj11.png", 100, false, 0, "the large obstacle takes its knocked-over picture and jumps 100 down at once, at the same x, as the step has it break", nullptr, true},
    {ScreenId::View7, {8}, "SV_Piller%d.png", 45, true, 0, "each pile hangs 57 above its hole with its top where the pile driver's first blow strikes, the blow that the house's standing piles share, and at that blow is set 55 lower at once in its driven picture, the one that steps 9 and 10 stand under the slab, whose far edge it may not rise above: with its foot in the hole its top drops 82, so it reads as moved 41 at 2.7 times the size, its picture changed (35% of it)", nullptr, true},
    {ScreenId::View7, {3}, "GrassRollA2.png", 5, false, 0,
     "the turf is shown at once, 0.6 s after the build, and steps on a frame every 0.25 s: so the roll, as deep as "
     "the strip, comes in at the screen's left edge all at once, in the second frame, just ahead of the roller",
     "from nothing"},
    {ScreenId::View7, {7}, "SV_HallEXtra1.png", 5, false, 0, "each hole's overlay, 15 below the hole, shows at once as the drill starts on it", "from nothing"},
    {ScreenId::View7, {7}, "SV_HallEXtra1.png", 5, false, 0, "each hole's overlay is hidden at once 1 s after it showed, as the drill moves on to the next hole", "into nothing"},
    {ScreenId::View7, {11}, "HV_HouseWood%d.png", 80, false, 0,
     "the house's step 12 and this step load the same beam slots, and their beams start 49 truck units apart "
     "along the bed and 90 up: (311, 636) by a truck at (366, 364), (822, 209) by one at (843, 0), both at 0.7; "
     "the pile lies where the house's start, 48 to 77 from these"},
    {ScreenId::View7, {11}, "HV_HouseWood%d.png", 5, false, 0, "each piece is hidden where it lands, at a random spot from (116, 448) to (870, 637), from 0.9 to 2.0 s after the tap, as the frame fades in from 0.8 to 2.5 s", "into nothing"},
    {ScreenId::View7, {13}, "SV_Window%d.png", 5, false, 0,
     "all fifteen windows and the door leave from (164, 274), and each kind's slot stays until the last of its "
     "kind lands: a window of the second kind shows over the first kind's, and so on",
     "from nothing"},
    {ScreenId::View7, {13}, "School_Window_%d", 5, false, 0,
     "each kind's slot goes as the last window of its kind lands in the facade", "into nothing"},
    {ScreenId::View7, {13}, "School_Door", 5, false, 0, "the door's slot goes as the door lands in the facade",
     "into nothing"},
    {ScreenId::View7, {16}, "SV_Pot%d.png", 5, false, 0,
     "the odd pots take no plant off the truck: each shows at (776, 226) over the load, and nothing goes",
     "from nothing"},
    {ScreenId::View7, {16}, "Tree_Plant_5", 150, true, 0,
     "the park's step 11 flies its roses from this slot, from (540, 401) by a truck at (500, 163), and here the "
     "pots fly from (776, 226) by one at (880, -10), both at 0.7: the roses stand at (920, 228), 144 from where "
     "the pots leave (147 between what shows of each), and go as the second pot lands, at 2.0 s, between the "
     "fourth pot, flipped in x, leaving at 1.9 s and the fifth at 2.1 s, other plants, the fifth twice as tall",
     nullptr, true, false, true},
    {ScreenId::View7, {16}, "Tree_Plant_1", 0, false, 0,
     "each plant's slot goes as an even pot lands, 0.5 s after it left: the last goes as the tenth lands, 0.5 s "
     "after the last pot left the truck, with nothing leaving then",
     "into nothing"},
    {ScreenId::View7, {14}, "SV_ColorTool.png", 5, false, 0,
     "the tool leaves the bucket's slot as it was built, is flipped in x at (953, 426), stays flipped, and comes "
     "back to the same slot at (353, 289), so it lands mirrored; it is drawn alike both ways round",
     nullptr, false, false, true},
    {ScreenId::View7, {11, 16, 17}, "Vehicle_9", 5, false, 0,
     "the truck waits hidden at (-57, 0) in step 11 and at (-20, -10) in steps 16 and 17, its front already on "
     "the screen, and is shown at once as its 0.85 s wait ends",
     "from nothing"},
    {ScreenId::View7, {9}, "HV_Road1.png", 40, false, 75,
     "the rods leave turned -70 from (337, 640), and the truck's rods lie flat, as the bridge throws them from "
     "the same slots: each turns by 70 as it leaves, and what shows of it above the screen's bottom lies up to "
     "38 off"},
    {ScreenId::View7, {9}, "HV_Road1.png", 55, true, 75,
     "every rod leaves as the one flat rod, turned -70, from (337, 640), while rods 3 to 5 lie on the truck as "
     "the bridge throws them from the same slots, unturned and end-on from front to back, 15 to 19 wide and "
     "183 of them in sight: each turns by 70 as it leaves, at up to 32 times the size, and what shows of it "
     "lies up to 50 from what showed of its slot"},
    {ScreenId::View7, {9}, "HV_Wood1.png", 5, false, 75,
     "the boards leave turned -70 from (337, 640), and the truck's boards lie flat, as the bridge throws them "
     "from the same slots: each turns by 70 as it leaves, 72 where the second lies 2 aslant"},
    {ScreenId::View7, {9}, "SV_Road.png", 0, true, 0,
     "the first rod lands at (490, 337) at 1.3 s, half its length after its turn to 300 about the upright, and "
     "is put off the screen in the frame in which the rod mesh, one picture of 808 x 106 about the same point, "
     "first shows, at opacity 42, a sixth of the way that the six rods take it: it is 8.8 times as tall as the "
     "rod and drawn otherwise",
     nullptr, true},
    {ScreenId::View7, {13}, "HV_Brick.png", 5, false, 0,
     "each brick vanishes where it lands, at a random spot from (118, 181) to (871, 487), 0.9 to 2.4 s after "
     "the tap, as the brick walls fade in from 0.8 to 3.4 s",
     "into nothing"},
    {ScreenId::View7, {13}, "SV_TSWood.png", 5, false, 0,
     "each beam vanishes where it lands, at a random spot from (118, 181) to (871, 487), 2.6 to 3.0 s after the "
     "tap, as the wood trim fades in from 2.8 to 3.1 s",
     "into nothing"},
    {ScreenId::View7, {13}, "HV_Brick.png", 740, true, 95,
     "each brick vanishes where it lands, at a random spot from (118, 181) to (871, 487), turned to 90: the "
     "first as the brick walls, whose middle shows at (494, 390), start to fade in, the last two as the first "
     "windows show at (164, 274): up to 739 apart, paired by their timing alone",
     nullptr, false, true},
    {ScreenId::View7, {13}, "SV_TSWood.png", 740, true, 95,
     "each beam vanishes where it lands, at a random spot from (118, 181) to (871, 487), turned to 90, 2.6 to "
     "3.0 s after the tap, as windows 3 and 4 show at (164, 274) and the wood trim, whose middle shows at "
     "(493, 381), starts to fade in: up to 739 apart, paired by their timing alone",
     nullptr, false, true},
    {ScreenId::View7, {13}, "SV_Window%d.png", 5, true, 0,
     "each window slot goes as the last window of its kind lands, 0.1 s from when a window of the next kind, "
     "half as large again or smaller, shows at (164, 274), where the slot lay",
     nullptr, true},
    {ScreenId::View7, {13}, "SV_Window1.png", 5, false, 0,
     "windows 3 and 4 land at (154, 289) and (219, 289), 10 to 55 from (164, 274), where all the windows fly "
     "from and their load lies: the truck, at (294, 22) and drawn after the facade, covers them until it "
     "leaves, so that what shows of each is cut to the part that the load leaves in sight",
     nullptr, false, true},
    {ScreenId::View7, {13}, "SV_Window4.png", 5, false, 0,
     "the door lands at (491, 304), 138 high, where the cab of the truck, parked at (294, 22) and drawn after "
     "the facade, stands up to y 313: it covers most of the door's lower half until the truck drives off 0.8 s "
     "later",
     nullptr, false, true},
    {ScreenId::View7, {16}, "SV_RoadTile%d.png", 400, true, 95,
     "each tile vanishes where it lands, at a random spot from (450, 5) to (622, 208), turned to 90, in the "
     "frame in which the eighth after it, or a pot, shows at (776, 226): up to 394 apart; the odd pots are "
     "flipped in x; the two are paired by their timing alone, so that what covers either tells nothing of "
     "the other",
     nullptr, false, true, true},
    {ScreenId::View7, {16}, "SV_Pot1.png", 5, false, 0,
     "the fourth pot lands at (796, 190), behind the truck, which is parked at (880, -10), drawn after the pots, "
     "and leaves only at 4.4 s",
     nullptr, false, true},
    {ScreenId::View7, {16}, "SV_Pot3.png", 5, false, 0,
     "the tenth pot lands at (1146, 251), where the truck's cab, parked at (880, -10) and drawn after the pots, "
     "covers most of its plant until it leaves at 4.4 s",
     nullptr, true, true},
    {ScreenId::View7, {17}, "SV_Bench.png", 255, false, 0,
     "each bench's slot stays on the truck until its bench lands, 0.5 s after it left, as the bench two behind "
     "it shows at its random x from 698 to 940 at y 221, benches 4 to 6 flipped in x; the slots lie 84 below "
     "that line, from x 703 to 928: up to 251 apart",
     nullptr, false, false, true},
    {ScreenId::View7, {17}, "SV_Bench.png", 5, false, 0,
     "benches 4 to 6 land at (952, 361), (1010, 291) and (1067, 208), where the truck, parked at (880, -10) and "
     "drawn after them, covers them until it leaves at 2.0 s, so that what shows of each is cut to the part "
     "in sight",
     nullptr, false, true},
    {ScreenId::View7, {9}, "HV_Wood1.png", 5, false, 0, "each board lands on the formwork at (490, 337) after its 0.8 s flight and is put at once at (100000, 100000), off the screen, as the formwork fades in over 4.4 s from the tap", "into nothing"},
    {ScreenId::View7, {9}, "HV_Road1.png", 5, false, 0, "each rod lands on the mesh at (490, 337) after its 0.5 s flight and is put at once at (100000, 100000), off the screen, as the mesh darkens by one step", "into nothing"},
    {ScreenId::View7, {15}, "HV_GrassP.png", 5, false, 0, "the clump is hidden where it lands, at (-34, 327), 0.5 s after the tap, as the lawn starts its 0.5 s fade out", "into nothing"},
    {ScreenId::View7, {15}, "SV_BWallBrick.png", 5, false, 0, "each brick is hidden where it lands, at a random spot from (-13, 430) to (987, 460), from 1.9 to 2.8 s after the tap, as the back wall fades in from 1.8 to 3.3 s", "into nothing"},
    {ScreenId::View7, {16}, "SV_RoadTile%d.png", 5, false, 0, "each tile is hidden where it lands, at a random spot from (450, 5) to (622, 208), from 0.9 to 2.0 s after the tap, as the path fades in from 0.8 to 2.8 s", "into nothing"},
    {ScreenId::View7, {17}, "SV_Bench.png", 5, false, 0, "each bench leaves 0.2 s after the one before, from 0.2 to 1.2 s, while its own slot stays on the truck until it lands", "from nothing"},
    {ScreenId::View7, {17}, "Bench_%d", 5, false, 0, "each bench's slot stays on the truck until its bench lands at its place, 0.5 s after it left, and goes then", "into nothing"},
    {ScreenId::View7, {18}, "SV_BWallBrick.png", 5, false, 0, "each brick is hidden where it lands, at a random x from 118 to 871 on the line y 12, from 0.9 to 1.8 s after the tap, as the front wall fades in from 0.8 to 4.3 s", "into nothing"},
    {ScreenId::View7, {18}, "SV_GateWall%d.png", 5, false, 0, "each gate-wall piece is hidden where it lands, at a random x from 118 to 871 on the line y 12, from 2.2 to 2.7 s after the tap, as the front wall fades in from 0.8 to 4.3 s", "into nothing"},
    {ScreenId::View7, {18}, "SV_GateS%d.png", 5, false, 0, "each gate bar is hidden where it lands, at a random x from 118 to 871 on the line y 12, from 3.1 to 3.6 s after the tap, as the front wall fades in until 4.3 s and the gate from 3.8 to 4.8 s", "into nothing"},
    {ScreenId::View7, {18}, "SV_BWallBrick.png", 50, false, 0,
     "all ten bricks leave from (139, 318), 0.1 s apart, each jumping 260 high in 0.8 s to a random x from 118 "
     "to 871 at y 12 and turning to 90 in 0.5 s: one bound for the left end comes down through the load 0.6 to "
     "0.7 s into its flight, upright, as a later brick leaves from under it, whose slot then shows cut to what "
     "it leaves in sight, and whole as it leaves, over the truck; the slots lie up to 25 from where the bricks "
     "leave, and what shows of one up to half its width, 25, aside of it: up to 50",
     nullptr, false, true},
    {ScreenId::View7, {18}, "SV_GateS2.png", 5, true, 0, "the gate bars all leave from (327, 267), 0.1 s apart, each to a random x from 118 to 871 at y 12, 260 high, turning to 90 in 0.5 s: the bar before, 0.1 s on its way, 82 up and 26 left to 68 right of where it left, can still lie over the next one's slot, 114 high, which then shows cut to what it leaves in sight, up to 2.2 times the size, and whole as it leaves, over the truck", nullptr, false, true},
    // The water park.
    {ScreenId::View8, {2}, "V8_Base.png", 190, true, 0,
     "the old foundation lies under the old house, both placed at (264, 381), so at 0.7 it lands 97 to 162 "
     "under (841, 346), far under the skip's rim at 418 (a truck at (888, 88) at 0.8): it lies as a heap of "
     "its stones on the load, 181 higher"},
    {ScreenId::View8, {3}, "HV_HouseStone.png", 210, false, 0,
     "each stone starts at a random x from 640 to 933 at y 333, the heap's stones lie from (729, 343) to (838, "
     "371): up to 208 apart"},
    {ScreenId::View8, {7}, "H_W_1.png", 170, false, 0,
     "each plank starts at a random x from 692 to 875 at y 344, the heap's planks lie from (744, 247) to (824, "
     "330): up to 164 apart"},
    {ScreenId::View8, {8, 19}, "Garden Stone 1.png", 200, false, 0,
     "each stone starts at a random place from (657, 337) to (943, 381), or at a random x from 692 to 925 at y "
     "333, the heap's stones lie from (763, 346) to (847, 388): up to 197 apart"},
    {ScreenId::View8, {12}, "Roof Brick 1.png", 240, false, 0,
     "each roof brick starts at a random x from 613 to 958 at y 333, the heap's tiles lie from (726, 347) to "
     "(845, 370): up to 235 apart"},
    {ScreenId::View8, {3}, "HV_HouseStone.png", 5, false, 0, "each stone is hidden where it lands, at a random x from 19 to 546 and y from 185 to 214, 0.8 s after it leaves", "into nothing"},
    {ScreenId::View8, {5}, "River Stone 1.png", 5, false, 0, "each stone is hidden where it lands, at (-71, 40), 0.5 s after it leaves, while the bank fades in over 2.2 s from the tap", "into nothing"},
    {ScreenId::View8, {5}, "River Plant 1.png", 5, false, 0, "each plant is hidden where it lands, at (-71, 40), 0.5 s after it leaves, while the bank fades in over 2.2 s from the tap", "into nothing"},
    {ScreenId::View8, {7}, "H_W_1.png", 5, false, 0, "each plank is hidden where it lands, at a random x from 14 to 554 and y from 200 to 546, 0.8 s after it leaves", "into nothing"},
    {ScreenId::View8, {8, 19}, "Garden Stone 1.png", 5, false, 0, "each stone is hidden where it lands, 0.8 s after it leaves, at a random x from 14 to 554 and y from 200 to 546 in the garden, or from 843 to 1006 and 55 to 85 along the road", "into nothing"},
    {ScreenId::View8, {12}, "Roof Brick 1.png", 5, false, 0, "each roof brick is hidden where it lands, at a random x from -36 to 572 and y from 325 to 391, 0.8 s after it leaves", "into nothing"},
    {ScreenId::View8, {10}, "Free", 5, false, 0,
     "the crane's wheel, let go of its slings at (266, 189), is hidden as the pop-up starts to open, and the "
     "wheel on the pillar shows only when the sixth part is placed",
     "into nothing"},
    {ScreenId::View8, {10}, "Wheel", 5, false, 0, "the water wheel on its pillar, hidden since the crane let it go, is shown at once, at (266, 189), as the sixth object is placed", "from nothing"},
    {ScreenId::View8, {11}, "V8_WaterSlideImg4.png", 5, false, 0, "the third piece's landing shows the slide's parts 3 to 6 at once, and part 4, at (-4, 72), at full opacity; no piece lands on it", "from nothing"},
    {ScreenId::View8, {11}, "V8_WaterSlideImgShade.png", 5, false, 0, "the ninth piece's landing shows the slide's shade at once, at (-57, 148), with its last part and the water", "from nothing"},
    {ScreenId::View8, {11}, "River Water", 5, false, 0, "the ninth piece's landing shows the water on the slide at once, at (178, 169), with its last part and its shade", "from nothing"},
    {ScreenId::View8, {11}, "Water Slide 4.png", 5, false, 0, kOnTheSlide, "into nothing"},
    {ScreenId::View8, {11}, "Water Slide 6.png", 5, false, 0, kOnTheSlide, "into nothing"},
    {ScreenId::View8, {11}, "Water Slide 7.png", 5, false, 0, kOnTheSlide, "into nothing"},
    {ScreenId::View8, {11}, "Water Slide 8.png", 5, false, 0, kOnTheSlide, "into nothing"},
    {ScreenId::View8, {11}, "Water Slide 9.png", 5, false, 0, kOnTheSlide, "into nothing"},
    {ScreenId::View8, {11}, "Water Slide 1.png", 45, true, 90,
     "the first piece is drawn lying, and its turn to 90 as it flies sets it down upright on the slide's first "
     "post, drawn upright: the node turns, what shows does not; a frame before it lands at (-101, 226) it is up "
     "to 29 short and 34 up its leap of 260 in 0.5 s"},
    {ScreenId::View8, {11}, "Water Slide 2.png", 45, true, 90,
     "the second piece is drawn lying, and its turn to 90 as it flies sets it down upright on the slide's "
     "second post, drawn upright: the node turns, what shows does not; a frame before it lands at (8, 213) it "
     "is up to 25 short and 34 up its leap of 260 in 0.5 s"},
    // The town.
    {ScreenId::View9, {18, 19}, "Vehicle_16", 0, false, 0, kTipperWheelInSight, "from nothing"},
    {ScreenId::View9, {3}, "GrassRollA2.png", 5, false, 0,
     "the turf is shown at once, 0.6 s after the build, and steps on a frame every 0.25 s: so the roll, as deep as "
     "the strip, comes in at the screen's left edge all at once, in the second frame, just ahead of the roller",
     "from nothing"},
    {ScreenId::View9, {1}, "V9_Factory1.png", 115, true, 0, "the factory falls in one frame: it moves from (538, 451) to (538, 325), 126 lower, as it becomes its ruin", nullptr, true},
    {ScreenId::View9, {1}, "V9_FactoryP2.png", 5, false, 0, "the factory falls in one frame, 0.4 s after the tap: its four standing pictures go and three show, the ruin and the chimney's two pieces, all at its left and middle; the shed at (767, 367), at its right, goes with nothing in its place", "into nothing"},
    {ScreenId::View9, {1}, "V9_FactoryP1.png", 165, true, 0, "the factory falls in one frame, 0.4 s after the tap: the boiler house at (321, 402) goes as the chimney's foot shows lying on the ground at (471, 369), 154 away, and the middles of their inks, at (304, 380) and (465, 371), lie 161 apart; the factory stood between the boiler house and the shed at (767, 367), from about x 409 to 700, and its ruin at (538, 325) lies there too, drawn over the chimney's pieces, which are made before it: the foot, 151 wide about x 471, lies mostly behind it, where the boiler house stood in front of all but the digger", nullptr, true, true},
    {ScreenId::View9, {1}, "V9_Chimni1.png", 260, true, 0, "the factory falls in one frame: the chimney's top at (314, 569) goes as its pieces show on the ground at (311, 359) and (471, 369), 210 and 254 away; the top, 254 tall, rises from behind the boiler house at (321, 402), 235 tall, which is drawn over it, its lower 78 behind that roof and behind the digger's arm as it strikes the factory beyond, while the piece lies on open ground left of the ruin", nullptr, true, true},
    {ScreenId::View9, {2}, "V9_Road2.png", 75, true, 0, "the strewn road is the yard's paving, 707 wide; it lands at (623, 556), 83 below the rim of the skip, which is 432 wide, and its rubble shows in the skip"},
    {ScreenId::View9, {2}, "V9_Chimni2.png", 110, false, 0, kOnTheRim},
    {ScreenId::View9, {2}, "V9_Chimni3.png", 110, false, 0, kOnTheRim},
    {ScreenId::View9, {2}, "V9_BckTree.png", 110, false, 0, kOnTheRim},
    {ScreenId::View9, {2}, "V9_Factory2.png", 110, false, 0, kOnTheRim},
    {ScreenId::View9, {2}, "V9_Tree.png", 240, true, 0, "the dead tree flies with the leaves that lie on the garden's beds, 383 x 371 about a middle 73 below (623, 556), where it lands, 83 below the rim of the skip; it lies whole on the rim on their leaves, as upright, its foot at the rim at 639, it would reach 242 above the screen's top", nullptr, true},
    {ScreenId::View9, {7}, "HV_HallEXtra1.png", 5, false, 0, "each hole's rim, hidden until then, is shown at once, 22 above the hole's middle, as the drill starts that hole, every 2 s from the tap", "from nothing"},
    {ScreenId::View9, {9}, "HV_Road1.png", 40, false, 75,
     "the rods leave turned -70 from (337, 640), and the truck's rods lie flat, as the bridge throws them from "
     "the same slots: each turns by 70 as it leaves, and what shows of it above the screen's bottom lies up to "
     "37 off"},
    {ScreenId::View9, {9}, "HV_Road1.png", 55, true, 75,
     "every rod leaves as the one flat rod, turned -70, from (337, 640), while rods 3 to 5 lie on the truck as "
     "the bridge throws them from the same slots, unturned and end-on from front to back, 15 to 19 wide and "
     "183 of them in sight: each turns by 70 as it leaves, at up to 32 times the size, and what shows of it "
     "lies up to 50 from what showed of its slot"},
    {ScreenId::View9, {9}, "Rod_3", 55, true, 75,
     "rod 3 leaves at 1.2 s, and the boards and the rods fly above the truck, the rods drawn over the boards: a "
     "frame before, board 4, which left at 0.6 s from (337, 640) for (510, 318) with a leap of 200 in 0.8 s, is "
     "in front of the truck at (463, 563), rod 1, 0.37 s into its 0.5 s flight to (512, 319), at (471, 537), "
     "and rod 2, 0.17 s into it, at (401, 708); the truck's rod 3 stands end-on from front to back from 507 to "
     "688 at x 302 to 321, as the bridge throws it from the same slot, so that they cross it, the board over a "
     "quarter of it, and it leaves over them, turned and grown as every rod is",
     nullptr, false, true},
    {ScreenId::View9, {9}, "HV_Wood1.png", 5, false, 75,
     "the boards leave turned -70 from (337, 640), and the truck's boards lie flat, as the bridge throws them "
     "from the same slots: each turns by 70 as it leaves, 72 where the second lies 2 aslant"},
    {ScreenId::View9, {9}, "HV_Wood1.png", 5, false, 0, "each board is put at the off-screen point (100000, 100000) as it lands on the formwork at (510, 318), 0.8 to 1.4 s after the tap, while the formwork fades in from 0.8 to 3.3 s", "into nothing"},
    {ScreenId::View9, {9}, "HV_Road1.png", 5, false, 0, "each rod is put at the off-screen point (100000, 100000) as it lands on the rod grid at (512, 319), 1.3 to 2.3 s after the tap, while the grid fades in from 0.8 to 3.3 s", "into nothing"},
    {ScreenId::View9, {11}, "HV_HouseWood%d.png", 5, false, 0, "each beam is hidden where it lands, at a random x from 179 to 845 and y from 350 to 390, 0.8 s after it leaves", "into nothing"},
    {ScreenId::View9, {12}, "HV_Brick.png", 5, false, 0, "each brick is hidden where it lands, at a random spot from (100, 320) to (921, 556), as the wall fades in from 0.8 to 2.1 s after the tap", "into nothing"},
    {ScreenId::View9, {12}, "V9_PB%d.png", 0, false, 0, "each board is hidden where it lands, on the top of the wall, which fades in from 0.8 to 2.1 s after the second stage begins, as they land from 1.3 to 2.5 s", "into nothing"},
    {ScreenId::View9, {12}, "V9_WB1.png", 0, false, 0, "each block is hidden where it lands, at a random spot from (100, 320) to (921, 556), as the wall's top fades in from 0.8 to 2.1 s after the second stage begins", "into nothing"},
    {ScreenId::View9, {12}, "Brick_%d", 0, false, 0, "the last call hides the slots of all sixteen bricks where eight fly: the school throws all sixteen from the same slots, so that the other eight draw on the truck and go at once, 0.1 s after the eighth leaves", "into nothing"},
    {ScreenId::View9, {13}, "V9_Ladder1.png", 70, false, 0, "both halves are one picture and land at (621, 244) as the lower half of the ladder, 322 tall, which fades in behind the truck over 1 s from the first landing", nullptr, false, true},
    {ScreenId::View9, {13}, "V9_Ladder1.png", 0, false, 0, "the second half lands at (621, 244) as the ladder, 0.8 s into its 1 s fade, shows at 80 %", "into nothing"},
    {ScreenId::View9, {13}, "V9_Window_up1.png", 0, false, 0, "a window's fanlight lands in the frame in which its middle part does, and the window's one picture shows both", "into nothing"},
    {ScreenId::View9, {14}, "V9_PaintBrush.png", 0, false, 0, "the brush leaves its slot mirrored and comes back to it the right way round; it is drawn alike both ways round", nullptr, false, false, true},
    {ScreenId::View9, {16}, "HV_GrassP.png", 0, false, 0, "each garden part is hidden where it lands, on its bed, which the turf covers until its 1 s fade from the first landing has ended", "into nothing"},
    {ScreenId::View9, {17}, "V9_A1.png", 0, false, 0, "each block is hidden where it lands, at a random spot from (100, 205) to (921, 292), as the dividers fade in from 0.8 to 3.4 s", "into nothing"},
    {ScreenId::View9, {17}, "V9_B1.png", 0, false, 0,
     "each slab of the first row lands at a random spot from (100, 205) to (921, 292), drawn over the truck and "
     "turned 90 as it comes down, and is hidden where it lands: one that lands on the load at (468, 234) covers "
     "the block that leaves from under it there in the same frame, and what it covered shows with the block",
     nullptr, false, true},
    {ScreenId::View9, {17}, "V9_B1.png", 0, false, 0, "each block is hidden where it lands, at a random spot from (100, 205) to (921, 292), as the dividers fade in from 0.8 to 3.4 s", "into nothing"},
    {ScreenId::View9, {17}, "V9_C1.png", 0, false, 0, "each kerb stone is hidden where it lands, on a divider stone that has shown since 1.3 s after the second row", "into nothing"},
    {ScreenId::View9, {21}, "V9_Obj5.png", 0, false, 0, "the cakes have no flight of their own and show at (403, 406) with the pavement board", "from nothing"},
    {ScreenId::View9, {21}, "V9_TObj%d.png", 5, true, 30, "each fitting is drawn leaning by 30 degrees, and the -30 turn of its flight sets it down upright where it stands: the node turns, what shows does not"},
    {ScreenId::View9, {22}, "V9_Tree2.png", 5, true, 30, "it turns by -30 degrees as it flies, to the place of one drawn upright from the same picture, behind the road and the shop: the flying tree is drawn over everything, the placed one under the house and the town objects, and the third, at (960, 505), 172 wide, reaches from x 874 to 1046, behind the right wing of the house, which reaches to about 949, and behind town object 2 at (907, 537), on that wing's roof, inside its crown", nullptr, false, true},
    {ScreenId::View9, {22}, "V9_BTree.png", 5, false, 30, kTurnsAsItFlies},
    {ScreenId::View9, {22}, "V9_BTree.png", 0, false, 0, "the second bush has no flight of its own and shows at (1033, 321) with the first", "from nothing"},
    {ScreenId::View9, {22}, "V9_Lamp.png", 5, false, 30, kTurnsAsItFlies},
    {ScreenId::View9, {22}, "V9_Pot.png", 5, false, 30, "it turns by -30 degrees as it flies, to the place of one drawn upright from the same picture; the second, at (871, 265), stands behind the truck's cab", nullptr, false, true},
    {ScreenId::View9, {22}, "V9_Cellobstacle.png", 45, false, 30, "it turns by -30 degrees as it flies, to the place of one drawn upright from the same picture, which is drawn behind the truck, as the flying one is over it; the truck stands at (636, 71) until 12.0 s after the tap and the obstacles land at 10.4 and 11.2 s, at y 237, 166 above its origin: the first, at (432, 237), behind its bed, from x 387 to 777 and up to 345, the second, at (817, 237), behind its cab, from x 783 on", nullptr, false, true},
};
// clang-format on

// What the watcher finds that no row above allows: a list of what is still to mend, shortened as it is. Each
// row is one picture or slot in one place, found on seeds 1 to 10, with the worst measured there and what the
// child sees, in words. None of them is yet held against the step's own numbers: a row that they force moves
// to kForcedJumps, with them; one that the art mends goes. A jump worse than its row fails.
// clang-format off
const std::vector<ForcedJump> kNotYetMended{
    // The assembly.
    // The petrol station.
    // The house.
    // The park.
    // The bridge.
    // The school.
    // The water park.
    // The town.
};
// clang-format on

// Whether a picture's or attachment's name is the look of a row, in which "%d" stands for any number. A row
// names one picture, so an empty look is none.
bool looksLike(const std::string& look, const std::string& pattern) {
  // Without this an empty pattern would equal an empty look, and a row without a name would hold a
  // jump of which one end has no name.
  if (pattern.empty()) return false;
  // Finds the first "%d". Should a pattern have a second one, it would stay in the part after the
  // number and be compared letter by letter.
  const std::size_t number = pattern.find("%d");
  // A pattern without a number has to match whole, so that a row for "HV_Pipe.png" does not hold
  // "HV_Pipe2.png".
  if (number == std::string::npos) return look == pattern;
  // The 2 is the length of "%d": "HV_HouseWood%d.png" is cut into "HV_HouseWood" and ".png".
  const std::string before = pattern.substr(0, number), after = pattern.substr(number + 2);
  // The length is tested first, and with <=, so that at least one character is left for the number
  // and the two ends cannot overlap in a short name. "V1_MainObj.png" has 14 characters, as many
  // as "V1_MainObj" and ".png" together, and is refused. It also keeps the subtraction of sizes
  // below from wrapping round.
  if (look.size() <= before.size() + after.size() || !look.starts_with(before) || !look.ends_with(after))
    return false;
  // What lies between the two ends: of "V1_MainObj64.png", 16 - 10 - 4 = 2 characters from the
  // tenth on, "64".
  const std::string digits = look.substr(before.size(), look.size() - before.size() - after.size());
  // Every character has to be a digit, so "V1_MainObjA4.png" is not taken for a numbered part. The
  // number may be of any length and may begin with zeros; its value is not looked at.
  return std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
}

// How often each row of the tables has held a jump, and the largest move among those, for
// LANTERNFOLD_CONTINUITY_ROWS.
struct RowUse {
  // Counts the jumps for which isAllowed settled on this row. Where two rows would both hold a
  // jump, the earlier one gets the count, so a 0 may also mean that a row further up took
  // everything.
  int jumps = 0;
  // Taken from the fault of each jump held, also for the kinds whose move is not held against a
  // bound. For the other kinds it can be set beside the row's `moves` to see how much of the bound
  // is used.
  float largestMove = 0;
};
// Keyed by the address of the row, so a row must stay where it is while its use is counted; both
// tables are constant and do not move. Reading an entry never follows the key, so the entries of a
// table that has gone do no harm to the lookups for the rows of the two tables.
std::map<const ForcedJump*, RowUse> rowsUsed;

// Whether a row of `table` holds the jump: a hand-over within its bounds, or what it names showing from or
// going into nothing.
bool isAllowed(const std::vector<ForcedJump>& table, const Place& place, const Jump& jump) {
  // The first row that holds the whole jump decides. The bounds of two rows are not added up: at
  // the house, in step 9, one row lets "HV_Road1.png" change its look but not turn, and another
  // lets it turn by 75 but not change, so a rod that does both at once is held by neither.
  const auto holds = std::ranges::find_if(table, [&](const ForcedJump& forced) {
    // The screen and the selector are tested together, and an empty list stands for all selectors
    // of that screen.
    const bool here = forced.screen == place.screen &&
                      (forced.selectors.empty() || std::ranges::count(forced.selectors, place.selector) > 0);
    // These two kinds have a thing at one end of the hand-over and nothing at the other, so there
    // is no move, turn or size to measure between them.
    const bool alone = jump.what == "from nothing" || jump.what == "into nothing";
    // A carried thing is measured against the finger, not against an earlier sighting of another
    // thing. Its row must therefore name the kind, and its `moves` is a distance from the finger.
    const bool carried = jump.what == "carrying";
    const Fault& fault = jump.fault;
    // Either end may bear the row's name. A piece that leaves a slot is thus found by its own
    // picture, though the slot that it came from has another name.
    if (!here || !(looksLike(jump.from.look, forced.look) || looksLike(jump.to.look, forced.look)))
      return false;
    // A row that names a kind holds only jumps of that kind; one that names none, any hand-over.
    if (forced.what ? jump.what != forced.what : alone || carried) return false;
    // Reached by these kinds only if the row names the very same one, as the line above has turned
    // away the rest. From here the name and the place are all that counts, and the bounds below
    // are passed over.
    if (alone) return true;
    // Each kind of fault needs its own permission, and one without it is enough to refuse the
    // jump. With `moves` 100 and `turns` 20, a move of 80 with a turn of -20 passes, while a move
    // of 80 with a changed picture does not. A fault given in words needs `hides`, except "off the
    // finger" for a carried thing, which `moves` has already bounded.
    return fault.moved <= forced.moves && (!fault.resized() || forced.resizes) &&
           std::abs(fault.turned) <= forced.turns && (!fault.mirrored || forced.mirrors) &&
           (fault.changed == 0 || forced.looks) &&
           ((fault.uncovered == 0 && fault.covered == 0) || forced.hides) &&
           (fault.other.empty() || forced.hides || (carried && fault.other == "off the finger"));
  });
  // A jump that no row holds leaves no trace in rowsUsed, so the counts are of excused jumps and
  // not of failures.
  if (holds == table.end()) return false;
  // The key is the address of the row inside the caller's table, not of a copy, which is why the
  // table comes in by reference. The first use of a row makes its entry, with a count of 0 and a
  // largest move of 0.
  RowUse& use = rowsUsed[&*holds];
  ++use.jumps;
  // Kept as a maximum over the whole run, and so over all the tests that ran in this process.
  use.largestMove = std::max(use.largestMove, jump.fault.moved);
  return true;
}

// Asked before kNotYetMended wherever a jump is judged, so that a jump which the steps' numbers
// force is not put down to the list of things to mend.
bool isForced(const Place& place, const Jump& jump) { return isAllowed(kForcedJumps, place, jump); }

// A row names one picture, in which "%d" stands for a number and nothing else.
TEST(ContinuityTables, MatchLooksByTheirPictures) {
  // In the order of looksLike's arguments: the name that was seen first, the row's pattern second.
  // Swapping them would turn the numbered cases round, as "%d" means something in the pattern
  // alone.
  struct Case {
    std::string look, pattern;
    bool matches;
  };
  const std::vector<Case> cases{
      {"HV_Pipe.png", "HV_Pipe.png", true},
      {"HV_Pipe2.png", "HV_Pipe.png", false},
      {"V1_MainObj64.png", "V1_MainObj%d.png", true},
      {"V1_MainObj.png", "V1_MainObj%d.png", false},
      {"V1_MainObjA4.png", "V1_MainObj%d.png", false},
      {"House_Stone_12", "House_Stone_%d", true},
      {"HV_Pipe.png", "", false},
      {"", "", false},
  };
  for (const Case& each : cases)
    EXPECT_EQ(looksLike(each.look, each.pattern), each.matches) << each.look << " as " << each.pattern;
}

// A row holds what lies within its bounds, there and of its picture, and nothing more: the further a piece
// jumps, the surer it fails.
TEST(ContinuityTables, HoldOnlyWhatLiesWithinARow) {
  // One row for each way in which a row can be narrow: by its bounds alone, by "from nothing", by
  // "carrying", and by a named hand-over that also allows hiding. All four stand at the same
  // screen and step, so that a refusal at `here` comes from the name, the kind or the bounds.
  const std::vector<ForcedJump> table{
      {ScreenId::View4, {12}, "HV_Pipe.png", 100, false, 20, "a pipe that may move 100 and turn 20"},
      {ScreenId::View4, {12}, "HV_Pot.png", 0, false, 0, "a pot that may pop up", "from nothing"},
      {ScreenId::View4, {12}, "HV_Card.png", 40, false, 0, "a card carried beside the finger", "carrying"},
      {ScreenId::View4, {12}, "HV_Lamp.png", 0, false, 0, "a lamp landing behind", "landing", false, true},
  };
  // Makes a jump at 1 s with the given kind and fault. What differs from case to case is the look
  // of the end that comes; the end that goes is always "Vehicle_9 slot", which no row of this
  // table names, so a match can come from `to` alone.
  const auto jump = [](const std::string& what, const std::string& look, Fault fault) {
    Jump made{1, what, {}, {}, std::move(fault)};
    made.to.look = look;
    made.from.look = "Vehicle_9 slot";
    return made;
  };
  // The two places differ in the step alone, 12 against 13. The case at `elsewhere` repeats the
  // first one, which passes, so its refusal shows that the selector is looked at.
  const Place here{ScreenId::View4, 1, 12, 12}, elsewhere{ScreenId::View4, 1, 13, 13};
  struct Case {
    Place place;
    Jump jump;
    bool allowed;
  };
  // The cases go in pairs where they can, one just allowed and one that breaks a single rule. The
  // pipe passes with a move of 80 under a bound of 100 and fails with 200. The card passes 35 from
  // the finger and fails at 60, and fails at 35 as a landing. The lamp passes when covered as it
  // lands, but not with a move of 40 beside it, nor as a take-off.
  const std::vector<Case> cases{
      {here, jump("landing", "HV_Pipe.png", {.moved = 80}), true},
      {here, jump("landing", "HV_Pipe.png", {.moved = 200}), false},
      {here, jump("landing", "HV_Pipe.png", {.moved = 400}), false},
      {here, jump("landing", "HV_Pipe.png", {.moved = 80, .turned = -20}), true},
      {here, jump("landing", "HV_Pipe.png", {.turned = 90}), false},
      {here, jump("landing", "HV_Pipe.png", {.mirrored = true}), false},
      {here, jump("landing", "HV_Pipe.png", {.grew = 2}), false},
      {here, jump("landing", "HV_Pipe.png", {.changed = 0.5f}), false},
      {here, jump("landing", "HV_Pipe.png", {.other = "shows from behind what covered it"}), false},
      {here, jump("landing", "HV_Pipe2.png", {.moved = 80}), false},
      {elsewhere, jump("landing", "HV_Pipe.png", {.moved = 80}), false},
      {here, jump("from nothing", "HV_Pipe.png", {}), false},
      {here, jump("from nothing", "HV_Pot.png", {}), true},
      {here, jump("into nothing", "HV_Pot.png", {}), false},
      {here, jump("landing", "HV_Pot.png", {.moved = 40}), false},
      {here, jump("carrying", "HV_Card.png", {.moved = 35, .other = "off the finger"}), true},
      {here, jump("carrying", "HV_Card.png", {.moved = 60, .other = "off the finger"}), false},
      {here, jump("landing", "HV_Card.png", {.moved = 35}), false},
      {here, jump("landing", "HV_Lamp.png", {.covered = 0.4f}), true},
      {here, jump("landing", "HV_Lamp.png", {.moved = 40, .covered = 0.4f}), false},
      {here, jump("take-off", "HV_Lamp.png", {.uncovered = 0.4f}), false},
      {here, jump("take-off", "HV_Lamp.png", {}), false},
      {here, jump("into nothing", "HV_Lamp.png", {}), false},
  };
  for (const Case& each : cases) {
    // Every case that is allowed also enters a row of this local table in rowsUsed. The report at
    // the end asks by the addresses of the rows in the two large tables, so these entries are not
    // written out.
    EXPECT_EQ(isAllowed(table, each.place, each.jump), each.allowed)
        << each.place << ' ' << each.jump.what << ' ' << each.jump.to.look << ": "
        << each.jump.fault.describe();
  }
}

// Each row of both tables names its picture and says why.
TEST(ContinuityTables, NameOnePictureARow) {
  // The tables are named by their addresses, as a braced list of the vectors themselves would copy
  // them. A table without rows passes, for the inner loop then has nothing to do.
  for (const std::vector<ForcedJump>* table : {&kForcedJumps, &kNotYetMended}) {
    for (const ForcedJump& row : *table) {
      // A row without a look could hold nothing, as looksLike refuses an empty pattern, and would
      // stand in the table without effect. The reason is printed, since there is no name to find
      // the row by.
      EXPECT_FALSE(row.look.empty()) << row.reason;
      // Turns the reason into a string, which needs a pointer to text: a row that ends before its
      // reason has none. Ten characters are too few; at least eleven are wanted.
      EXPECT_GT(std::string(row.reason).size(), 10U) << row.look;
    }
  }
}

// Cargo that a vehicle keeps aboard, by the steps' own word, after others of its kind were unloaded: where,
// the slot's name ("Vehicle_9 Paint_3"), and why.
struct KeptAboard {
  // Compared with the place's screen. The same slots appear under View4 and View7, as the house
  // and the school both send the truck with the paint.
  ScreenId screen;
  // A single number and not a list, compared with the place's selector: cargo that stays aboard in
  // two steps takes two rows.
  int step;
  // Compared whole with what the watcher reports: the vehicle, a space and the slot. There is no
  // "%d" here, so each slot that stays aboard has a row of its own.
  std::string slot;
  // For whoever reads or changes the table; isKeptAboard does not look at it.
  const char* reason;
};

// clang-format off
const std::vector<KeptAboard> kKeptAboard{
    // The house.
    {ScreenId::View4, 16, "Vehicle_9 Paint_1", "only the brush leaves the truck; the tins stay on it"},
    {ScreenId::View4, 16, "Vehicle_9 Paint_3", "only the brush leaves the truck; the tins stay on it"},
    {ScreenId::View4, 16, "Vehicle_9 Paint_4", "only the brush leaves the truck; the tins stay on it"},
    // The park.
    // The bridge and the river.
    // The school.
    {ScreenId::View7, 14, "Vehicle_9 Paint_1", "the colour tool takes one bucket and brings it back; the others stay"},
    {ScreenId::View7, 14, "Vehicle_9 Paint_3", "the colour tool takes one bucket and brings it back; the others stay"},
    {ScreenId::View7, 14, "Vehicle_9 Paint_4", "the colour tool takes one bucket and brings it back; the others stay"},
    // The water park.
    // The town.
};
// clang-format on

bool isKeptAboard(const Place& place, const std::string& slot) {
  // Screen, step and slot must all agree in one row. In step 16 of the house "Vehicle_9 Paint_1",
  // "Vehicle_9 Paint_3" and "Vehicle_9 Paint_4" may ride away; "Vehicle_9 Paint_2" has no row, and
  // would be a failure if the watcher reported it.
  return std::ranges::any_of(kKeptAboard, [&](const KeptAboard& row) {
    return row.screen == place.screen && row.step == place.selector && row.slot == slot;
  });
}

// The seed of the game's random numbers, from LANTERNFOLD_CONTINUITY_SEED: each engine starts with it, so
// that the same seed plays the same way, and seed 1 as every other test plays.
const unsigned kSeed = [] {
  // Read once, while the statics of this program are set up, so a change of the variable during
  // the run has no effect.
  const char* text = std::getenv("LANTERNFOLD_CONTINUITY_SEED");
  // Sets the engine's own seed as well as this constant, and does so before main, thus before a
  // test can build an engine. Without the variable the seed is 1. Text that does not begin with a
  // number, an empty one included, makes std::stoul throw at a point where nothing can catch it,
  // and the run ends there.
  engineSeed = text ? static_cast<unsigned>(std::stoul(text)) : 1U;
  // Gives back what the engine was given, so that the seed which is printed and written to the
  // report is the one that plays.
  return engineSeed;
}();

// Says which seed plays, before the first test.
class SeedSaid : public testing::Environment {
 public:
  // Printed in each run, also when all goes well: the places at which many pieces land are random,
  // so a failure can be played again only by someone who knows its seed.
  void SetUp() override { std::printf("Playing with seed %u (LANTERNFOLD_CONTINUITY_SEED)\n", kSeed); }
};

// Registered while the statics are set up, which is before the tests run, as GoogleTest needs.
// GoogleTest takes the object over and deletes it, so it must be made with new and never deleted
// here. The pointer exists for the sake of the call and is not read.
[[maybe_unused]] testing::Environment* const kSeedSaid = testing::AddGlobalTestEnvironment(new SeedSaid);

// With LANTERNFOLD_CONTINUITY_ROWS=FILE, adds to that file a line for each row of both tables once the tests
// are done: how many jumps it held in this run and the largest move among them, so that rows which no seed
// uses can be found.
class RowsUsedWritten : public testing::Environment {
 public:
  // Runs after the last test of the process, when rowsUsed has all its counts. With a filter on
  // the tests, the counts are of the tests that ran, so a 0 tells something about a row only when
  // its screen was played.
  void TearDown() override {
    const char* path = std::getenv("LANTERNFOLD_CONTINUITY_ROWS");
    if (!path) return;
    // Opened for appending, so that runs with several seeds, one after the other, gather in one
    // file; each line begins with its seed to keep them apart.
    std::FILE* file = std::fopen(path, "a");
    // A file that cannot be opened is passed over in silence: the report is an extra, and the
    // outcome of the tests does not depend on it.
    if (!file) return;
    // std::pair turns both names into plain character pointers, so the two pairs have one type in
    // spite of names of different length, which the braced list needs. The name tells in the
    // report which table a row belongs to.
    for (const auto& [name, table] :
         {std::pair{"forced", &kForcedJumps}, std::pair{"to mend", &kNotYetMended}}) {
      // Goes through the tables and not through rowsUsed, so that the rows without a single jump
      // are written too; they are the ones that the report is to bring out.
      for (std::size_t i = 0; i < table->size(); ++i) {
        const ForcedJump& row = (*table)[i];
        // Looked up without making an entry, and a row that was never used is written as 0 jumps
        // with a largest move of 0.
        const RowUse use = rowsUsed.contains(&row) ? rowsUsed.at(&row) : RowUse{};
        std::string steps;
        // {12, 13} becomes "12,13". A row for all steps gives an empty text, so that the screen
        // stands alone in its column.
        for (const int step : row.selectors) steps += (steps.empty() ? "" : ",") + std::to_string(step);
        // One line a row, its columns parted by tabs: the seed, the table and the row's index from
        // 0, the screen and steps, the look, the kind, the count and the largest move. The index
        // tells rows with the same picture apart, but shifts when a row is put in above it, so
        // compare reports of one state of the table only.
        std::fprintf(file, "seed %u\t%s %zu\t%s %s\t%s\t%s\t%d jumps\tlargest move %.0f\n", kSeed, name, i,
                     screenName(row.screen), steps.c_str(), row.look.c_str(),
                     row.what ? row.what : "hand-over", use.jumps, use.largestMove);
      }
    }
    // Also writes out what is still in the buffer, so it has to stay after the loops.
    std::fclose(file);
  }
};

// A second environment beside the one that prints the seed, handed over to GoogleTest in the same
// way. It does its work at the end of the run and the other at the start, so their order does not
// matter.
[[maybe_unused]] testing::Environment* const kRowsUsedWritten =
    testing::AddGlobalTestEnvironment(new RowsUsedWritten);

// Where to leave pictures of what the test finds, for tools/continuity-sheets; none if empty.
const std::string kShotFolder = [] {
  // The variable is read once, before the tests. A missing variable and one set to nothing come to
  // the same: no pictures are kept.
  const char* folder = std::getenv("LANTERNFOLD_CONTINUITY_SHOTS");
  return folder ? std::string(folder) : std::string();
}();

// Without a folder this does nothing, so callers need not ask first. The shot itself is made
// before the call, though; where making it is costly, as in keepHandOver, the folder is asked
// about earlier.
void keep(const sdl::Screenshot& shot, const std::string& name) {
  if (!kShotFolder.empty()) shot.savePng(kShotFolder + "/" + name + ".png");
}

// Plays screens by touch with a watcher on every frame.
class Continuity : public GameTest {
 protected:
  // Sets the hook once for the life of the fixture. It stays in place between places, and
  // watching_ alone decides whether it does something, so that what is drawn while a place opens
  // is not taken for a jump.
  Continuity() {
    afterFrame = [this] {
      // Down except while watch plays. Without it the change from one place to the next, which
      // replaces the whole scene, would reach the watcher as things that vanish.
      if (!watching_) return;
      // Frames during a transition are neither looked at nor counted, so frames_ counts the frames
      // that the watcher sees.
      if (!director().inTransition()) {
        // Comes before the shimmer, and in every frame outside a transition: the watcher finds a
        // jump by what changed since it last looked.
        watcher_.look(now(), log);
        // The count goes up first, in every watched frame, and the tests after it stop at the
        // first that fails. A shot is thus taken in frames 10, 20 and so on up to 180, at most 18
        // of them, and only where the caller wants shots and nothing has been touched yet. The
        // search through the log comes last, as it is the longest.
        if (++frames_ <= kSettled && frames_ % kShimmerEvery == 0 && shootSettled_ && !touchedSinceOpened())
          shimmer_ = shimmer_.with(Camera::difference(opened_, camera.shoot(true)));
      }
    };
  }

  // What the site looked like: as it was built and in the frame in which it asked for the next, and where
  // its own animations stirred it before the first touch, in up to three seconds (a stream's froth sweeps
  // along its course). All without the vehicles, the hand and the controls.
  struct Shots {
    // `opened` is taken after the place opens and before play begins, `left` after play has
    // returned. The difference of the two is what the step did to the site.
    sdl::Screenshot opened, left;
    // All pixels that differed from `opened` in at least one of the samples, added up. It is taken
    // out of the masks that are judged, so that a stream that moves by itself does not count as
    // something built or changed.
    Mask shimmer;
  };

  // Plays the place to the frame in which it asks for the next, and holds each jump against the table.
  void watch(const Place& place, Shots* shots = nullptr) {
    // A new watcher for each place, as one fixture may play a whole world: sightings and jumps of
    // the last step must not be carried into the next. It is given the fixture's own camera.
    watcher_ = Watcher(&camera);
    // The hook is set only when pictures are wanted, as it draws both frames once more for every
    // hand-over, also for those without a fault.
    if (!kShotFolder.empty()) {
      // Holds `place` by reference, which is good for as long as watch runs. The next call
      // replaces the watcher and this hook with it.
      watcher_.onHandOver = [this, &place](const Jump& jump, const DrawList& before, const DrawList& after) {
        keepHandOver(place, jump, before, after);
      };
    }
    // The count, the wish for shots and the shimmer are set back before the place opens, so that
    // nothing of an earlier place is left when the hook starts to work.
    frames_ = 0;
    shootSettled_ = shots != nullptr;
    // Where the first touch comes before the tenth frame no sample is taken, and the caller gets
    // this empty mask.
    shimmer_ = Mask{};
    // Opening comes before the time is noted and before watching_ is raised, so that touches made
    // while the place opens do not end the search for shimmer, and the change of scene is not
    // watched.
    place.open(*this);
    openedAt_ = now();
    // Kept twice: in the fixture, as what the hook compares its samples with, and in the caller's
    // shots. It has to be taken before play begins, or the first work of the step would already be
    // in it.
    if (shots) opened_ = shots->opened = camera.shoot(true);
    // Raised as late as this and lowered as soon as play returns, so that the hook works on the
    // frames of this place alone. The shot taken below for `left` is not among them.
    watching_ = true;
    play();
    watching_ = false;
    // Closes the watching before its findings are read; jumps() and ridingAway() are asked for
    // only after this.
    watcher_.finish();
    if (shots) {
      // Moved out, as the fixture has no more use for it: the next call starts with a new mask.
      shots->shimmer = std::move(shimmer_);
      // The site as play leaves it, and so without the vehicles, the hand and the controls, like
      // `opened`; otherwise a truck that still stands there would count as built.
      shots->left = camera.shoot(true);
    }
    // Judged after the play and not during it, so that one jump does not cut the place short.
    // Every jump that no row holds is reported, each as a failure of its own.
    for (const Jump& jump : watcher_.jumps()) {
      // kNotYetMended is asked only when no forced row holds the jump, so a jump is counted
      // against one row at most.
      if (!isForced(place, jump) && !isAllowed(kNotYetMended, place, jump))
        ADD_FAILURE() << place << ' ' << jump.describe();
    }
    // Slots that still show cargo when the vehicle goes, though others of its kind were unloaded.
    // The rows of kKeptAboard are for loads that the step itself means to keep.
    for (const std::string& cargo : watcher_.ridingAway()) {
      if (!isKeptAboard(place, cargo))
        ADD_FAILURE() << place << ": " << cargo << " rides away after the unloading";
    }
  }

  // Stands before the watcher in the class, so it is built first and destroyed last: the watcher,
  // which is given its address, never outlives it.
  Camera camera;

 private:
  // The frames before and after, around both things.
  void keepHandOver(const Place& place, const Jump& jump, const DrawList& before, const DrawList& after) {
    // In layer units on every side, so that the pictures show what lies around the two things and
    // may have covered them.
    constexpr float kMargin = 80;
    // From a middle and a size to a box with the margin: a thing of 100 x 60 at (400, 300) gives a
    // box of 260 x 220 with its lower left corner at (270, 190).
    const auto around = [](const Sighting& sighting) {
      return Rect{
          sighting.centre - Vec2{sighting.size.width / 2 + kMargin, sighting.size.height / 2 + kMargin},
          {sighting.size.width + 2 * kMargin, sighting.size.height + 2 * kMargin}};
    };
    const Rect a = around(jump.from), b = around(jump.to);
    // Taking in two opposite corners of the second box takes in all of it, so both pictures are
    // cut to one and the same box and can be laid side by side.
    const Rect both = a.including(b.origin).including({b.right(), b.top()});
    std::ostringstream name;
    // The place, the time in milliseconds, and whether there was a fault, whether or not a row
    // excuses it: a jump that a row holds is a "FAULT" here too, as the tables are asked only
    // after the play.
    name << place << '_' << std::lround(jump.time * 1000) << '_' << (jump.fault.any() ? "FAULT" : "ok")
         << '_';
    // The kind goes into the file's name, so its spaces become hyphens: "picture to picture" is
    // written as "picture-to-picture".
    for (const char letter : jump.what) name << (letter == ' ' ? '-' : letter);
    // Hand-overs of one kind in one frame are numbered from the second on.
    if (const int earlier = shotsNamed_[name.str()]++; earlier > 0) name << '-' << earlier + 1;
    // Both lists are drawn anew, as the frames themselves are gone by now. "_1" is the frame
    // before and "_2" the one after, a pair that has to be cut alike.
    keep(Camera::crop(camera.shoot(before), both), name.str() + "_1");
    keep(Camera::crop(camera.shoot(after), both), name.str() + "_2");
  }

  // Ends the search for shimmer at the first touch: from then on a difference from the opening may
  // be the work of the step, and masking it would hide what was built.
  bool touchedSinceOpened() const {
    return std::ranges::any_of(log.events(), [this](const Event& event) {
      // The time sets aside touches from before this place was opened, such as those of an earlier
      // step that the same fixture played. A touch at the very moment of opening counts.
      return event.kind == Event::Touch && event.time >= openedAt_;
    });
  }

  // In frames that the watcher sees: 180 are 3 s at sixty a second. A sample every 10 frames makes
  // at most 18 shots, each of which costs a drawing of the site and a comparison of whole screens.
  static constexpr int kSettled = 180, kShimmerEvery = 10;

  // Replaced at the start of each watch; after the play it holds the findings that watch reads
  // out.
  Watcher watcher_;
  // watching_ is raised for the play alone. shootSettled_ is raised when the caller handed in a
  // Shots; the vehicle scenes do not, and so are spared the samples.
  bool watching_ = false, shootSettled_ = false;
  // In the time of now(), the same that the log's events are compared with, and noted after the
  // place has opened.
  double openedAt_ = 0;
  // Watched frames since the place opened; those inside a transition are left out. It goes on
  // counting past kSettled, without effect.
  int frames_ = 0;
  // Filled only when shots are asked for. Otherwise it may still hold the picture of an earlier
  // place, which is why the hook tests shootSettled_ before it is used.
  sdl::Screenshot opened_;
  // Grows while the hook works: with() adds the pixels of each sample to those of the samples
  // before.
  Mask shimmer_;
  // How often each name, without its number, has been used. The count before the increase is 0 for
  // the first, which gets no number, and 1 for the second, which becomes "-2". It is not cleared
  // between places, and need not be, as the name begins with the place.
  std::map<std::string, int> shotsNamed_;
};

// One test for each vehicle scene, with the place as its parameter, so that a failing vehicle can
// be played alone.
class VehicleScenes : public Continuity, public testing::WithParamInterface<Place> {};

// Without shots: in these scenes the jumps and the cargo are judged, and no site is compared from
// one to the next.
TEST_P(VehicleScenes, NothingJumps) { watch(GetParam()); }

// The printed form of the place is the name of its test. GoogleTest wants such names to differ and
// to have letters, digits and underscores only, so a change to how a Place is printed has to keep
// to that.
INSTANTIATE_TEST_SUITE_P(Each, VehicleScenes, testing::ValuesIn(vehicleScenes()),
                         testing::PrintToStringParamName());

// Where the site may look different at the start of a step than at the end of the one before: the site, the
// later step, the box, and why.
struct Change {
  // The step is the later of the two: {1, 2} excuses what differs between the end of step 1 and
  // the start of step 2 in the house. A row for step 1 would never be used, as nothing is compared
  // before the first step.
  int world, step;
  // In layer coordinates, lower left corner and size. It says where a change may be and not what
  // it looks like, so a wide box, as the whole screen at {{-128, 0}, {1280, 768}}, lets everything
  // between those two steps pass.
  Rect where;
  // For the reader; isExpected goes by the numbers alone.
  const char* reason;
};

// clang-format off
const std::vector<Change> kChangesBetweenSteps{
    // The house.
    {1, 2, {{672, 224}, {208, 128}}, "the rock stands elsewhere, and shows 0.1 s after the start"},
    {1, 3, {{464, 128}, {288, 112}}, "the rubble of the rock is cleared before the grass comes"},
    {1, 7, {{1008, 224}, {80, 32}}, "the first drill heap is there from the start"},
    {1, 8, {{592, 224}, {496, 160}}, "the drill heaps are gone, and the holes stand a little apart"},
    {1, 9, {{560, 192}, {592, 272}}, "the marking rope and its flags are gone"},
    {1, 10, {{576, 160}, {544, 288}}, "what is laid stands 20 or 50 lower"},
    {1, 17, {{448, 160}, {704, 608}}, "the house stands 70 further left"},
    {1, 19, {{432, 0}, {672, 720}}, "the house stands 5 further right"},
    {1, 20, {{1040, 0}, {96, 48}}, "the bush by the front wall is set up unseen"},
    // The park.
    // The bridge and the river.
    {3, 2, {{-128, 0}, {1280, 768}}, "step 2 starts with the site moved 130 to the right, where step 1 ends at 0"},
    {3, 3, {{-128, 0}, {1280, 768}}, "step 2 ends at the right bank with the grass laid; step 3 starts at the left bank on bare earth"},
    {3, 4, {{-128, 0}, {1280, 768}}, "steps 3 to 5 end looking at the right bank and the next starts at the left"},
    {3, 5, {{-128, 0}, {1280, 768}}, "steps 3 to 5 end looking at the right bank and the next starts at the left"},
    {3, 6, {{-128, 0}, {1280, 768}}, "steps 3 to 5 end looking at the right bank and the next starts at the left"},
    {3, 7, {{-128, 0}, {1280, 768}}, "from step 7 on the site is seen whole, with the grass laid again"},
    {3, 18, {{-128, 0}, {1280, 768}}, "step 18 is played upstream, at the dam"},
    // The school.
    {4, 3, {{-128, 0}, {1280, 768}}, "the plot's background gives way to the park's, and the debris has gone"},
    {4, 12, {{-128, 0}, {1280, 768}}, "the whole site drops 100 to make room for the roof"},
    {4, 15, {{80, 144}, {816, 16}}, "the levelled pit, which showed beside the slab, is no longer drawn"},
    // The water park.
    {5, 5, {{-128, 0}, {928, 160}}, "from step 5 on the river runs 55 higher"},
    {5, 11, {{176, 48}, {192, 240}}, "the wheel and its pillar stand 10 further right in step 11 alone"},
    {5, 12, {{176, 48}, {192, 240}}, "the wheel and its pillar stand 10 further right in step 11 alone"},
    // The town.
    {6, 8, {{80, 256}, {816, 112}}, "the heaps of earth that the drill throws up are in no later step"},
};
// clang-format on

bool isExpected(int world, int step, const Rect& change) {
  // The side of the cells in which blotches are found. A blotch's box follows the cells, so it may
  // reach past the pixels that changed.
  constexpr float kCell = 16;
  return std::ranges::any_of(kChangesBetweenSteps, [&](const Change& expected) {
    // The row's box, wider by one cell on each side. {{672, 224}, {208, 128}} becomes x 656 to 896
    // and y 208 to 368, so that a change which spills over into the next cell is still taken for
    // the expected one.
    const Rect where{expected.where.origin - Vec2{kCell, kCell},
                     {expected.where.size.width + 2 * kCell, expected.where.size.height + 2 * kCell}};
    // Two opposite corners inside mean that the whole box is inside. One row has to hold the
    // change alone: a blotch that lies half in one row and half in another is reported, even if
    // the two boxes touch.
    return expected.world == world && expected.step == step && where.contains(change.origin) &&
           where.contains({change.right(), change.top()});
  });
}

// Work that a later step takes away or covers on purpose: the site, the step that did it, where it stood,
// and why. What that step built elsewhere, even the rest of a thing that reaches out of the box, must stay.
struct TakenAway {
  // The step is the one that did the work, not the later one that hides it. {1, 4} speaks of the
  // pit that step 4 leaves, though it is filled afterwards.
  int world, step;
  // Pixels inside are taken out of the thing and the rest of it is still judged. Several rows may
  // share a step: the five for step 16 of the town lie around its two garden beds, so that the
  // beds have to stay.
  Rect where;
  // For the reader; leftOf does not look at it.
  const char* reason;
};

// clang-format off
const std::vector<TakenAway> kTakenAway{
    // The house.
    {1, 1, {{432, 208}, {640, 496}}, "the cleared plot is built over"},
    {1, 2, {{464, 128}, {288, 112}}, "the rubble is cleared away in step 3"},
    {1, 3, {{368, 0}, {784, 480}}, "the grass is under the plot from step 4 on"},
    {1, 4, {{528, 160}, {624, 336}}, "the pit is filled with sand"},
    {1, 5, {{560, 64}, {560, 400}}, "the sand is levelled"},
    {1, 6, {{560, 64}, {576, 400}}, "the levelled sand is drilled and poured over"},
    {1, 7, {{576, 192}, {544, 224}}, "the holes take the pillars"},
    {1, 8, {{592, 208}, {368, 224}}, "the pillars are poured into the slab"},
    {1, 9, {{544, 176}, {608, 304}}, "the formwork folds away after the pour"},
    {1, 10, {{544, 128}, {608, 304}}, "the slab is under the house"},
    {1, 11, {{512, 128}, {640, 304}}, "the house stands 65 further left in the end"},
    {1, 12, {{480, 144}, {672, 496}}, "the frame is walled in, and stands 65 further left in the end"},
    {1, 14, {{528, 192}, {624, 448}}, "the base is walled in, and stands 65 further left in the end"},
    {1, 15, {{544, 192}, {608, 448}}, "the walls are painted over"},
    // The park.
    {2, 1, {{-32, 32}, {1056, 688}}, "the old park that step 1 knocks down is loaded away in step 2"},
    {2, 2, {{-32, 0}, {1136, 560}}, "the plot that step 2 clears is built over and grassed by the later steps"},
    {2, 3, {{400, 0}, {752, 480}}, "the grass strip gives way to the turf of step 8"},
    {2, 4, {{272, 0}, {880, 384}}, "the drilled road bed is paved over in step 6"},
    {2, 5, {{240, 0}, {912, 464}}, "the sand piles are rolled flat in step 7"},
    {2, 7, {{592, 16}, {96, 128}}, "the play area's wall, which step 13 builds at (857, 134), covers the left end of the rolled ground"},
    {2, 8, {{-128, 464}, {1280, 48}}, "the back wall that step 9 builds stands along the far edge of the lawn, from y 448 up"},
    {2, 10, {{-80, 432}, {32, 192}}, "the first tree and the roses stand at (-28, 597) and (-79, 447), over the lamp at (-61, 563), and hide all of it but its post"},
    // The bridge and the river.
    {3, 1, {{-96, 128}, {1152, 384}}, "the debris is cleared from bare earth that the grass and the road cover"},
    {3, 2, {{-128, 0}, {1280, 768}}, "the grass is taken up again for the digging and laid whole from step 7 on"},
    {3, 3, {{-128, 0}, {1280, 768}}, "the holes are filled by the rods, the formwork and the concrete"},
    {3, 4, {{-128, 0}, {1280, 768}}, "the rods are covered by the formwork and the concrete"},
    {3, 5, {{-128, 0}, {1280, 768}}, "the formwork is filled with concrete"},
    {3, 6, {{-128, 0}, {1280, 768}}, "step 6 starts looking at the left bank and ends with the site seen from its middle"},
    {3, 8, {{128, 176}, {768, 224}}, "the steel rods are covered by the bridge wood"},
    {3, 9, {{128, 176}, {768, 224}}, "the bridge wood is covered by the deck cement"},
    {3, 10, {{96, 160}, {832, 272}}, "the deck cement is covered by the road sand"},
    {3, 11, {{-128, 160}, {1280, 272}}, "the road sand is rolled into the road"},
    {3, 18, {{160, 0}, {848, 736}}, "the dam stands upstream, out of sight of the finished bridge"},
    // The school.
    {4, 1, {{-128, 240}, {1184, 512}}, "the debris that the knocking over leaves is loaded and driven away"},
    {4, 2, {{-128, 240}, {1184, 320}}, "the plot's background gives way to the park's"},
    {4, 3, {{368, 0}, {784, 480}}, "the whole site drops 100 to make room for the roof, and the lawn is not drawn from the path on"},
    {4, 4, {{0, 224}, {976, 256}}, "the sand and the levelling cover the pit"},
    {4, 5, {{256, 240}, {528, 192}}, "the levelling covers the sand"},
    {4, 6, {{32, 224}, {928, 224}}, "the slab covers the levelled pit, which is no longer drawn from the back wall on"},
    {4, 7, {{64, 256}, {848, 176}}, "the piles fill the holes"},
    {4, 8, {{64, 256}, {704, 192}}, "the slab covers the piles"},
    {4, 9, {{32, 224}, {928, 208}}, "the slab covers the formwork"},
    {4, 10, {{32, 224}, {928, 224}}, "the whole site drops 100 to make room for the roof"},
    {4, 11, {{80, 304}, {832, 464}}, "the site drops 100, and the walls cover the frame"},
    // The water park.
    {5, 1, {{48, 192}, {432, 368}}, "the old house is lifted away; the plot it leaves is cleared in step 2"},
    {5, 2, {{32, 128}, {592, 304}}, "the old foundation and tree are cleared; step 3 lays new ground there"},
    {5, 4, {{-128, 0}, {240, 368}}, "the waterfall's rock is cleared; the river bank and the slide stand there later"},
    {5, 6, {{112, 176}, {336, 336}}, "the fan stands inside the house, whose planks and walls are built around it"},
    {5, 7, {{-32, 176}, {624, 384}}, "the planks are the house's frame, which the walls of step 8 cover"},
    {5, 15, {{496, 64}, {656, 192}}, "the fresh concrete of the road is rolled in step 16"},
    {5, 18, {{464, 0}, {688, 160}}, "step 19 fades its own grass and stones in over this grass, and then hides it"},
    // The town.
    {6, 1, {{176, 192}, {720, 544}}, "the waste truck carries the fallen factory away"},
    {6, 2, {{-128, 0}, {1152, 464}}, "turf is laid over the cleared yard"},
    {6, 3, {{368, 0}, {784, 448}}, "the turf fades away as the garden is laid"},
    {6, 4, {{-48, 192}, {1120, 272}}, "the hole is filled with sand"},
    {6, 5, {{48, 80}, {928, 368}}, "the sand is flattened"},
    {6, 6, {{-48, 80}, {1120, 384}}, "the flattened ground fades away as the garden is laid, and the road covers it"},
    {6, 7, {{48, 224}, {880, 176}}, "pillars and then the slab cover the holes"},
    {6, 8, {{64, 240}, {656, 176}}, "the slab covers the pillars"},
    {6, 9, {{16, 208}, {992, 208}}, "the slab is poured over the rods, and the formwork is taken away"},
    {6, 10, {{16, 208}, {992, 208}}, "the house and the pavement stand on the slab"},
    {6, 11, {{48, 256}, {928, 416}}, "the walls cover the frame"},
    {6, 12, {{32, 256}, {960, 512}}, "the walls are plastered and painted"},
    {6, 16, {{-128, 270}, {1280, 178}}, "the road covers the ground that the turf leaves bare; the garden beds at (117, 200) and (-7, 62) stay"},
    {6, 16, {{186, 0}, {966, 270}}, "the road covers the ground that the turf leaves bare; the garden beds at (117, 200) and (-7, 62) stay"},
    {6, 16, {{62, 0}, {124, 130}}, "the road covers the ground that the turf leaves bare; the garden beds at (117, 200) and (-7, 62) stay"},
    {6, 16, {{-128, 132}, {176, 138}}, "the road covers the ground that the turf leaves bare; the garden beds at (117, 200) and (-7, 62) stay"},
    {6, 16, {{-128, 0}, {52, 132}}, "the road covers the ground that the turf leaves bare; the garden beds at (117, 200) and (-7, 62) stay"},
    {6, 18, {{-128, 32}, {1280, 192}}, "concrete covers the sand"},
    {6, 19, {{-128, 32}, {1280, 192}}, "the rolled road covers the concrete"},
};
// clang-format on

// Those pixels of a thing that step `step` built that lie outside what the rows take away.
Mask leftOf(const Mask& thing, int world, int step) {
  // The left and top edges take layer coordinates to pixels: a column is x + 128 and a row is 768
  // - y, as a shot's rows run from the top and the layer's y runs upwards. kCell widens each box
  // by one cell, as isExpected does.
  constexpr float kCell = 16, kLeftEdge = -128, kTopEdge = 768;
  // Worked on as a copy, since the caller's blotch is constant and has to keep all its pixels.
  Mask left = thing;
  for (const TakenAway& row : kTakenAway) {
    if (row.world != world || row.step != step) continue;
    // One past the last column. For the row {{432, 208}, {640, 496}} the right edge is at 1072, so
    // this is 1072 + 16 + 128 = 1216.
    const int right = static_cast<int>(row.where.right() + kCell - kLeftEdge);
    // The lower edge in the layer is the last row in the shot: for the same box 768 - 208 + 16 =
    // 576, again one past the end.
    const int bottom = static_cast<int>(kTopEdge - row.where.bottom() + kCell);
    // The upper edge gives the first row: 768 - 704 - 16 = 48. Both ends are held to the mask,
    // because the added cell takes a box at the edge of the screen past it, to row -16 for one
    // that reaches up to 768.
    for (int y = std::max(0, static_cast<int>(kTopEdge - row.where.top() - kCell));
         y < std::min(bottom, thing.height); ++y) {
      // The columns in the same way: 432 - 16 + 128 = 544, so that box clears columns 544 to 1215.
      // A box that begins at the screen's left edge, x -128, would start at column -16 and is held
      // to 0.
      for (int x = std::max(0, static_cast<int>(row.where.left() - kCell - kLeftEdge));
           x < std::min(right, thing.width); ++x)
        left.set[static_cast<std::size_t>(y) * static_cast<std::size_t>(thing.width) +
                 static_cast<std::size_t>(x)] = false;
    }
  }
  return left;
}

// The box around the pixels of a mask, in layer coordinates.
Rect boxAround(const Mask& mask) {
  // The same two edges as in leftOf, here used the other way, from pixels back to the layer.
  constexpr float kLeftEdge = -128, kTopEdge = 768;
  // Each side starts at the far end, so that the first pixel found sets all four. A mask without a
  // pixel would keep these values and give a box of negative size, so the caller must pass one
  // that has some; the test passes masks of at least 384.
  int left = mask.width, right = 0, top = mask.height, bottom = 0;
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      if (!mask.set[static_cast<std::size_t>(y) * static_cast<std::size_t>(mask.width) +
                    static_cast<std::size_t>(x)])
        continue;
      // The right and bottom sides are one past the last pixel, so that right - left is the width
      // in pixels and a single pixel has a width of 1.
      left = std::min(left, x), right = std::max(right, x + 1);
      top = std::min(top, y), bottom = std::max(bottom, y + 1);
    }
  }
  // The bottom row becomes the box's origin, as y runs upwards in the layer: the single pixel in
  // the top left corner of the shot gives a box of 1 x 1 at (-128, 767).
  return {{kLeftEdge + static_cast<float>(left), kTopEdge - static_cast<float>(bottom)},
          {static_cast<float>(right - left), static_cast<float>(bottom - top)}};
}

// A thing that a step built is a blotch of at least six 16 x 16 cells of the pixels that it changed. Unless a
// row takes it away, more than 30 % of it must still show in the finished site, so that what later work
// covers in part still counts.
constexpr int kThingCells = 6;
// The share must be greater than this: a thing of which exactly 0.3 still shows counts as gone.
constexpr float kStillShown = 0.3f;

// One test for each world, its number from 1 as the parameter. A world is played in one test from
// its first step to its last, as each step is compared with the one before and with the finished
// site.
class Sites : public Continuity, public testing::WithParamInterface<int> {};

// Each step is watched; between one step and the next the site must look the same, and each thing that a step
// built must still show in the finished site.
TEST_P(Sites, NothingJumpsAndWhatIsBuiltStays) {
  const int number = GetParam();
  // Index 0 is the end of step 1, and so on. Whole screens are kept until the test ends, because
  // the finished site with which each is compared is known only after the last step.
  std::vector<sdl::Screenshot> ends;  // of each step
  // Index for index with `ends`: what step i + 1 changed between its own start and its end.
  std::vector<Mask> built;            // by each step
  // Steps count from 1 and run up to and including count().
  for (int step = 1; step <= world(number).count(); ++step) {
    const Place place{world(number).site, number, step, step};
    // Adds the place to the message of every failure until the end of this round, so that one
    // raised deep inside the play can be traced to its step.
    SCOPED_TRACE(testing::Message() << place);
    Shots shots;
    // Plays the step and reports its jumps and cargo by itself. These failures do not stop the
    // test, so the comparisons below still run.
    watch(place, &shots);
    const Mask& shimmer = shots.shimmer;
    // Taken between the start and the end of the same step, so a site that was set up otherwise
    // than the last step left it does not count as built. Without the shimmer, the froth of a
    // stream would be a thing that has to last.
    built.push_back(Camera::difference(shots.opened, shots.left).without(shimmer));
    // There is no earlier step before the first, so step 1 is not compared.
    if (!ends.empty()) {
      // The shimmer is that of the step which begins, as its animations may stand at another point
      // than when the last step ended. Blotches of fewer than six cells are passed over.
      const std::vector<Rect> changes =
          Camera::difference(ends.back(), shots.opened).without(shimmer).blotches();
      // Each blotch is judged by itself, so that one that is expected does not hide another
      // elsewhere on the screen.
      for (const Rect& change : changes) {
        if (!isExpected(number, step, change))
          ADD_FAILURE() << "from the end of step " << step - 1 << " to the start of step " << step << ", "
                        << describe(change) << " changes";
      }
      // Both pictures are kept for any change, also for an expected one, so that the rows of the
      // table can be looked over. They are whole screens, as the blotches may lie far apart.
      if (!changes.empty()) {
        keep(ends.back(), testing::PrintToString(place) + "_0_between_1");
        keep(shots.opened, testing::PrintToString(place) + "_0_between_2");
      }
    }
    // Moved last, for the masks above still need the shot. From here on `left` of this round is
    // empty.
    ends.push_back(std::move(shots.left));
  }

  // Where the last step leads to a finale, the site is finished at its end.
  if (number == kBridgeWorld) {
    // The finale is played as a place of its own, with the last step and the selector
    // kRiverFinale. What it changes is not added to `built`; it serves as the finished site.
    Shots shots;
    watch({world(number).site, number, world(number).count(), kRiverFinale}, &shots);
    // Makes `ends` one longer than `built`, which is what lets the loop below judge the last step
    // too.
    ends.push_back(std::move(shots.left));
  }
  // A reference into the vector, so nothing may be added to `ends` after this line.
  const sdl::Screenshot& finished = ends.back();
  keep(finished, "finished_" + std::to_string(number));
  // Numbers the things that are gone across all steps of the world, so that two of one step do not
  // share a file.
  int gone = 0;
  // Where there is no finale, the end of the last step is the finished site, and the first bound
  // leaves it out, as it would be compared with itself. With the finale there is one end more, and
  // the last step is judged as well; the second bound then keeps the index inside `built`.
  for (std::size_t step = 0; step + 1 < ends.size() && step < built.size(); ++step) {
    // Compares pixel by pixel at the same spot. A thing that stands whole but has been moved
    // therefore counts as changed, which is why kTakenAway has rows for a house that stands 65
    // further left in the end.
    const Mask changedSince = Camera::difference(ends[step], finished);
    // Each thing is followed with its own pixels and not with its box, so that one that is lost
    // cannot hide behind another that lies in the same box and still stands.
    for (const Blotch& thing : blotchesOf(built[step], kThingCells)) {
      // A thing of which a row takes away all but a sliver is judged no further.
      const Mask left = leftOf(thing.pixels, number, static_cast<int>(step) + 1);
      // 6 * 16 * 16 / 4 = 384 pixels, the least that a blotch of six cells has, with a quarter of
      // each cell set. What is left below that is smaller than the smallest thing judged. It also
      // keeps the division below from a count of 0.
      if (left.count() < kThingCells * 16 * 16 / 4) continue;
      // The share of the remaining pixels that look in the finished site as they did when the step
      // ended. With 1000 pixels left, of which 800 have changed since, it is 1 - 0.8 = 0.2, and
      // the thing is reported as gone with 20 % of it showing.
      const float stillShown =
          1 - static_cast<float>(left.countIn(changedSince)) / static_cast<float>(left.count());
      if (stillShown > kStillShown) continue;
      // Around what is left and not around the whole thing, so that the message points at the part
      // that no row excuses.
      const Rect where = boxAround(left);
      // Does not end the test: the rest of the things and steps are still judged, and one run
      // gives the whole list.
      ADD_FAILURE() << "what step " << step + 1 << " built at " << describe(where)
                    << " is gone from the finished site: " << std::lround(stillShown * 100)
                    << " % of it shows";
      // In layer units, as in keepHandOver, so that the picture shows what now stands around the
      // place.
      constexpr float kMargin = 80;
      const Rect around{where.origin - Vec2{kMargin, kMargin},
                        {where.size.width + 2 * kMargin, where.size.height + 2 * kMargin}};
      // The first number of the step is 0 and the selector is the step that built the thing, so
      // the names of these pictures differ from those of the play.
      const std::string name =
          testing::PrintToString(Place{world(number).site, number, 0, static_cast<int>(step) + 1}) +
          "_0_gone-" + std::to_string(++gone);
      // "_1" is the end of the step that built it and "_2" the finished site, both cut to the same
      // box.
      keep(Camera::crop(ends[step], around), name + "_1");
      keep(Camera::crop(finished, around), name + "_2");
    }
  }
}

// The sites by name: "House" for the first.
std::string siteName(const testing::TestParamInfo<int>& info) {
  // In the order of the worlds' numbers. Made on the first call and kept; the size kWorldCount
  // makes more names than worlds an error, while a name too few would leave a null pointer at the
  // end.
  static const std::array<const char*, kWorldCount> kNames{"House",  "Park",      "Bridge",
                                                           "School", "WaterPark", "Town"};
  // Numbers start at 1 and the array at 0. at() throws for a number outside the worlds instead of
  // reading past the names.
  return kNames.at(static_cast<std::size_t>(info.param - 1));
}

// The end of testing::Range is not included, hence the + 1: the numbers run from 1 to kWorldCount.
INSTANTIATE_TEST_SUITE_P(Each, Sites, testing::Range(1, kWorldCount + 1), siteName);

// The finale by itself, watched for jumps and cargo without any shots, so that it can be played
// without the steps that the test of the whole world goes through first.
TEST_F(Continuity, TheRiverFinale) {
  watch({ScreenId::View6, kBridgeWorld, world(kBridgeWorld).count(), kRiverFinale});
}

// Where a row lets the scene turn or mirror a piece because its picture is drawn to look the same, the
// picture holds it: shown as the scene shows it and as it stands, each alone at one spot, they look alike.
TEST_F(Continuity, TheTownsPiecesLookAsTheyStandWhenTheSceneTurnsThem) {
  // `step` says which scene to open so that both pictures are in it. `shown` is drawn with the
  // turn and the mirroring that the scene gives it, `standing` with neither. The brush is one
  // picture in both roles; the town's objects have a flying picture and a standing one.
  struct Case {
    int step;
    std::string shown, standing;
    float turn;
    bool mirrored;
  };
  const std::vector<Case> cases{
      {14, "V9_PaintBrush.png", "V9_PaintBrush.png", 0, true},
      {21, "V9_TObj1.png", "V9_Obj1.png", -30, false},
      {21, "V9_TObj2.png", "V9_Obj2.png", -30, false},
      {21, "V9_TObj3.png", "V9_Obj3.png", -30, false},
      {21, "V9_TObj4.png", "V9_Obj4.png", -30, false},
  };
  // The number of the world as the places count it, from 1, where the town is the last of six.
  constexpr int kTown = 6;
  // The layer is squeezed to 0.8 about x 512, and 0.8 * 512 + 102.4 = 512, so this x is where a
  // piece is placed and also where it shows.
  constexpr Vec2 kSpot{512, 500};
  // From (362, 350) to (662, 650), centred on the spot, so that a turned piece has room on all
  // sides and the rest of the screen is left out of the comparison.
  const Rect around{kSpot - Vec2{150, 150}, {300, 300}};
  for (const Case& each : cases) {
    // Opened anew for each case, so that sprites which the case before hid or moved are not
    // carried over.
    Place{ScreenId::View9, kTown, each.step, each.step}.open(*this);
    // Lets one frame pass before the sprites are gathered and hidden.
    step();
    std::vector<Sprite*> pieces = findAll<Sprite>();
    // Every sprite is hidden, so that none lies over the piece or beside it in the box. What is
    // drawn by other means stays, and is the same in both shots.
    for (Sprite* sprite : pieces) sprite->setVisible(false);
    // Places, turns and shows one sprite, takes the shot and hides it again. Position, turn and
    // mirroring are all set each time, because both shots of the brush use the same sprite and the
    // second must not keep the mirroring of the first.
    const auto shotOf = [&](const std::string& picture, float turn, bool mirrored) {
      // The picture has to be in the scene that was opened, hidden or not, as the sprite is used
      // at once. Of several sprites with that picture, the one that find gives is as good as
      // another, for all that matters is set below.
      Sprite* sprite = find<Sprite>(picture);
      sprite->setPosition(kSpot);
      sprite->setRotation(turn);
      sprite->setFlippedX(mirrored);
      sprite->setVisible(true);
      // A piece may wait in the scene faded out, and would then leave both shots empty and alike.
      // At full opacity there is something to compare.
      sprite->setOpacity(255);
      const sdl::Screenshot shot = camera.shoot(true);
      // Hidden again before the next shot, or the first piece would stand in the second picture
      // too, under or over the other.
      sprite->setVisible(false);
      return shot;
    };
    // Taken first, with the turn and mirroring of the case; the call after it uses a turn of 0 and
    // no mirroring.
    const sdl::Screenshot shown = shotOf(each.shown, each.turn, each.mirrored);
    const sdl::Screenshot standing = shotOf(each.standing, 0, false);
    // The overload with a box gives a share of the box's pixels, here without a reach, so that
    // each pixel is held against the one at the same spot. The box has 300 x 300 = 90000 pixels,
    // of which fewer than 1800 may differ. The share is of the box and not of the piece, so a
    // small piece has more room for difference than a large one.
    EXPECT_LT(Camera::difference(shown, standing, around), 0.02f) << each.shown << " as " << each.standing;
  }
}

}  // namespace
}  // namespace lf
