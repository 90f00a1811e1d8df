#include "continuity/camera.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>

#include "continuity/sightings.h"
#include "engine/button.h"
#include "engine/director.h"
#include "engine/particle_system.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"
#include "support/find_nodes.h"

namespace lf {
namespace {

constexpr int kCell = 16;
// Layer x from -128 shows from the window's left edge, and y points up: a shot's pixel is a unit of the
// layer, as the game's wide screen squeezes every layer.
constexpr float kLeftEdge = -128, kTopEdge = 768, kShotWidth = 1280;
constexpr Rect kScreen{{kLeftEdge, 0}, {kShotWidth, kTopEdge}};

// A layer set out otherwise than the game's would be read in the wrong place of every shot: where `toDesign`
// does not take the screen's corners to those of `list`, stretched over the shot, this says so.
void expectWideScreen(const DrawList& list, const Transform& toDesign) {
  const Size design = list.designSize();
  for (const Vec2 corner : {Vec2{kLeftEdge, 0}, Vec2{kLeftEdge + kShotWidth, kTopEdge}}) {
    const Vec2 inList = toDesign(corner);
    const Vec2 inShot{inList.x * kShotWidth / design.width, inList.y * kTopEdge / design.height};
    if ((inShot - Vec2{corner.x - kLeftEdge, corner.y}).length() > 0.5f)
      throw std::logic_error(
          "the camera reads shots of a layer squeezed as the game's wide screen squeezes it");
  }
}

bool isAsideFromTheSite(const Node& node) {
  if (const auto* skeleton = dynamic_cast<const Skeleton*>(&node))
    return skeleton->name().starts_with("Vehicle_");
  if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
    return sprite->file() == "Indication.png" || sprite->file().starts_with("V2_Truck") ||
           dynamic_cast<const Button*>(&node);
  }
  return dynamic_cast<const ParticleSystem*>(&node) != nullptr;
}

// A faint shimmer of filtering is no difference.
bool differ(Color a, Color b) {
  constexpr int kFaint = 40;
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > kFaint;
}

}  // namespace

std::size_t Mask::count() const { return static_cast<std::size_t>(std::ranges::count(set, true)); }

std::size_t Mask::countIn(const Mask& other) const {
  std::size_t both = 0;
  for (std::size_t i = 0; i < set.size(); ++i) both += set[i] && other.set[i];
  return both;
}

Mask Mask::without(const Mask& other) const {
  if (other.set.empty()) return *this;
  Mask rest = *this;
  for (std::size_t i = 0; i < set.size(); ++i) rest.set[i] = set[i] && !other.set[i];
  return rest;
}

Mask Mask::with(const Mask& other) const {
  if (set.empty()) return other;
  Mask both = *this;
  for (std::size_t i = 0; i < set.size(); ++i) both.set[i] = set[i] || other.set[i];
  return both;
}

std::vector<Rect> Mask::blotches(int cells) const {
  std::vector<Rect> boxes;
  for (const Blotch& blotch : blotchesOf(*this, cells)) boxes.push_back(blotch.box);
  return boxes;
}

sdl::Screenshot Camera::shoot(bool siteOnly) {
  std::vector<Node*> hidden;
  if (siteOnly) {
    for (Node* node : allNodes()) {
      if (node->visible() && isAsideFromTheSite(*node)) {
        node->setVisible(false);
        hidden.push_back(node);
      }
    }
  }
  // During a transition, the outgoing screen alone.
  DrawList list;
  list.reset(director().visibleSize());
  director().runningScene()->drawTree(list, {});
  for (Node* node : hidden) node->setVisible(true);
  return shoot(list);
}

sdl::Screenshot Camera::shoot(const DrawList& list) {
  if (!renderer_) {
    // Where the processor draws, most shots are of small boxes: one thread does them with less work than many
    // that wait for each other. A setting of the caller's own stands.
    setenv("LP_NUM_THREADS", "1", 0);
    renderer_.emplace();
  }
  return renderer_->draw(list);
}

Mask Camera::difference(const sdl::Screenshot& a, const sdl::Screenshot& b) {
  Mask mask{a.width, a.height, std::vector<bool>(a.pixels.size())};
  for (std::size_t i = 0; i < a.pixels.size(); ++i) mask.set[i] = differ(a.pixels[i], b.pixels[i]);
  return mask;
}

namespace {

// The pixels of a box in layer coordinates, cut to the shot.
struct PixelBox {
  PixelBox(const sdl::Screenshot& shot, const Rect& box)
      : left(std::clamp(static_cast<int>(box.left() - kLeftEdge), 0, shot.width)),
        right(std::clamp(static_cast<int>(box.right() - kLeftEdge), left, shot.width)),
        top(std::clamp(static_cast<int>(kTopEdge - box.top()), 0, shot.height)),
        bottom(std::clamp(static_cast<int>(kTopEdge - box.bottom()), top, shot.height)) {}

  int left, right, top, bottom;
};

}  // namespace

sdl::Screenshot Camera::crop(const sdl::Screenshot& shot, const Rect& box) {
  const PixelBox area(shot, box);
  sdl::Screenshot part{area.right - area.left, area.bottom - area.top};
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) part.pixels.push_back(shot.at(x, y));
  }
  return part;
}

Vec2 Camera::shift(const sdl::Screenshot& a, const sdl::Screenshot& b, const Rect& box, int reach) {
  const PixelBox area(a, box);
  const int left = area.left, right = area.right, top = area.top, bottom = area.bottom;
  // The mean difference of the pixels that both have, once `b` is moved back by (dx, dy). One that can no
  // longer beat `bound` is given up as soon as that is certain.
  const auto misfit = [&](int dx, int dy, int stride, double bound = 1e18) {
    // Of x = from, from + stride, ..., below to, how many have x + by in 0 to size.
    const auto within = [stride](int from, int to, int by, int size) {
      int first = from, last = to;  // first and past the last of x
      if (first + by < 0) first += (-(first + by) + stride - 1) / stride * stride;
      last = std::min(last, size - by);
      return std::pair{first, std::max(first, last)};
    };
    const auto [x0, x1] = within(left, right, dx, b.width);
    const auto [y0, y1] = within(top, bottom, dy, b.height);
    const long count = static_cast<long>((x1 - x0 + stride - 1) / stride) * ((y1 - y0 + stride - 1) / stride);
    if (count == 0) return 1e9;
    const double most = bound * static_cast<double>(count);
    long total = 0;
    for (int y = y0; y < y1; y += stride) {
      for (int x = x0; x < x1; x += stride) {
        const Color p = a.at(x, y), q = b.at(x + dx, y + dy);
        total += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
      }
      if (static_cast<double>(total) > most) return 1e18;
    }
    return static_cast<double>(total) / static_cast<double>(count);
  };
  // Coarsely over the whole reach, then finely around the best.
  constexpr int kCoarse = 4, kFine = 1;
  int bestX = 0, bestY = 0;
  double best = misfit(0, 0, kCoarse);
  for (int dy = -reach; dy <= reach; dy += kCoarse) {
    for (int dx = -reach; dx <= reach; dx += kCoarse) {
      if (const double fit = misfit(dx, dy, kCoarse, best); fit < best) best = fit, bestX = dx, bestY = dy;
    }
  }
  const int coarseX = bestX, coarseY = bestY;
  best = misfit(bestX, bestY, kFine);
  for (int dy = coarseY - kCoarse; dy <= coarseY + kCoarse; ++dy) {
    for (int dx = coarseX - kCoarse; dx <= coarseX + kCoarse; ++dx) {
      if (const double fit = misfit(dx, dy, 2, best); fit < best) best = fit, bestX = dx, bestY = dy;
    }
  }
  return {bestX, -bestY};
}

float Camera::difference(const sdl::Screenshot& a, const sdl::Screenshot& b, const Rect& box, int reach,
                         Vec2 moved, bool sceneryStays) {
  const PixelBox area(a, box);
  const int left = area.left, right = area.right, top = area.top, bottom = area.bottom;
  const int shiftX = static_cast<int>(std::lround(moved.x)), shiftY = -static_cast<int>(std::lround(moved.y));
  const auto hasItsLike = [&](int x, int y, int byX, int byY) {
    for (int dy = -reach; dy <= reach; ++dy) {
      for (int dx = -reach; dx <= reach; ++dx) {
        const int u = x + byX + dx, v = y + byY + dy;
        if (u >= 0 && v >= 0 && u < b.width && v < b.height && !differ(a.at(x, y), b.at(u, v))) return true;
      }
    }
    return false;
  };
  int differing = 0, all = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x, ++all) {
      differing += !hasItsLike(x, y, shiftX, shiftY) && !(sceneryStays && hasItsLike(x, y, 0, 0));
    }
  }
  return all ? static_cast<float>(differing) / static_cast<float>(all) : 0;
}

namespace {

constexpr Color kWhite{255, 255, 255};

// The same picture, drawn the same way, at the end of another list.
void copy(DrawList& list, const Quad& quad) {
  const Transform unit{quad.corners[1] - quad.corners[0], quad.corners[3] - quad.corners[0], quad.corners[0]};
  const auto add = [&] {
    list.add(quad.picture, unit, {{0, 0}, {1, 1}}, quad.color, quad.source, quad.blend);
  };
  if (quad.clip) {
    list.clipped(*quad.clip, add);
  } else {
    add();
  }
}

}  // namespace

sdl::Screenshot Camera::shoot(const DrawList& list, const Rect& box, const Transform& toDesign) {
  expectWideScreen(list, toDesign);
  DrawList part;
  part.reset(list.designSize());
  part.clipped(toDesign.bounds(box), [&] {
    for (const Quad& quad : list.quads()) copy(part, quad);
  });
  return shoot(part);
}

std::optional<Showing> Camera::showing(const DrawList& list, const std::array<Vec2, 4>& corners,
                                       const Transform& toDesign) {
  expectWideScreen(list, toDesign);
  const Transform toLayer = toDesign.inverse();
  const std::vector<Quad>& quads = list.quads();
  constexpr float kSame = 0.5f;
  std::optional<std::size_t> found;
  for (std::size_t i = 0; i < quads.size(); ++i) {
    bool same = true;
    for (std::size_t c = 0; c < 4 && same; ++c) same = (quads[i].corners[c] - corners[c]).length() < kSame;
    if (same) found = i;
  }
  if (!found) return std::nullopt;
  const auto boundsOf = [&](const Quad& quad) {
    Rect box{quad.corners[0], {}};
    for (const Vec2& corner : quad.corners) box = box.including(corner);
    if (quad.clip) box = box.overlap(*quad.clip);
    return toLayer.bounds(box);
  };
  const Quad& mine = quads[*found];
  const Rect area = boundsOf(mine);
  // Only what overlaps it can cover it.
  // Drawn black in place, it shows wherever it is not covered, whatever lies behind.
  DrawList without, silhouette;
  without.reset(list.designSize());
  silhouette.reset(list.designSize());
  Quad black = mine;
  black.color = {0, 0, 0, mine.color.a};
  const Rect back = area.overlap(kScreen);
  // Only its box is drawn, and a little around it, for the rounding of the edges: the rest is never read.
  constexpr float kRim = 2;
  const Rect drawn = toDesign.bounds(
      Rect{back.origin - Vec2{kRim, kRim}, {back.size.width + 2 * kRim, back.size.height + 2 * kRim}});
  without.clipped(drawn, [&] {
    silhouette.clipped(drawn, [&] {
      for (std::size_t i = 0; i < quads.size(); ++i) {
        if (i != *found && !boundsOf(quads[i]).intersects(area)) continue;
        if (i != *found) copy(without, quads[i]);
        copy(silhouette, i == *found ? black : quads[i]);
      }
    });
  });
  const sdl::Screenshot a = shoot(without), b = shoot(silhouette);
  const PixelBox pixels(a, back);
  Showing shows;
  Rect seen;
  bool anySeen = false;
  const auto grow = [](Rect& box, bool& any, Vec2 point) {
    box = any ? box.including(point).including(point + Vec2{1, 1}) : Rect{point, {1, 1}};
    any = true;
  };
  for (int y = pixels.top; y < pixels.bottom; ++y) {
    for (int x = pixels.left; x < pixels.right; ++x) {
      const Vec2 at{kLeftEdge + static_cast<float>(x), kTopEdge - static_cast<float>(y + 1)};
      const bool isSeen = differ(a.at(x, y), b.at(x, y));
      if (isSeen) {
        grow(seen, anySeen, at);
        ++shows.seenPixels;
        shows.seenAt.push_back(y * a.width + x);
      }
    }
  }
  shows.seen = seen;
  shows.shotWidth = a.width;
  shows.onScreen = back;
  shows.quad = mine;
  shows.toDesign = toDesign;
  return shows;
}

std::optional<std::size_t> Camera::shownAt(const DrawList& list, Vec2 point, const Transform& toDesign,
                                           float reach) {
  expectWideScreen(list, toDesign);
  const Vec2 at = toDesign(point);
  const std::vector<Quad>& quads = list.quads();
  if (!kScreen.contains(point)) return std::nullopt;
  const int x = static_cast<int>(point.x - kLeftEdge), y = static_cast<int>(kTopEdge - point.y);
  // Filtering softens an edge: a pixel beside the point will do.
  const float within = std::max(reach, 1.5f);
  const Transform toLayer = toDesign.inverse();
  for (std::size_t i = quads.size(); i-- > 0;) {
    const Quad& quad = quads[i];
    if (quad.clip && !quad.clip->contains(at)) continue;
    // Near its four corners: within the unit square of its own axes, widened by the reach.
    const Transform unit{quad.corners[1] - quad.corners[0], quad.corners[3] - quad.corners[0],
                         quad.corners[0]};
    const Vec2 inside = unit.inverse()(at);
    const float across = within / std::max(toLayer.direction(unit.xAxis).length(), 1e-3f),
                up = within / std::max(toLayer.direction(unit.yAxis).length(), 1e-3f);
    if (inside.x < -across || inside.y < -up || inside.x > 1 + across || inside.y > 1 + up) continue;
    const std::optional<Showing> shows = showing(list, quad.corners, toDesign);
    if (!shows) continue;
    for (const int pixel : shows->seenAt) {
      const float dx = static_cast<float>(pixel % shows->shotWidth - x),
                  dy = static_cast<float>(pixel / shows->shotWidth - y);
      if (dx * dx + dy * dy <= within * within) return i;
    }
    // A ring shown around the point is touched where its hole is.
    if (shows->seenPixels > 0 && shows->seen.contains(point)) return i;
  }
  return std::nullopt;
}

namespace {

constexpr int kGrid = 12;
// A cell of a grid is well inked where this share of it is, and its colour is another where its channels
// differ by this much together.
constexpr float kSomeInk = 0.3f, kColourApart = 120;
// A thing is told by its firm pixels: a faint glow or shadow around it, which one cut of its picture may
// keep more of than another, is not what it looks like.
constexpr std::uint8_t kFirm = 128;

// The inked part of what a quad shows of its picture's file, in the file's pixels (rows from the top), and
// the share of each of the cells over it that is inked, in rows from the bottom.
struct InkedPart {
  int left = 0, right = -1, top = 0, bottom = -1;  // inclusive; none where right < left
  std::vector<float> ink;

  int cellOf(int x, int y) const {
    const int column = (x - left) * kGrid / (right - left + 1),
              row = (bottom - y) * kGrid / (bottom - top + 1);
    return row * kGrid + column;
  }
};

const InkedPart& inkedPart(const Opacity& opacity, const Picture& picture, const Rect& source) {
  const int width = opacity.width, height = opacity.height;
  const float fromX = std::min(source.left(), source.right()), toX = std::max(source.left(), source.right());
  const float fromY = std::min(source.bottom(), source.top()), toY = std::max(source.bottom(), source.top());
  const auto column = [&](float fraction) {
    return std::clamp(static_cast<int>(std::lround(fraction * static_cast<float>(width))), 0, width);
  };
  const auto row = [&](float fraction) {
    return std::clamp(static_cast<int>(std::lround((1 - fraction) * static_cast<float>(height))), 0, height);
  };
  const int x0 = column(fromX), x1 = column(toX), y0 = row(toY), y1 = row(fromY);  // past the last

  static std::map<std::tuple<std::string, int, int, int, int>, InkedPart> known;
  const auto key = std::tuple{picture.path, x0, x1, y0, y1};
  if (const auto found = known.find(key); found != known.end()) return found->second;
  InkedPart& part = known[key];
  part.left = x1, part.top = y1;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      if (!opacity.inked(x, y, kFirm)) continue;
      part.left = std::min(part.left, x), part.right = std::max(part.right, x);
      part.top = std::min(part.top, y), part.bottom = std::max(part.bottom, y);
    }
  }
  if (part.right < part.left) return part;
  std::vector<int> all(kGrid * kGrid);
  part.ink.assign(all.size(), 0);
  for (int y = part.top; y <= part.bottom; ++y) {
    for (int x = part.left; x <= part.right; ++x) {
      const auto cell = static_cast<std::size_t>(part.cellOf(x, y));
      ++all[cell];
      part.ink[cell] += opacity.inked(x, y, kFirm);
    }
  }
  for (std::size_t i = 0; i < all.size(); ++i) part.ink[i] /= static_cast<float>(std::max(all[i], 1));
  return part;
}

// What a cell of a grid holds: its inked pixels, and of those the ones that show, with their colours.
struct Count {
  int ink = 0, seen = 0, r = 0, g = 0, b = 0;

  void add(const Color* shown) {
    ++ink;
    if (shown) ++seen, r += shown->r, g += shown->g, b += shown->b;
  }
  Showing::Cell cell(float inked) const {
    Showing::Cell cell{inked};
    cell.drawn = ink > 0;
    if (seen == 0) return cell;
    cell.seen = static_cast<float>(seen) / static_cast<float>(ink);
    cell.colour = {static_cast<std::uint8_t>(r / seen), static_cast<std::uint8_t>(g / seen),
                   static_cast<std::uint8_t>(b / seen)};
    return cell;
  }
};

}  // namespace

Vec2 Camera::movedAsAWhole(const Showing& a, const Showing& b, float forgiven, float clearly, float reach) {
  if (a.seenAt.empty() || b.seenAt.empty() || a.shotWidth != b.shotWidth) return {};
  constexpr int kThicker = 6;
  // Both on one grid around them, in pixels, rows from the top.
  const Rect around = a.seen.including(b.seen.origin).including({b.seen.right(), b.seen.top()});
  const int left = static_cast<int>(around.left() - kLeftEdge) - kThicker - 1,
            top = static_cast<int>(kTopEdge - around.top()) - kThicker - 1;
  const int width = static_cast<int>(around.size.width) + 2 * kThicker + 3,
            height = static_cast<int>(around.size.height) + 2 * kThicker + 3;
  const auto maskOf = [&](const Showing& shows) {
    std::vector<unsigned char> mask(static_cast<std::size_t>(width * height));
    for (const int pixel : shows.seenAt) {
      const int x = pixel % shows.shotWidth - left, y = pixel / shows.shotWidth - top;
      if (x >= 0 && y >= 0 && x < width && y < height) mask[static_cast<std::size_t>(y * width + x)] = 1;
    }
    // Thickened across, then up and down.
    std::vector<unsigned char> across(mask.size()), thick(mask.size());
    const auto at = [&](int x, int y) { return static_cast<std::size_t>(y * width + x); };
    for (int y = 0; y < height; ++y) {
      for (int x = 0, last = -width; x < width; ++x)
        across[at(x, y)] = x - (last = mask[at(x, y)] ? x : last) <= kThicker;
      for (int x = width - 1, last = 2 * width; x >= 0; --x)
        across[at(x, y)] |= (last = mask[at(x, y)] ? x : last) - x <= kThicker;
    }
    for (int x = 0; x < width; ++x) {
      for (int y = 0, last = -height; y < height; ++y)
        thick[at(x, y)] = y - (last = across[at(x, y)] ? y : last) <= kThicker;
      for (int y = height - 1, last = 2 * height; y >= 0; --y)
        thick[at(x, y)] |= (last = across[at(x, y)] ? y : last) - y <= kThicker;
    }
    return thick;
  };
  const std::vector<unsigned char> first = maskOf(a), second = maskOf(b);
  std::vector<int> inFirst;
  std::size_t inSecond = 0;
  for (std::size_t i = 0; i < first.size(); ++i) {
    if (first[i]) inFirst.push_back(static_cast<int>(i));
    inSecond += second[i];
  }
  const float smaller = static_cast<float>(std::max<std::size_t>(std::min(inFirst.size(), inSecond), 1));
  // The share of the smaller that lies over the other once `b` is moved back by (dx, dy) pixels, judged by
  // every `stride`-th pixel of `a`.
  const auto overlap = [&](int dx, int dy, std::size_t stride) {
    std::size_t over = 0, looked = 0;
    for (std::size_t k = 0; k < inFirst.size(); k += stride, ++looked) {
      const int x = inFirst[k] % width + dx, y = inFirst[k] / width + dy;
      over += x >= 0 && y >= 0 && x < width && y < height && second[static_cast<std::size_t>(y * width + x)];
    }
    return static_cast<float>(over) * static_cast<float>(inFirst.size()) /
           static_cast<float>(std::max<std::size_t>(looked, 1)) / smaller;
  };
  // Where it lines up all but whole in place, no move can do clearly better.
  if (overlap(0, 0, 1) >= 1 - clearly) return {};
  struct Fit {
    float share = -1;
    int dx = 0, dy = 0;
  };
  const auto forgives = [&](int dx, int dy) {
    return static_cast<float>(dx * dx + dy * dy) <= forgiven * forgiven;
  };
  // Coarsely, by some of its pixels, over the whole reach, then finely around the best fits.
  constexpr int kCoarse = 4;
  constexpr std::size_t kLooked = 800;
  const std::size_t stride = std::max<std::size_t>(inFirst.size() / kLooked, 1);
  const int most = static_cast<int>(reach);
  Fit best, bestForgiven;
  for (int dy = -most; dy <= most; dy += kCoarse) {
    for (int dx = -most; dx <= most; dx += kCoarse) {
      const float share = overlap(dx, dy, stride);
      if (share > best.share) best = {share, dx, dy};
      if (forgives(dx, dy) && share > bestForgiven.share) bestForgiven = {share, dx, dy};
    }
  }
  const auto refine = [&](Fit around, bool forgivenOnly) {
    Fit fit;
    for (int dy = around.dy - kCoarse; dy <= around.dy + kCoarse; ++dy) {
      for (int dx = around.dx - kCoarse; dx <= around.dx + kCoarse; ++dx) {
        if (forgivenOnly && !forgives(dx, dy)) continue;
        if (const float share = overlap(dx, dy, 1); share > fit.share) fit = {share, dx, dy};
      }
    }
    return fit;
  };
  best = refine(best, false);
  bestForgiven = refine(bestForgiven, true);
  if (forgives(best.dx, best.dy) || best.share - bestForgiven.share < clearly) return {};
  return {static_cast<float>(best.dx), -static_cast<float>(best.dy)};
}

void Camera::addLook(Showing& shows, const sdl::Screenshot& whole) {
  // What shows of it, on white, cut to its box.
  const PixelBox cut(whole, shows.seen);
  sdl::Screenshot& look = shows.alone;
  look.width = cut.right - cut.left;
  look.height = cut.bottom - cut.top;
  look.pixels.assign(static_cast<std::size_t>(look.width) * static_cast<std::size_t>(look.height), kWhite);
  for (const int pixel : shows.seenAt) {
    const int x = pixel % whole.width - cut.left, y = pixel / whole.width - cut.top;
    if (x >= 0 && y >= 0 && x < look.width && y < look.height)
      look.pixels[static_cast<std::size_t>(y * look.width + x)] =
          whole.pixels[static_cast<std::size_t>(pixel)];
  }

  // Each pixel of the screen where it would draw is taken back to the pixel of its picture's file that it
  // shows: what is covered, or off the screen, is then missing from a cell rather than squeezed out of it.
  const Quad& quad = shows.quad;
  if (!quad.picture || quad.picture->text) return;
  const Opacity& opacity = opacityOf(*quad.picture);
  if (opacity.width == 0) return;
  const InkedPart& part = inkedPart(opacity, *quad.picture, quad.source);
  if (part.ink.empty()) return;
  const Transform unit{quad.corners[1] - quad.corners[0], quad.corners[3] - quad.corners[0], quad.corners[0]};
  const Transform toFraction =
      Transform{{quad.source.size.width, 0}, {0, quad.source.size.height}, quad.source.origin} *
      unit.inverse() * shows.toDesign;
  const PixelBox area(whole, shows.onScreen);
  const int across = area.right - area.left;
  std::vector<bool> seen(static_cast<std::size_t>(across * (area.bottom - area.top)));
  for (const int pixel : shows.seenAt) {
    const int x = pixel % shows.shotWidth - area.left, y = pixel / shows.shotWidth - area.top;
    if (x >= 0 && y >= 0 && x < across && y < area.bottom - area.top)
      seen[static_cast<std::size_t>(y * across + x)] = true;
  }
  Showing::Pixels& pixels = shows.pixels;
  pixels.left = area.left, pixels.top = area.top, pixels.width = across,
  pixels.height = area.bottom - area.top;
  pixels.state.assign(seen.size(), Showing::Pixel::Bare);
  pixels.colour.assign(seen.size(), kWhite);
  pixels.inkLeft = area.right, pixels.inkTop = area.bottom;
  std::vector<Count> counts(part.ink.size());
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      const Vec2 fraction =
          toFraction({kLeftEdge + static_cast<float>(x) + 0.5f, kTopEdge - static_cast<float>(y) - 0.5f});
      const int u = static_cast<int>(std::floor(fraction.x * static_cast<float>(opacity.width))),
                v = static_cast<int>(std::floor((1 - fraction.y) * static_cast<float>(opacity.height)));
      if (u < part.left || u > part.right || v < part.top || v > part.bottom || !opacity.inked(u, v, kFirm))
        continue;
      pixels.inkLeft = std::min(pixels.inkLeft, x), pixels.inkRight = std::max(pixels.inkRight, x);
      pixels.inkTop = std::min(pixels.inkTop, y), pixels.inkBottom = std::max(pixels.inkBottom, y);
      const auto index = static_cast<std::size_t>((y - area.top) * across + x - area.left);
      Count& count = counts[static_cast<std::size_t>(part.cellOf(u, v))];
      if (!seen[index]) {
        pixels.state[index] = Showing::Pixel::Hidden;
        count.add(nullptr);
        continue;
      }
      pixels.state[index] = Showing::Pixel::Shown;
      pixels.colour[index] = whole.at(x, y);
      count.add(&pixels.colour[index]);
    }
  }
  shows.cells.resize(counts.size());
  for (std::size_t i = 0; i < counts.size(); ++i) shows.cells[i] = counts[i].cell(part.ink[i]);
}

Rect Showing::inked() const {
  if (pixels.inkRight < pixels.inkLeft || pixels.inkBottom < pixels.inkTop) return {};
  return {
      {kLeftEdge + static_cast<float>(pixels.inkLeft), kTopEdge - static_cast<float>(pixels.inkBottom + 1)},
      {static_cast<float>(pixels.inkRight - pixels.inkLeft + 1),
       static_cast<float>(pixels.inkBottom - pixels.inkTop + 1)}};
}

Showing::Pixel Showing::Pixels::at(int x, int y) const {
  x -= left, y -= top;
  if (x < 0 || y < 0 || x >= width || y >= height) return Pixel::Bare;
  return state[static_cast<std::size_t>(y * width + x)];
}

namespace {

// The share of the cells of two grids, laid over one thing each, that look different where the child sees
// them: of another colour where both show, or shown in one and bare in the other. A cell shows where most of
// the ink of a well inked cell is in sight; one with next to no ink is bare.
float unlikeCells(const std::vector<Showing::Cell>& a, const std::vector<Showing::Cell>& b) {
  constexpr float kInSight = 0.5f, kBare = 0.05f;
  const auto shows = [&](const Showing::Cell& cell) { return cell.ink >= kSomeInk && cell.seen >= kInSight; };
  int compared = 0, different = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const Showing::Cell &p = a[i], &q = b[i];
    if (shows(p) && shows(q)) {
      ++compared;
      different += std::abs(p.colour.r - q.colour.r) + std::abs(p.colour.g - q.colour.g) +
                       std::abs(p.colour.b - q.colour.b) >
                   kColourApart;
    } else if ((shows(p) && q.ink < kBare) || (shows(q) && p.ink < kBare)) {
      ++compared, ++different;
    }
  }
  return compared ? static_cast<float>(different) / static_cast<float>(compared) : 0;
}

// The grid of a thing over a box of the screen, inclusive, in a shot's pixels.
std::vector<Showing::Cell> cellsOver(const Showing::Pixels& pixels, int left, int top, int right,
                                     int bottom) {
  std::vector<Count> counts(kGrid * kGrid);
  std::vector<int> all(counts.size());
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      const auto cell = static_cast<std::size_t>((bottom - y) * kGrid / (bottom - top + 1) * kGrid +
                                                 (x - left) * kGrid / (right - left + 1));
      ++all[cell];
      switch (pixels.at(x, y)) {
        case Showing::Pixel::Bare: break;
        case Showing::Pixel::Hidden: counts[cell].add(nullptr); break;
        case Showing::Pixel::Shown:
          counts[cell].add(
              &pixels.colour[static_cast<std::size_t>((y - pixels.top) * pixels.width + x - pixels.left)]);
          break;
      }
    }
  }
  std::vector<Showing::Cell> cells(counts.size());
  for (std::size_t i = 0; i < counts.size(); ++i)
    cells[i] = counts[i].cell(static_cast<float>(counts[i].ink) / static_cast<float>(std::max(all[i], 1)));
  return cells;
}

}  // namespace

namespace {

// Calls `compare` with the grids of two things: each over its own picture's ink, as if neither were turned,
// mirrored, moved or resized, and, where their inks meet on the screen, over that part of the screen, as the
// child sees them there: a piece that becomes part of a larger picture in its place, as a door that lands in
// its frame, is compared where it was. Also with `a` moved on by each of `steps`. Where they meet over less
// than half of the smaller, they are not in one place.
template <typename Compare>
void compareGrids(const Showing& a, const Showing& b, std::initializer_list<Vec2> steps, Compare compare) {
  compare(a.cells, b.cells);
  const Showing::Pixels &p = a.pixels, &q = b.pixels;
  const auto area = [](int from, int to, int low, int high) {
    return static_cast<long>(std::max(to - from + 1, 0)) * std::max(high - low + 1, 0);
  };
  const long smaller = std::min(area(p.inkLeft, p.inkRight, p.inkTop, p.inkBottom),
                                area(q.inkLeft, q.inkRight, q.inkTop, q.inkBottom));
  std::vector<Vec2> moves{Vec2{}};
  moves.insert(moves.end(), steps);
  for (const Vec2 move : moves) {
    // In the shot's pixels, rows from the top.
    const int byX = static_cast<int>(std::lround(move.x)), byY = -static_cast<int>(std::lround(move.y));
    const int left = std::max(p.inkLeft + byX, q.inkLeft), right = std::min(p.inkRight + byX, q.inkRight),
              top = std::max(p.inkTop + byY, q.inkTop), bottom = std::min(p.inkBottom + byY, q.inkBottom);
    if (smaller == 0 || 2 * area(left, right, top, bottom) < smaller) continue;
    compare(cellsOver(p, left - byX, top - byY, right - byX, bottom - byY),
            cellsOver(q, left, top, right, bottom));
  }
}

}  // namespace

float Camera::unlike(const Showing& a, const Showing& b, std::initializer_list<Vec2> steps) {
  if (a.cells.empty() || b.cells.empty()) return unlike(a.alone, b.alone);
  float closest = 1;
  compareGrids(a, b, steps, [&](const std::vector<Showing::Cell>& p, const std::vector<Showing::Cell>& q) {
    closest = std::min(closest, unlikeCells(p, q));
  });
  return closest;
}

Camera::Uncovered Camera::uncovered(const Showing& a, const Showing& b, std::initializer_list<Vec2> steps) {
  if (a.cells.empty() || b.cells.empty()) return {};
  std::optional<Uncovered> closest;
  compareGrids(a, b, steps, [&](const std::vector<Showing::Cell>& p, const std::vector<Showing::Cell>& q) {
    // Cell by cell where both ink well: how much more of the ink shows, or less.
    Uncovered sum;
    int inked = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
      if (p[i].ink < kSomeInk || q[i].ink < kSomeInk || !p[i].drawn || !q[i].drawn) continue;
      ++inked;
      sum.more += std::max(q[i].seen - p[i].seen, 0.0f);
      sum.less += std::max(p[i].seen - q[i].seen, 0.0f);
    }
    if (inked == 0) return;
    sum.more /= static_cast<float>(inked), sum.less /= static_cast<float>(inked);
    if (!closest || std::max(sum.more, sum.less) < std::max(closest->more, closest->less)) closest = sum;
  });
  return closest.value_or(Uncovered{});
}

float Camera::unlike(const sdl::Screenshot& a, const sdl::Screenshot& b) {
  constexpr Color kWhite{255, 255, 255};
  if (a.width == 0 || a.height == 0 || b.width == 0 || b.height == 0) return 0;
  struct Cell {
    float r = 0, g = 0, b = 0, ink = 0;
  };
  const auto cells = [](const sdl::Screenshot& shot) {
    std::vector<Cell> grid(kGrid * kGrid);
    std::vector<int> counts(grid.size());
    for (int y = 0; y < shot.height; ++y) {
      for (int x = 0; x < shot.width; ++x) {
        const std::size_t cell =
            static_cast<std::size_t>(y * kGrid / shot.height * kGrid + x * kGrid / shot.width);
        const Color pixel = shot.at(x, y);
        ++counts[cell];
        if (!differ(pixel, kWhite)) continue;
        grid[cell].r += pixel.r, grid[cell].g += pixel.g, grid[cell].b += pixel.b, grid[cell].ink += 1;
      }
    }
    for (std::size_t i = 0; i < grid.size(); ++i) {
      Cell& cell = grid[i];
      if (cell.ink > 0) cell.r /= cell.ink, cell.g /= cell.ink, cell.b /= cell.ink;
      cell.ink /= static_cast<float>(std::max(counts[i], 1));
    }
    return grid;
  };
  const std::vector<Cell> first = cells(a), second = cells(b);
  // Where both show ink: what covers part of a thing is told apart by what shows of it, not here.
  int inked = 0, different = 0;
  for (std::size_t i = 0; i < first.size(); ++i) {
    const Cell &p = first[i], &q = second[i];
    if (p.ink < kSomeInk || q.ink < kSomeInk) continue;
    ++inked;
    different += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > kColourApart;
  }
  return inked ? static_cast<float>(different) / static_cast<float>(inked) : 0;
}

std::string describe(const Rect& box) {
  std::ostringstream text;
  text << "(" << std::lround(box.left()) << ", " << std::lround(box.bottom()) << ") to ("
       << std::lround(box.right()) << ", " << std::lround(box.top()) << ")";
  return text.str();
}

std::vector<Blotch> blotchesOf(const Mask& mask, int cells) {
  const int columns = (mask.width + kCell - 1) / kCell, rows = (mask.height + kCell - 1) / kCell;
  const auto cellOf = [&](std::size_t pixel) {
    const int x = static_cast<int>(pixel % static_cast<std::size_t>(mask.width));
    const int y = static_cast<int>(pixel / static_cast<std::size_t>(mask.width));
    return (y / kCell) * columns + x / kCell;
  };
  std::vector<int> inCell(static_cast<std::size_t>(columns * rows));
  for (std::size_t i = 0; i < mask.set.size(); ++i) inCell[cellOf(i)] += mask.set[i];

  // Each cell with a quarter set takes the number of its blotch, found by flooding its neighbours.
  constexpr int kNone = -1;
  std::vector<int> blotchOfCell(inCell.size(), kNone);
  std::vector<Blotch> found;
  std::vector<int> kept;  // the index in `found` of each blotch, or kNone where it is too small
  for (int start = 0; start < columns * rows; ++start) {
    if (inCell[start] * 4 < kCell * kCell || blotchOfCell[start] != kNone) continue;
    const int number = static_cast<int>(kept.size());
    std::vector<int> todo{start};
    blotchOfCell[start] = number;
    int count = 0, left = columns, right = 0, top = rows, bottom = 0;
    while (!todo.empty()) {
      const int cell = todo.back();
      todo.pop_back();
      ++count;
      const int column = cell % columns, row = cell / columns;
      left = std::min(left, column), right = std::max(right, column);
      top = std::min(top, row), bottom = std::max(bottom, row);
      for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const int x = column + dx, y = row + dy;
        if (x < 0 || y < 0 || x >= columns || y >= rows) continue;
        const int next = y * columns + x;
        if (inCell[next] * 4 >= kCell * kCell && blotchOfCell[next] == kNone) {
          blotchOfCell[next] = number;
          todo.push_back(next);
        }
      }
    }
    if (count < cells) {
      kept.push_back(kNone);
      continue;
    }
    kept.push_back(static_cast<int>(found.size()));
    found.push_back(
        {{{kLeftEdge + static_cast<float>(left * kCell), kTopEdge - static_cast<float>((bottom + 1) * kCell)},
          {static_cast<float>((right - left + 1) * kCell), static_cast<float>((bottom - top + 1) * kCell)}},
         Mask{mask.width, mask.height, std::vector<bool>(mask.set.size())}});
  }
  for (std::size_t i = 0; i < mask.set.size(); ++i) {
    if (!mask.set[i]) continue;
    const int blotch = blotchOfCell[cellOf(i)];
    if (blotch != kNone && kept[blotch] != kNone) found[kept[blotch]].pixels.set[i] = true;
  }
  return found;
}

}  // namespace lf
