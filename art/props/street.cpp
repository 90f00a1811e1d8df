/*
 * Draws fences and street furniture from simple shapes, back to front, so that later parts hide
 * the ends of earlier ones. The fences fill a given box and share one helper for spacing their
 * uprights. The rest stand on a foot point, with their sizes fixed in units of the scope's scale.
 * Wooden parts of the rail fence and the bench are planks from the materials.
 */
#include "props/street.h"

#include "props/materials.h"

namespace art {
namespace {

// Evenly spaced x from one end of a box to the other, about `gap` apart.
std::vector<double> posts(Box box, double width, double gap) {
  // Rounding down and adding one keeps the spacing at or below the gap and gives at least two
  // posts. A box 100 wide with posts of 10 and a gap of 18 has 90 / 18 + 1 = 6 spans: seven posts,
  // 15 apart.
  const int spans = 1 + int((box.w - width) / gap);
  std::vector<double> xs;
  // These are centres: the first and last lie half a width inside the box, so the outer posts end
  // flush with it.
  for (int i = 0; i <= spans; ++i) xs.push_back(box.x + width / 2 + (box.w - width) * i / spans);
  return xs;
}

}  // namespace

void picketFence(Canvas& c, Box box, Color color) {
  const double half = box.h * 0.14;
  for (double up : {0.2, 0.58})
    c.fill(rect(box.x, box.y + box.h * up, box.w, box.h * 0.12), darker(color, 0.08));
  for (double x : posts(box, 2 * half, box.h * 0.54))
    c.solid(picket({x - half, box.y, 2 * half, box.h}, half * 1.3, 2), color, 1.5, darker(color, 0.13));
}

void railFence(Canvas& c, Box box, Color color) {
  const double width = box.h * 0.2;
  const auto xs = posts(box, width, box.h * 1.5);
  for (size_t i = 1; i < xs.size(); ++i)
    for (double up : {0.32, 0.7})
      plank(c, {xs[i - 1], box.y + box.h * up}, {xs[i], box.y + box.h * up}, width, color);
  // The boards meet at the posts' centres, so the posts must follow to hide the joints.
  for (double x : xs) plank(c, {x - width / 2, box.y, width, box.h}, darker(color, 0.07));
}

void railing(Canvas& c, Box box, Color color) {
  // The 12 left free at the top hold the posts' balls, which have radius 6 and just touch the top
  // of the box.
  const double top = box.top() - 12, bottom = box.y + box.h * 0.16;
  for (double x : posts(box, 10, 18)) c.tube({{x, bottom}, {x, top}}, color, 2.5, 1.2);
  for (double y : {bottom, top}) c.tube({{box.x + 5, y}, {box.right() - 5, y}}, color, 4, 1.6);
  for (double x : posts(box, 10, 120))
    c.solid(rect(x - 4, box.y, 8, box.h - 8, 2) + circle({x, box.top() - 6}, 6), color, 1.8);
}

void pot(Canvas& c, Point foot, double scale, Color color) {
  const auto scope = c.at(foot, scale);
  c.shaded(polygon({{-15, 0}, {15, 0}, {21, 32}, {-21, 32}}, 4), color, 3);
  c.solid(rect(-25, 29, 50, 11, 4), lighter(color, 0.15), 3, outlineOf(color));
}

void streetLamp(Canvas& c, Point foot, double scale, Color color) {
  const auto scope = c.at(foot, scale);
  c.solid(rect(-4, 10, 8, 160) + rect(-8, 0, 16, 44, 5) + rect(-15, 0, 30, 9, 3) + rect(-13, 163, 26, 7, 3),
          color, 2);
  c.solid(polygon({{-11, 171}, {11, 171}, {18, 201}, {-18, 201}}, 2), 0xffeb99, 3, outlineOf(color));
  c.fill(ellipse({0, 185}, 6, 8), kWhite);
  c.solid(polygon({{-24, 201}, {24, 201}, {0, 217}}, 3) + circle({0, 217}, 3.5), color, 2);
}

void bench(Canvas& c, Point foot, double scale, Color color) {
  const auto scope = c.at(foot, scale);
  for (int side : {-1, 1}) c.tube({{54 * side, 3}, {50 * side, 30}, {50 * side, 74}}, kCharcoal, 5, 1.5);
  // Both slats of the back are drawn before the seat, which lies in front. Being wider than high,
  // these boxes get a level grain.
  for (int y : {47, 65}) plank(c, {-64, y, 128, 14}, color);
  plank(c, {-70, 27, 140, 13}, lighter(color, 0.12));
}

void cone(Canvas& c, Point foot, double scale) {
  const auto scope = c.at(foot, scale);
  const Shape body = polygon({{-23, 8}, {23, 8}, {7, 74}, {-7, 74}}, 4);
  // The white band is a plain rectangle wider than the cone at that height, and relies on `over`
  // to keep it on the orange. The outline follows, so the band cannot cover it.
  c.over([&](Canvas& c) { c.fill(body, kOrange); }, [](Canvas& c) { c.fill(rect(-30, 33, 60, 18), kWhite); });
  c.stroke(body, outlineOf(kOrange), 3);
  c.solid(rect(-32, 0, 64, 11, 4), kOrange, 3);
}

void barrier(Canvas& c, Point foot, double scale, Color color) {
  const auto scope = c.at(foot, scale);
  for (int x : {-54, 54}) {
    c.solid(rect(x - 5, 4, 10, 88) + rect(x - 17, 0, 34, 8, 3), kSilver, 2.5);
    c.solid(circle({x, 96}, 9), kYellow, 3);
  }
  // Drawn after the two posts, so that it crosses in front of them.
  const Shape board = rect(-80, 46, 160, 34, 6);
  stripes(c, board, kWhite, color);
  c.stroke(board, outlineOf(color), 3);
}

void barrel(Canvas& c, Point foot, double scale, Color color) {
  const auto scope = c.at(foot, scale);
  c.shaded(rect(-29, 0, 58, 84, 6), color, 3);
  c.highlight({{-18, 14}, {-18, 72}});
  for (int y : {0, 26, 53, 79}) c.solid(rect(-32, y, 64, 7, 3), darker(color, 0.08), 2.5, outlineOf(color));
}

void stripes(Canvas& c, const Shape& area, Color ground, Color stripe, double width) {
  c.fill(area, ground);
  const auto inside = c.clip(area);
  const Box box = area.bounds();
  // Stripes lean right by 0.7 of the height. Starting one lean to the left puts the first one's
  // top edge at the box's left side, so no corner stays bare. Ground and stripe are equally wide,
  // as the step is 2 * width; the width must be above zero for the loop to end.
  const double lean = box.h * 0.7;
  for (double x = box.x - lean; x < box.right(); x += 2 * width)
    c.fill(polygon({{x, box.y}, {x + width, box.y}, {x + width + lean, box.top()}, {x + lean, box.top()}}),
           stripe);
}

void bunting(Canvas& c, Point from, Point to, double sag) {
  constexpr Color kFlags[] = {kRed, kYellow, kBlue, kGrass, kOrange, kPink};
  // The drop is 0 at both ends and exactly `sag` at t = 0.5, where 4 * 0.5 * 0.5 is 1.
  const auto at = [&](double t) { return lerp(from, to, t) - Point{0, 4 * sag * t * (1 - t)}; };
  // One flag for each full 38 of length: 200 gives five, and less than 38 only the cord.
  for (int i = 0, count = int(length(to - from) / 38); i < count; ++i) {
    const Point a = at((i + 0.12) / count), b = at((i + 0.88) / count);
    c.solid(polygon({a, b, lerp(a, b, 0.5) - Point{0, 30}}, 2), kFlags[i % 6], 2);
  }
  // The control point hangs 2 * sag down because the curve falls half as far, which makes the cord
  // follow the same line as the flags' corners.
  c.line(Path(from).bend(lerp(from, to, 0.5) - Point{0, 2 * sag}, to), kCream, 3);
}

}  // namespace art
