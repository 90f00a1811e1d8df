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

// Rows from the bottom up, each of so many pieces and centred on `x`; pieces of a heap overlap, a piece
// and the next `dx` apart, a row and the next `dy` (a whole piece where zero).
struct Stack {
  double x;
  Size piece;
  std::vector<int> rows;
  double dx = 0, dy = 0;

  int count() const {
    int pieces = 0;
    for (int row : rows) pieces += row;
    return pieces;
  }

  Box place(int number) const {
    int below = count() - number, row = 0;
    while (below >= rows[row]) below -= rows[row++];
    const double across = dx > 0 ? dx : piece.w, up = dy > 0 ? dy : piece.h;
    return {x - piece.w / 2.0 + (below - (rows[row] - 1) / 2.0) * across, kBed + row * up, piece.w, piece.h};
  }
};

// Numbers the pieces on from one stack to the next, from the given number.
void addStacks(Loads& loads, int vehicle, const char* pattern, const Loads::Piece& piece,
               const std::vector<Stack>& stacks, int first = 1) {
  int number = first - 1;
  for (const Stack& stack : stacks) {
    for (int n = 1; n <= stack.count(); ++n)
      loads.add(vehicle, numbered(pattern, ++number),
                [=, box = stack.place(n)](Canvas& c) { piece(c, box, n); });
  }
}

void addFoundation(Loads& loads) {
  // Each tree lies where the loader lets it go.
  loads.add(kTipper, "Tree_%d", 3, [](Canvas& c, int n) {
    constexpr Point kDropped[]{{-10, 0}, {-110, 37}, {-205, 63}};
    const Point at = kDropped[n - 1];
    c.place([=](Canvas& c) { wildTree(c, n, {}, 1.3); }, {at.x, kTipperLoad.y - 50 + at.y}, 1, 14 * n - 12);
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
  // A neat pile where the pieces are thrown from.
  addStacks(loads, kFlatbed, "House_Wood_%d", beam,
            {{-79, {162, 34}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 5}});
  loads.add(kFlatbed, "House_Pipe", [](Canvas& c) {
    c.place(placed(drainpipe, {-548, -393}), {-63, 335}, 1.3, -82);
  });
  loads.add(kCrane, "Roof", roof);

  // Some sites load only the first eight, thrown from about where the school throws its sixteen.
  // One heap between where the bricks start: the house's at (74, 341) on the truck, the school's at (56, 349)
  // and the town's at (80, 353). The first thrown lies on top.
  loads.add(kFlatbed, "Brick_%d", 16, [](Canvas& c, int n) {
    const Point centre{65 + (n % 3 - 1) * 10.0, 369 - 3.0 * n};
    brick(c, {centre.x - 38, centre.y - 21, 77, 43});
  });
  loads.add(kFlatbed, "House_Strip_%d", 3, [](Canvas& c, int n) {
    c.place([](Canvas& c) { trimBoard(c, {-10, -48, 20, 185}); }, {-326 + 6 * n, kBed}, 1, 2 - n);
  });
  // The door and the windows lean together where they are thrown from.
  loads.add(kFlatbed, "WD_%d", 4, [](Canvas& c, int n) {
    const Opening which = std::array{Door, Landing, UpperLeft, UpperRight}[n - 1];
    constexpr Size kRooms[]{{120, 180}, {120, 180}, {230, 140}, {300, 135}};
    constexpr Point kPlaces[]{{-210, 0}, {-225, -10}, {-173, 0}, {-220, 0}};
    const Point place = kPlaces[n - 1];
    c.place(stood([=](Canvas& c) { opening(c, which); }, place.x, kRooms[n - 1]), {0, place.y});
  });
  // On a thick bottom board, so that the pile starts as high as the boards are thrown from.
  const auto wallBoard = [](Canvas& c, Box box, int n) {
    plank(c, {box.x, box.y, box.w, n < 11 ? 30 : box.h});
  };
  addStacks(loads, kFlatbed, "House_Wood_Wall_%d", wallBoard,
            {{-119, {242, 36}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 6}});

  loads.add(kFlatbed, "Paint_1", [](Canvas& c) { paintTin(c, {-265, kBed - 6}, kWetPaint); });
  loads.add(kFlatbed, "Paint_2", placed(paintBrush, {84, 384}, 1.4, 20));
  loads.add(kFlatbed, "Paint_3", [](Canvas& c) { paintTin(c, {-160, kBed - 6}, kYellow); });
  loads.add(kFlatbed, "Paint_4", [](Canvas& c) { paintTin(c, {-55, kBed - 6}, kRed); });
}

void addGarden(Loads& loads) {
  // The school loads 4 to 14 but throws only 4 to 13, so those are stacks of their own and 14 is empty.
  addStacks(loads, kOrangeFlatbed, "Garden_Part_%d", paver, {{-302, {48, 24}, {1, 1, 1}}});
  // 4 to 13 in one heap between where the pavers start: the house's at (-240, 384) on the truck, the school's
  // at
  // (-237, 409) and (-221, 423).
  for (int n = 4; n <= 13; ++n) {
    loads.add(kOrangeFlatbed, numbered("Garden_Part_%d", n), [n](Canvas& c) {
      const Point centre{-233 + (n % 3 - 1) * 8.0, 425 - 3.6 * (n - 3)};
      paver(c, {centre.x - 24, centre.y - 12, 48, 24}, n);
    });
  }
  loads.addEmpty(kOrangeFlatbed, "Garden_Part_14");
  addStacks(loads, kOrangeFlatbed, "Garden_Part_%d", paver, {{-158, {48, 24}, {1, 1, 1, 1, 1, 1}}}, 15);
  // Between where the house's sod starts, (-107, 384) on the truck, and the school's, (-57, 403).
  loads.add(kOrangeFlatbed, "Garden_Part_21", placed(stood(sod, -82, {125, 125}), {0, 10}));

  // The pots stand together where they are thrown from, the topiary between the sunflowers.
  loads.add(kOrangeFlatbed, "Tree_Plant_1", stood([](Canvas& c) { topiary(c, {}); }, -70, {110, 165}));
  loads.add(kOrangeFlatbed, "Tree_Plant_2", [](Canvas& c) {
    for (int x : {-135, -5}) stood([](Canvas& c) { sunflowerPot(c, {}); }, x, {120, 180})(c);
  });
  loads.add(kOrangeFlatbed, "Tree_Plant_3", [](Canvas& c) {
    for (int n : {1, 2}) gardenTree(c, n, {-350 + 74 * n, kBed - 14}, 0.9);
  });

  loads.add(kOrangeFlatbed, "Umbrella", stood(nth(furniture, 4), -110, {230, 250}));
  loads.add(kOrangeFlatbed, "Chair_1", stood(nth(furniture, 1), -130, {130, 140}));
  loads.add(kOrangeFlatbed, "Chair_2", stood(nth(furniture, 2), -116, {130, 140}));
  loads.add(kOrangeFlatbed, "Table", stood(nth(furniture, 3), -108, {160, 150}));
  addStacks(loads, kOrangeFlatbed, "Swim_Pool_%d", poolTile, {{-271, {35, 40}, {3, 4, 5, 4}, 16, 10}});
  // The back wall's blocks and, in front of them, the last three of the front wall's: one heap serves both
  // walls, thrown from the truck's two stops.
  addStacks(loads, kOrangeFlatbed, "Back_Wall_%d", wallBlock, {{68, {50, 28}, {4, 4, 4, 4, 3}, 16, 10}});
  addStacks(loads, kOrangeFlatbed, "Piller_%d", wallBlock, {{80, {50, 28}, {3}, 12, 0}});

  loads.add(kFlatbed, "Gate_%d", 12, [](Canvas& c, int n) {
    gateSlat(c, {40 + 5 * (n - 6.5), kBed, 22, 140 + n % 2 * 10});
  });
  // The pots as large as they are thrown, in a group where they are thrown from.
  loads.add(kFlatbed, "House_Pot_%d", 4, [](Canvas& c, int n) {
    constexpr Point kPlaces[]{{-104, 0}, {-195, 0}, {-185, 25}, {-160, 0}};
    const Point place = kPlaces[n - 1];
    c.place(stood(nth(housePot, n), place.x), {0, place.y});
  });
}

void addLoads(Loads& loads) {
  addFoundation(loads);
  addBuilding(loads);
  addGarden(loads);
}

const Cargo cargo{1, addLoads};

}  // namespace
}  // namespace art::house
