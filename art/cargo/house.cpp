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

// Rows from the bottom up, each of so many pieces and centred on `x`.
struct Stack {
  double x;
  Size piece;
  std::vector<int> rows;

  int count() const {
    int pieces = 0;
    for (int row : rows) pieces += row;
    return pieces;
  }

  Box place(int number) const {
    int below = count() - number, row = 0;
    while (below >= rows[row]) below -= rows[row++];
    return {x + (below - rows[row] / 2.0) * piece.w, kBed + row * piece.h, piece.w, piece.h};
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

void board(Canvas& c, Box box, int) { plank(c, box); }

void addFoundation(Loads& loads) {
  loads.add(kTipper, "Tree_%d", 3, [](Canvas& c, int n) {
    c.place([=](Canvas& c) { wildTree(c, n, {}, 1.3); }, {130 - 140 * n, kTipperLoad.y - 50}, 1, 14 * n - 12);
  });
  loads.add(kFlatbed, "Rod_%d", 6, [](Canvas& c, int n) {
    rod(c, {-110 + 26 * n, kBed - 10}, {30 + 26 * n, 490}, 11, kRust);
  });
  addStacks(loads, kFlatbed, "Wood_%d", board, {{-165, {320, 30}, {1, 1, 1, 1}}});
}

void addBuilding(Loads& loads) {
  addStacks(loads, kFlatbed, "House_Stone_%d", stone, {{-78, {61, 35}, {8, 7, 6, 5}}});
  addStacks(loads, kFlatbed, "House_Wood_%d", beam, {{-78, {162, 28}, {3, 3, 3, 2, 1}}});
  loads.add(kFlatbed, "House_Pipe", [](Canvas& c) {
    c.place(placed(drainpipe, {-548, -393}), {-66, 372}, 1.3, -82);
  });
  loads.add(kCrane, "Roof", roof);

  // Some sites load only the first eight.
  addStacks(loads, kFlatbed, "Brick_%d", [](Canvas& c, Box box, int) { brick(c, box); },
            {{112, {56, 29}, {2, 2, 2, 2}}, {-4, {56, 29}, {2, 2, 2, 2}}});
  loads.add(kFlatbed, "House_Strip_%d", 3, [](Canvas& c, int n) {
    c.place([](Canvas& c) { trimBoard(c, {-10, -20, 20, 185}); }, {-332 + 20 * n, kBed}, 1, 12 - 4 * n);
  });
  loads.add(kFlatbed, "WD_%d", 4, [](Canvas& c, int n) {
    const Opening which = std::array{Door, Landing, UpperLeft, UpperRight}[n - 1];
    const Size room = n == 1 ? Size{120, 180} : Size{160, 136 - 8 * n};
    stood([=](Canvas& c) { opening(c, which); }, -270 + 60 * n, room)(c);
  });
  addStacks(loads, kFlatbed, "House_Wood_Wall_%d", board, {{-78, {242, 24}, {2, 2, 2, 2, 2, 1}}});

  loads.add(kFlatbed, "Paint_1", [](Canvas& c) { paintTin(c, {-265, kBed - 6}, kWetPaint); });
  loads.add(kFlatbed, "Paint_2", placed(paintBrush, {84, 384}, 1.4, 20));
  loads.add(kFlatbed, "Paint_3", [](Canvas& c) { paintTin(c, {-160, kBed - 6}, kYellow); });
  loads.add(kFlatbed, "Paint_4", [](Canvas& c) { paintTin(c, {-55, kBed - 6}, kRed); });
}

void addGarden(Loads& loads) {
  // The school loads 4 to 14 but throws only 4 to 13, so those are stacks of their own and 14 is empty.
  addStacks(
      loads, kOrangeFlatbed, "Garden_Part_%d", paver,
      {{-302, {48, 24}, {1, 1, 1}}, {-254, {48, 24}, {1, 1, 1, 1, 1}}, {-206, {48, 24}, {1, 1, 1, 1, 1}}});
  loads.addEmpty(kOrangeFlatbed, "Garden_Part_14");
  addStacks(loads, kOrangeFlatbed, "Garden_Part_%d", paver, {{-158, {48, 24}, {1, 1, 1, 1, 1, 1}}}, 15);
  loads.add(kOrangeFlatbed, "Garden_Part_21", stood(sod, -82, {98, 90}));

  loads.add(kOrangeFlatbed, "Tree_Plant_1", stood([](Canvas& c) { topiary(c, {}); }, 100, {120, 180}));
  loads.add(kOrangeFlatbed, "Tree_Plant_2", [](Canvas& c) {
    for (int x : {-90, -5}) stood([](Canvas& c) { sunflowerPot(c, {}); }, x, {120, 180})(c);
  });
  loads.add(kOrangeFlatbed, "Tree_Plant_3", [](Canvas& c) {
    for (int n : {1, 2}) gardenTree(c, n, {-350 + 74 * n, kBed - 14}, 1.1);
  });

  loads.add(kOrangeFlatbed, "Umbrella", stood(nth(furniture, 4), -110, {230, 250}));
  loads.add(kOrangeFlatbed, "Chair_1", stood(nth(furniture, 1), -130, {130, 140}));
  loads.add(kOrangeFlatbed, "Chair_2", stood(nth(furniture, 2), -85, {130, 140}));
  loads.add(kOrangeFlatbed, "Table", stood(nth(furniture, 3), -108, {110, 100}));
  addStacks(loads, kOrangeFlatbed, "Swim_Pool_%d", poolTile, {{-258, {35, 33}, {4, 4, 4, 4}}});
  loads.add(kOrangeFlatbed, "Piller_%d", 3, [](Canvas& c, int n) { gatePost(c, {66 * n - 62, kBed}); });
  addStacks(loads, kOrangeFlatbed, "Back_Wall_%d", wallBlock, {{70, {50, 28}, {4, 4, 4, 4, 3}}});

  loads.add(kFlatbed, "Gate_%d", 12, [](Canvas& c, int n) {
    gateSlat(c, {-40 + 16 * n, kBed - 10, 22, 140 + n % 2 * 10});
  });
  loads.add(kFlatbed, "House_Pot_%d", 4, [](Canvas& c, int n) {
    constexpr Point kPlaces[]{{-75, 0}, {-190, 48}, {-265, 0}, {-160, 0}};
    const Point place = kPlaces[n - 1];
    c.place(stood(nth(housePot, n), place.x, {128, 130}), {0, place.y + 6});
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
