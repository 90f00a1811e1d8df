// The roof, with its clock and the school bell.
#include "kit/pack.h"
#include "props/buildings.h"
#include "sites/school/building.h"

namespace art::school {
namespace {

// The eaves lie at 542 - 4 = 538, a little below the top of the walls, so no gap can show between
// walls and roof.
constexpr double kMiddle = kSchoolCentre.x, kEaves = kFacade.top() - 4;
constexpr Color kTiles = 0x4f8fe0;

void bell(Canvas& c, Point top) {
  const auto scope = c.at(top);
  // The clapper is drawn before the bell, which hides its upper part; only what hangs below the
  // rim at -30 stays visible.
  c.solid(circle({0, -32}, 4.5), kOrange, 2);
  c.solid(Path({-17, -30}).bend({-10, -24}, {-14, 0}, {0, 0}).bend({14, 0}, {10, -24}, {17, -30}).close(),
          kYellow, 2.5);
  c.highlight({{-5, -8}, {-7, -20}}, 3);
}

void belfry(Canvas& c) {
  c.solid(rect(kMiddle - 35, 630, 70, 76), kCream, 3, darker(kCream, 0.4));
  c.fill(rect(kMiddle - 23, 650, 46, 50, 20), darker(kTiles, 0.45));
  bell(c, {kMiddle, 699});
  // The little roof starts at 704 and the tower ends at 706, so drawing it last covers the tower's
  // upper edge.
  c.shaded(polygon({{kMiddle - 50, 704}, {kMiddle + 50, 704}, {kMiddle, 742}}, 4), kRed, 3.5);
}

void gable(Canvas& c) {
  // The middle point is also the peak of the wall below. The ends lie 18 beyond the wall at 592,
  // and on that slope the line passes the wall's corners at about 600, which is their height.
  const Points verge{{kMiddle - 108, 592}, {kMiddle, 644}, {kMiddle + 108, 592}};
  c.solid(polygon({{kMiddle - 90, kEaves},
                   {kMiddle + 90, kEaves},
                   {kMiddle + 90, 600},
                   verge[1],
                   {kMiddle - 90, 600}}),
          kCream, 3, darker(kCream, 0.4));
  c.tube(verge, kRed, 13);
  clockFace(c, {kMiddle, 588}, 1, kRed);
}

void dormer(Canvas& c, double x) {
  c.solid(rect(x - 25, 556, 50, 30) + circle({x, 586}, 25), kCream, 3, darker(kTiles, 0.35));
  roundWindow(c, {x, 584}, 16, kWhite);
}

const Recipe recipe{"school", [](Pack& pack) { pack.cut("SV_SchoolRoof.png", kSchoolCentre, roof); }};

}  // namespace

void roof(Canvas& c) {
  // The slope spans 94 to 894, 24 wider than the walls on both sides, and rises from 538 to 630.
  const Box slope{kFacade.x - 24, kEaves, kFacade.w + 48, 92};
  tiledRoof(c, hippedRoof(slope, 66), kTiles);
  c.solid(rect(slope.x + 58, slope.top() - 5, slope.w - 116, 11, 5), lighter(kTiles, 0.25), 3,
          outlineOf(kTiles));
  for (int side : {-1, 1}) dormer(c, kMiddle + 236 * side);
  // The belfry goes before the gable, because its foot at 630 lies below the gable's peak at 644
  // and has to vanish behind it.
  belfry(c);
  gable(c);
  // This board comes last to cover the lower edges of tiles and gable.
  c.solid(rect(slope.x - 6, kEaves - 8, slope.w + 12, 15, 7), kWhite, 3, kSteel);
}

}  // namespace art::school
