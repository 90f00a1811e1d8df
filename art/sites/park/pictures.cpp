// Where everything stands, and the pictures that are cut from it.
#include <stdexcept>

#include "kit/pack.h"
#include "props/plants.h"
#include "props/turf.h"
#include "sites/park/park.h"

namespace art::park {
namespace {

constexpr Point kPath{655, 203}, kPit{857, 134};

// A thing on its foot, with a shadow that reaches so far to each side.
Drawing at(Point foot, const Drawing& thing, double shadow = 0) {
  return [=](Canvas& c) {
    if (shadow > 0) c.shadow(foot + Point{0, 2}, shadow, 5 + shadow * 0.05);
    c.place(thing, foot);
  };
}

Drawing lampAt(double x) { return at({x, 436}, parkLamp, 22); }

// The game draws the bench twice over, so its shadow is half as dark.
void benchShadow(Canvas& c) {
  c.faded(0.5, [](Canvas& c) { c.shadow({468, 430}, 88, 9); });
}

// The game sets the other tree 1084 to the left and 7 lower, mirrored. Each stands 8 outside the middle of
// its picture, so that the two trees that fly to them leave the truck 128 apart, as their pictures stand
// 112 apart there; small enough to show whole at the edges of the screen, with their trunks clear of the
// outer lamps. They stand in the flower bed at the foot of the back wall, as high up the lawn as they can, so
// that on the truck, where the same pictures start 157 and 162 lower, their trunks reach as little below
// the bed.
const Drawing kTree = at({1064, 454}, placed(cherryTree, {}, 0.7), 40);
const Drawing kFirstLamp = lampAt(0);
const Drawing kRoses = at({-76, 392}, roseTub, 42);
const Drawing kBench = layered({benchShadow, at({468, 428}, parkBench)});
const Drawing kWheel = at({242, 378}, bigWheel, 124), kFrame = at({768, 384}, climbingFrame, 186);
const Drawing kSeesaw = at({186, 166}, seesaw, 140), kBall = at({572, 326}, beachBall, 28);

// The old trees turn about the point 0.6 across and 0.1 up in their picture, just above the foot. They are
// the dead trees of the school's plot, which the waste truck carries in the same two slots.
constexpr Size kOldTreePicture{240, 330};
constexpr Point kOldTreePivot{0.6 * kOldTreePicture.w, 0.1 * kOldTreePicture.h};
const Drawing kOldTree = placed(bareTree, {0, 141});

// What step 1 leaves for step 2 to load: where the game places each picture, and its parts there.
struct Debris {
  const char* name;
  Point place;
  std::vector<Drawing> parts;
};

std::vector<Debris> debris() {
  const auto standing = [](Point foot, const std::vector<Drawing>& parts) {
    std::vector<Drawing> placedParts;
    placedParts.reserve(parts.size());
    for (const Drawing& part : parts) placedParts.push_back(placed(part, foot));
    return placedParts;
  };
  return {
      {"PV_ORallingBreak.png", {501, 470}, standing({501, 442}, oldRailingRuin())},
      {"PV_OHouseBreak.png", {641, 381}, standing({600, 312}, oldHouseRuin())},
      {"PV_OWallBreak.png", {181, 109}, standing({181, 76}, oldWallRuin())},
      {"PV_BreakTree.png", {778, 396}, {at({946, 346}, fallenLog)}},
      {"PV_OSeasow.png", {837, 159}, {at({837, 34}, oldSeesaw, 130)}},
  };
}

void addOldPark(Pack& pack) {
  pack.cut("PV_ORalling.png", {503, 502}, at({503, 456}, oldRailing));
  pack.cut("PV_OHouse.png", {582, 502}, at({572, 326}, oldHouse));
  pack.cut("PV_OWall.png", {191, 174}, at({181, 84}, oldWall));
  for (const Debris& piece : debris()) pack.cut(piece.name, piece.place, layered(piece.parts));
  pack.picture("PV_Tree33.png", kOldTreePicture, at(kOldTreePivot, kOldTree));
}

void addGrounds(Pack& pack) {
  pack.screen("PV_BG.png", meadow);
  pack.cut("PV_BGUp.png", {577, 282}, bareEarth);
  for (int n = 1; n <= 3; ++n) {
    pack.cut(numbered("PV_RoadDrillA%d.png", n), kPath, nth(pathBed, n));
    pack.cut(numbered("PV_Send%d.png", n), kPath, nth(pathSand, n));
  }
  pack.cut("PV_Stone1.png", kPath, pavedPath);
  pack.cut("PV_BackWall.png", {508, 492}, backWall);
}

void addPlayground(Pack& pack) {
  pack.cut("PV_PlaySend.png", {873, 124}, pitSand);
  pack.cut("PV_PlayWall.png", kPit, pitWall);
  pack.cut("PV_PlayWallU.png", kPit, pitTop);
}

// What the trucks bring, as the pictures of the pieces that fly off them and of what stands where they land.
struct Cut {
  const char* name;
  Point place;
  Drawing drawing;
};

std::vector<Cut> deliveries() {
  return {
      {"PV_Bench.png", {468, 492}, kBench},
      {"PV_RoadLight.png", {0, 563}, kFirstLamp},
      {"PV_TreeN.png", {1056, 604}, kTree},
      {"PV_Plant.png", {-79, 447}, kRoses},
      {"PV_Ride.png", {242, 513}, kWheel},
      {"PV_Ride2.png", {768, 510}, kFrame},
      {"PV_SeaSow.png", {186, 224}, kSeesaw},
      {"PV_Ball.png", {611, 370}, kBall},
      {"PV_RoadBrick.png", {}, nth(pavingStone, 1)},
      {"PV_WallBrick.png", {}, wallBrick},
      {"Plarean_Brick_1.png", {}, pitBrick},
      {"PV_TruckGrass.png", {}, turfRoll},
      // The trees fly as they stand; the game does not mirror the first in flight, so its picture is.
      {"Tree_Plant_3.png", {1056, 604}, mirrored(kTree, 1056)},
      {"Tree_Plant_4.png", {1056, 604}, kTree},
      {"Tree_Plant_5.png", {-79, 447}, kRoses},
  };
}

void addDeliveries(Pack& pack) {
  for (const Cut& cut : deliveries()) pack.cut(cut.name, cut.place, cut.drawing);
}

void addPictures(Pack& pack) {
  addOldPark(pack);
  addGrounds(pack);
  addPlayground(pack);
  addDeliveries(pack);
}

const Recipe recipe{"park", addPictures};

}  // namespace

Drawing deliveredPicture(const std::string& name) {
  for (const Cut& cut : deliveries()) {
    if (cut.name == name) return placed(cut.drawing, -cut.place);
  }
  throw std::invalid_argument("nothing is delivered as " + name);
}

std::vector<Drawing> debrisPicture(const std::string& name) {
  for (const Debris& piece : debris()) {
    if (piece.name != name) continue;
    std::vector<Drawing> parts;
    for (const Drawing& part : piece.parts) parts.push_back(placed(part, -piece.place));
    return parts;
  }
  throw std::invalid_argument("no debris called " + name);
}

void finishedPark(Canvas& c) {
  meadow(c);
  backWall(c);
  kBench(c);
  for (int x : {-61, 91, 890, 1042}) lampAt(x)(c);
  mirrored(placed(kTree, {0, -7}), 514)(c);
  for (const Drawing& plant : {kTree, kRoses}) plant(c);
  pathBed(c, 3);
  for (auto* layer : {pavedPath, pitSand, pitWall, pitTop}) layer(c);
  for (const Drawing& plaything : {kWheel, kSeesaw, kFrame, kBall}) plaything(c);
}

}  // namespace art::park
