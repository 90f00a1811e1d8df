// What the trucks bring to the house. A load is taken from its first piece on, so that one lies on top.
#include <array>

#include "props/materials.h"
#include "props/plot_trees.h"
#include "props/tools.h"
#include "props/turf.h"
#include "sites/house/building.h"
#include "sites/house/garden.h"
#include "sites/house/pieces.h"
#include "vehicles/cargo.h"

namespace art::house {
namespace {

constexpr double kBed = kFlatbedLoad.y + 8;
// The top of the bed's side, with its outline: a load that lies on this shows whole above it.
constexpr double kAboveSide = kFlatbedLoad.y + 18;

struct Extent {
  double w, h;
};

// On a truck shown at 0.7, a piece as large as its picture.
constexpr Extent life(double w, double h) { return {w * kLifeSize, h * kLifeSize}; }
Box boxAt(Point centre, Extent size) { return around(centre, size.w, size.h); }

// Rows from the bottom up, each of so many pieces and centred on `x`, from `floor` up; pieces of a heap
// overlap, a piece and the next `dx` apart, a row and the next `dy` (a whole piece where zero).
struct Stack {
  double x;
  Extent piece;
  std::vector<int> rows;
  double dx = 0, dy = 0;
  double floor = kBed;

  int count() const {
    int pieces = 0;
    for (int row : rows) pieces += row;
    return pieces;
  }

  Box place(int number) const {
    int below = count() - number, row = 0;
    while (below >= rows[row]) below -= rows[row++];
    const double across = dx > 0 ? dx : piece.w, up = dy > 0 ? dy : piece.h;
    return {x - piece.w / 2.0 + (below - (rows[row] - 1) / 2.0) * across, floor + row * up, piece.w, piece.h};
  }
};

// Adds the slots of a family from its last piece to its first, so that each piece is drawn over those thrown
// after it: the piece that leaves is never partly covered by the rest of the load.
void addTopFirst(Loads& loads, int vehicle, const std::string& pattern, int first, int last,
                 const std::function<void(Canvas&, int)>& drawing) {
  for (int n = last; n >= first; --n)
    loads.add(vehicle, numbered(pattern, n), [=](Canvas& c) { drawing(c, n); });
}

// Numbers the pieces on from one stack to the next, from the given number.
void addStacks(Loads& loads, int vehicle, const char* pattern, const Loads::Piece& piece,
               const std::vector<Stack>& stacks, int first = 1, Loads::Lies lies = Loads::Lies::InTheBed) {
  std::vector<std::pair<int, Drawing>> pieces;
  int number = first - 1;
  for (const Stack& stack : stacks) {
    for (int n = 1; n <= stack.count(); ++n)
      pieces.emplace_back(++number, [=, box = stack.place(n)](Canvas& c) { piece(c, box, n); });
  }
  for (auto at = pieces.rbegin(); at != pieces.rend(); ++at)
    loads.add(vehicle, numbered(pattern, at->first), at->second, lies);
}

// Where the truck stands while a step unloads it, at 0.7 of its size.
constexpr Point kStep12{366, 364}, kStep14{294, 22}, kStep18{294, 22}, kStep19{374, 2}, kStep20{374, 2};

// A picture, drawn about the point at which the game centres it, as its flying piece stands at `start`,
// turned as the game turns it there (clockwise): seen from the truck, so that the load and the piece that
// leaves it agree. Such a load lies in front of the bed's side, as the piece flies.
Drawing asThrown(const Drawing& picture, Point truck, Point start, double turn = 0) {
  const Point origin = (start - truck) * kLifeSize;
  return [=](Canvas& c) { c.place(picture, origin, kLifeSize, -turn); };
}

void addFoundation(Loads& loads) {
  // Each tree stands where the loader lets it go, upright and as large as it is held.
  loads.add(kTipper, "Tree_%d", 3, [](Canvas& c, int n) {
    constexpr Point kDropped[]{{-10, 26}, {-149, 26}, {-274, 39}};
    const Point at = kDropped[n - 1];
    c.place([=](Canvas& c) { wildTree(c, n, {}, 1.344); }, {at.x, kTipperLoad.y - 50 + at.y});
  });
  // The rods and the boards lie as the bridge throws them: life size, unturned, each about where its piece
  // leaves (the rods as they are laid, the boards all as the first). The rods that run from front to back
  // stand a little apart, reaching down over the bed's side as far as they do when they fly. The rest are
  // longer than the bed: they rest on its rim and over the cab. The first to go lies on top.
  constexpr double kAcross = -63;
  const auto laid = [](void (*piece)(Canvas&, int), int number, Point at) {
    return placed(nth(piece, number), at, kLifeSize);
  };
  for (const auto& [n, at] : {std::pair{6, Point{kAcross, 367}},
                              {5, {kAcross + 14, 360}},
                              {4, {kAcross, 360}},
                              {3, {kAcross - 14, 360}},
                              {2, {kAcross, 362}},
                              {1, {kAcross, 376}}})
    loads.addOutside(kFlatbed, numbered("Rod_%d", n), laid(formworkRod, n, at));
  for (int n = 4; n >= 1; --n)
    loads.addOutside(kFlatbed, numbered("Wood_%d", n), laid(formworkBoard, 1, {kAcross, 375 - 4.0 * n}));
}

void addBuilding(Loads& loads) {
  // The house and the water park throw the stones from anywhere along nearly the same stretch of the bed,
  // -320 to 121 and -300 to 119: they lie heaped about its middle, each as large as it flies and over the
  // side, as the stones are drawn over the truck; the first to go is drawn last, on top.
  const Stack stones{-95, {69, 40}, {7, 6, 5, 4, 4}, 26, 10};
  for (int n = stones.count(); n >= 1; --n)
    loads.addOutside(kFlatbed, numbered("House_Stone_%d", n),
                     [box = stones.place(n)](Canvas& c) { stone(c, box, 1); });
  // A neat pile where the pieces are thrown from. The house and the town throw each beam whole from above the
  // rim of the bed's side, at (-79, 389) on the truck, and the school from in front of the side, at (-30,
  // 299): so the pile rides in front of the side, and its lowest beams, which go last, are not half hidden in
  // the bed.
  addStacks(loads, kFlatbed, "House_Wood_%d", beam,
            {{-79, life(130, 21), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 5}}, 1,
            Loads::Lies::OverTheVehicle);
  // Leaning across the side of the bed, turned as it starts its jump.
  loads.addOutside(kFlatbed, "House_Pipe",
                   asThrown(placed(drainpipe, {-543, -393}), kStep12, {322, 576}, -110));
  loads.add(kCrane, "Roof", roof);

  // Some sites load only the first eight, thrown from about where the school throws its sixteen.
  // One heap between where the bricks start: the house's at (74, 341) on the truck, the school's at (56, 349)
  // and the town's at (80, 353). The first thrown lies on top. The heap rides in front of the bed's side, as
  // the bricks fly: the lowest lie below its rim.
  for (int n = 16; n >= 1; --n) {
    loads.addOutside(kFlatbed, numbered("Brick_%d", n), [n](Canvas& c) {
      const Point centre{65 + (n % 3 - 1) * 10.0, 369 - 3.0 * n};
      brick(c, boxAt(centre, life(48, 24)));
    });
  }
  // The door and the windows lean together, and the strips, which leave first, stand over them at the tail of
  // the bed: each where its piece is thrown from, in front of the bed's side as they fly. The third and the
  // fifth pieces fly from there too, with nothing leaving the truck.
  constexpr Opening kFittings[]{Door, Landing, UpperLeft, UpperRight};
  for (int n = 4; n >= 1; --n)
    loads.addOutside(kFlatbed, numbered("WD_%d", n),
                     asThrown(flyingOpening(kFittings[n - 1]), kStep14, {141, 291}));
  const Drawing strip = [](Canvas& c) { trimBoard(c, around({}, 15, 130)); };
  for (int n = 3; n >= 1; --n)
    loads.addOutside(kFlatbed, numbered("House_Strip_%d", n), asThrown(strip, kStep14, {67, 272}));
  // On a thick bottom board, so that the pile starts as high as the boards are thrown from.
  const auto wallBoard = [](Canvas& c, Box box, int n) {
    plank(c, {box.x, box.y, box.w, n < 11 ? life(170, 20).h : box.h});
  };
  addStacks(loads, kFlatbed, "House_Wood_Wall_%d", wallBoard,
            {{-119, {242, 36}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 6}});

  loads.add(kFlatbed, "Paint_1", [](Canvas& c) { paintTin(c, {-265, kBed - 6}, kWetPaint); });
  // The brush stands behind the whole truck, as the scene draws the brush, where it comes back to (357, 266)
  // after its last stroke, and is hidden. It is alike both ways round, as it leaves the truck mirrored and
  // comes back the right way round. The school's brush leaves the same slot, from (353, 289): the brush
  // stands between the two, 2 from each.
  constexpr Point kBrushTruck{294, 22}, kBrushOnTruck{355, 266};
  loads.addBehind(kFlatbed, "Paint_2",
                  placed(brushPicture, (kBrushOnTruck - kBrushTruck) * (1 / 0.7), kLifeSize));
  loads.add(kFlatbed, "Paint_3", [](Canvas& c) { paintTin(c, {-160, kBed - 6}, kYellow); });
  loads.add(kFlatbed, "Paint_4", [](Canvas& c) { paintTin(c, {-55, kBed - 6}, kRed); });
}

void addGarden(Loads& loads) {
  // All twenty are thrown from (-240, 384) on the truck. The school loads 4 to 14 but throws only 4 to 13,
  // from
  // (-237, 409) and (-221, 423): those lie in a heap between the three points, 14 is empty, and the house's
  // own lie about its point, the first three on top of the heap and the last six under it.
  const auto heaped = [](Point first, double up) {
    return [=](Canvas& c, int n) {
      const Point centre{first.x + (n % 3 - 1) * 8.0, first.y + up * n};
      paver(c, boxAt(centre, life(44, 22)), n);
    };
  };
  addTopFirst(loads, kOrangeFlatbed, "Garden_Part_%d", 15, 20, heaped({-240, 490}, -7.2));
  loads.addEmpty(kOrangeFlatbed, "Garden_Part_14");
  addTopFirst(loads, kOrangeFlatbed, "Garden_Part_%d", 4, 13, heaped({-233, 435.8}, -3.6));
  addTopFirst(loads, kOrangeFlatbed, "Garden_Part_%d", 1, 3, heaped({-240, 396}, -4));
  // Between where the house's sod starts, (-107, 384) on the truck, and the school's, (-57, 403).
  loads.add(kOrangeFlatbed, "Garden_Part_21", placed(stood(sod, -82, {125, 125}), {0, 10}));

  // Each plant stands where it is thrown from: the sapling, and the sunflower in front of the topiary. The
  // first sapling and the first sunflower fly from the same places with nothing leaving the truck, so each
  // slot shows one.
  loads.addOutside(kOrangeFlatbed, "Tree_Plant_1", asThrown(thrownPlant(3), kStep18, {247, 288}));
  loads.addOutside(kOrangeFlatbed, "Tree_Plant_2", asThrown(thrownPlant(2), kStep18, {247, 288}));
  loads.addOutside(kOrangeFlatbed, "Tree_Plant_3", asThrown(thrownPlant(1), kStep18, {141, 319}));

  // All four are thrown from one point, a chair first, so they lean there on each other.
  for (const auto& [number, slot] : {std::pair{4, "Umbrella"}, {3, "Table"}, {2, "Chair_2"}, {1, "Chair_1"}})
    loads.addOutside(kOrangeFlatbed, slot, asThrown(nth(furniture, number), kStep19, {296, 251}));
  // The pool's tiles are thrown from (-271, 384) on the truck, above the bed's side: they lie heaped about
  // that point, the lowest on the side's top, so that each shows whole as it leaves.
  addStacks(loads, kOrangeFlatbed, "Swim_Pool_%d", poolTile,
            {{-271, life(34, 30), {3, 4, 5, 4}, 16, 10, kAboveSide}});
  // The front wall's last three blocks, thrown after the rest from (80, 381) on the truck, lie under them, on
  // the bed's side as they do.
  addStacks(loads, kOrangeFlatbed, "Piller_%d", wallBlock, {{80, life(46, 27), {3}, 12, 0, kAboveSide}});
  // One heap serves the back wall, whose blocks are thrown from (57, 356) on the truck, and the front wall,
  // whose first nineteen are thrown from (80, 381): it leans from the one point up towards the other, so
  // that no block lies more than 30 from either where it is thrown. Both points lie above the bed's side, and
  // so does the heap: each block shows whole as it leaves.
  addTopFirst(loads, kOrangeFlatbed, "Back_Wall_%d", 1, 19, [](Canvas& c, int n) {
    constexpr int kRows[]{4, 4, 4, 4, 3};  // from the bottom up
    int below = 19 - n, row = 0;
    while (below >= kRows[row]) below -= kRows[row++];
    const Extent block = life(46, 27);
    const Point centre{80 - 6.0 * row + (below - (kRows[row] - 1) / 2.0) * 8,
                       kAboveSide + block.h / 2 + 6.0 * row};
    wallBlock(c, boxAt(centre, block), n);
  });

  addTopFirst(loads, kFlatbed, "Gate_%d", 1, 12, [](Canvas& c, int n) {
    const Extent slat = life(17, 100);
    gateSlat(c, {40 + 5 * (n - 6.5) - slat.w / 2, kBed, slat.w, slat.h});
  });
  // The pots lie on their sides where they are thrown from, the first on top: each turns upright as it flies.
  for (int n = 4; n >= 1; --n) {
    loads.addOutside(kFlatbed, numbered("House_Pot_%d", n),
                     asThrown(nth(thrownHousePot, n), kStep20, {262, 265}));
  }
}

void addLoads(Loads& loads) {
  addFoundation(loads);
  addBuilding(loads);
  addGarden(loads);
}

const Cargo cargo{1, addLoads};

}  // namespace
}  // namespace art::house
