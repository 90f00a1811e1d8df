// The tipper that waits on the title screen, and now and then hops, toots and tosses its sand.
#include "vehicles/lorry.h"

namespace art {
namespace {

constexpr double kWheelRadius = 58;
// Each axle is as high as the wheel's radius, so the tyres touch the ground at y = 0. The first is
// the front one, which the mudguard relies on.
constexpr Point kAxles[] = {{282, kWheelRadius}, {12, kWheelRadius}, {-116, kWheelRadius}};
constexpr Point kHinge{-165, 150}, kHorn{300, 392};

void drawSand(Canvas& c) {
  // The lower corners, at y = 270 and 266, are hidden by the bed. Tossed up by 26 they reach 296
  // and 292, still below the top of the rim at 278 + 24 = 302, so no gap shows under the sand.
  const Points outline{{-175, 270}, {-120, 338}, {-62, 372}, {-6, 352},
                       {52, 366},   {112, 322},  {140, 266}, {0, 230}};
  c.solid(blob(outline), kEarth);
  for (Point stone : Points{{-104, 322}, {-58, 346}, {-14, 318}, {48, 340}, {86, 314}})
    c.fill(ellipse(stone, 8, 5), lighter(kEarth));
}

void drawBed(Canvas& c) {
  c.shaded(polygon({{-168, 146}, {140, 146}, {152, 290}, {-198, 290}}, 10), kOrange, 4.5);
  for (int x : {-128, 92}) c.line({x, 182}, {x, 252}, darker(kOrange), 14);
  c.solid(star({-18, 214}, 52, 27, 5, 6), kYellow);
  c.solid(rect(-205, 278, 364, 24, 11), lighter(kOrange, 0.22), 4, outlineOf(kOrange));
  c.highlight({{-184, 292}, {-90, 292}});
}

void drawHorn(Canvas& c) {
  // The horn is drawn relative to kHorn. The sound waves use the same point as the centre of their
  // arcs and move with it if it is changed.
  auto scope = c.at(kHorn);
  c.solid(rect(-30, -26, 12, 24, 3), kSteel, 3);
  c.solid(Path({-48, -5}).bend({-5, -5}, {14, -17}).to({14, 17}).bend({-5, 5}, {-48, 5}).close(), kYellow, 3);
}

void drawToot(Canvas& c) {
  for (int radius : {34, 54, 74}) c.line(arc(kHorn, radius, -18, 36), kWhite, 7);
}

void addParts(Model& m) {
  addShadow(m, -215, 410, 0);
  m.bone("bed", kHinge);
  // The sand hangs on the bed's bone, so it tilts with the bed and its own toss is added to that.
  // The bed's bone must be made first.
  m.bone("sand", {0, 260}, "bed");
  m.part(kNoPiece, "Ram", "body", [](Canvas& c) { drawRam(c, {70, 125}, {60, 235}, 26); });
  m.part(kNoPiece, "Chassis", "body", [](Canvas& c) { drawChassis(c, {-185, 98, 480, 48}); });
  // The sand is added before the bed so that the bed's side covers its lower half.
  m.part(kNoPiece, "Sand", "sand", drawSand);
  m.part(kNoPiece, "Bed", "bed", drawBed);
  m.part(kNoPiece, "Horn", "body", drawHorn);
  addCab(m, kNoPiece,
         {.box = {172, 82, 222, 288}, .style = Cab::Snub, .paint = kBlue, .trim = kYellow, .faceSize = 1.1});
  // The same axle is given as both ends, so the mudguard spans the front wheel alone.
  m.part(kNoPiece, "Mudguard", "body",
         [](Canvas& c) { drawMudguard(c, kAxles[0], kAxles[0], kWheelRadius, kYellow); });
  // Counted up before use, so the wheels get the numbers 1 to 3 in the order of kAxles.
  int tyre = 0;
  for (Point axle : kAxles) addWheel(m, {kNoPiece, ++tyre}, axle, kWheelRadius);
  m.part({kNoPiece}, "Toot", "body", {{"Toot", drawToot}}, false);
}

void buildTruck(Rig& rig) {
  Model m(0);
  addParts(m);
  m.rig.animation("Idle", 2.5)
      .bob("body", {0, -3}, 5)
      .show("Eyes", {{0, "Open"}, {1.2, "Shut"}, {1.32, "Open"}});
  // Two hops come first, highest at 0.35 and 0.75, each with a toot around it. The bed then tips
  // to 9 at 1.25, and the sand peaks a little later, at 1.4, and lands at 1.65, just after the bed
  // is down. Every track is back at rest by 1.85, before the end at 2, so the truck can go on
  // idling without a jerk.
  m.work("Tap", 2)
      .move("body", {{0, {}},
                     {0.15, {0, -8}},
                     {0.35, {0, 18}},
                     {0.55, {0, -6}},
                     {0.75, {0, 14}},
                     {0.95, {0, -4}},
                     {1.1, {}}})
      .show("Toot", {{0, ""}, {0.25, "Toot"}, {0.5, ""}, {0.65, "Toot"}, {1, ""}})
      .rotate("bed", {{0, 0}, {0.9, 0}, {1.25, 9}, {1.6, 0}, {1.72, 1.5}, {1.85, 0}})
      .move("sand", {{0, {}}, {1.1, {}}, {1.4, {0, 26}}, {1.65, {0, -5}}, {1.85, {}}});
  // The model lives only in this function, so the finished rig is handed out through the
  // parameter.
  rig = m.rig;
}

const Recipe recipe{"menus", [](Pack& pack) { addSkeleton(pack, "Main_Screen_Truck", buildTruck); }};

}  // namespace
}  // namespace art
