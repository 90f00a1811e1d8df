/*
 * Turns what is drawn into Sightings that tests can compare, from two starting points: lookAround
 * walks the live nodes, while sightingOf takes one quad of a draw list. Both pass a transform and
 * a box through seen, which does the shared geometry, and both narrow the box with inkOf, which
 * scans the alpha that opacityOf decodes. Those last two keep their results by path for the life
 * of the process, so a picture file that changes meanwhile is not read again.
 */
#include "continuity/sightings.h"

#include <png.h>

#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

#include "engine/button.h"
#include "engine/director.h"
#include "engine/picture.h"
#include "engine/scene.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"
#include "support/find_nodes.h"

namespace lf {
namespace {

// Origin and size, so it spans x from -128 to 1152 and y from 0 to 768.
constexpr Rect kInSight{{-128, 0}, {1280, 768}};

// Measured on the up axis, so that a mirrored picture is not taken for a turned one.
float turnOf(const Transform& toScreen) {
  constexpr float kDegrees = 180 / 3.14159265f;
  // The arguments go x first, so an up axis of (0, 1) gives 0 and one of (1, 0) gives 90,
  // clockwise.
  return std::atan2(toScreen.yAxis.x, toScreen.yAxis.y) * kDegrees;
}

// `drawn` is the box that the renderer is handed; `box` the part of it with ink.
Sighting seen(const Transform& toScreen, const Rect& box, const Rect& drawn) {
  Sighting sighting;
  sighting.centre = toScreen(box.centre());
  const Rect around = toScreen.bounds(box);
  // Before it is turned: each side stretched by its axis.
  sighting.size = {box.size.width * toScreen.xAxis.length(), box.size.height * toScreen.yAxis.length()};
  sighting.turn = turnOf(toScreen);
  // A negative determinant means that the axes have swapped handedness, which turning alone cannot
  // do.
  sighting.mirrored = toScreen.xAxis.x * toScreen.yAxis.y - toScreen.xAxis.y * toScreen.yAxis.x < 0;
  sighting.inSight = around.intersects(kInSight);
  // Starts at the origin, then goes along x, up and back. sightingOf reads a quad's corners in the
  // same order, so the two must agree.
  sighting.corners = {toScreen(drawn.origin), toScreen({drawn.right(), drawn.bottom()}),
                      toScreen({drawn.right(), drawn.top()}), toScreen({drawn.left(), drawn.top()})};
  return sighting;
}

// Where a picture has ink, in its own coordinates with y up: pictures are cut out around the point at which
// the game places them, so many have wide clear margins. An empty box if it has none; nothing if it cannot be
// read.
std::optional<Rect> inkOf(const Picture& picture) {
  // Failures are kept too, as an entry with no box.
  static std::map<std::string, std::optional<Rect>> known;
  const auto found = known.find(picture.path);
  if (found != known.end()) return found->second;

  std::optional<Rect> ink;
  if (const Opacity& opacity = opacityOf(picture); opacity.width > 0) {
    const int width = opacity.width, height = opacity.height;
    // The limits start inside out, so the first inked pixel sets all four, and right stays -1 if
    // there is none.
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (!opacity.inked(x, y)) continue;
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
        bottom = std::max(bottom, y);
      }
    }
    // In the sprite's units, which are the picture's size.
    const float across = picture.size.width / static_cast<float>(width);
    const float down = picture.size.height / static_cast<float>(height);
    ink = Rect{};
    if (right >= 0) {
      // Rows count from the top but y goes up, hence the flip. With 100 rows, ink in rows 10 to 29
      // and a scale of 0.5, the box starts at (100 - 1 - 29) * 0.5 = 35 and is 20 * 0.5 = 10 high.
      ink =
          Rect{{static_cast<float>(left) * across, static_cast<float>(height - 1 - bottom) * down},
               {static_cast<float>(right - left + 1) * across, static_cast<float>(bottom - top + 1) * down}};
    }
  }
  return known[picture.path] = ink;
}

bool isPartOfTheControls(const Node& node) {
  // Starts at the node itself and climbs, so a label or picture anywhere inside a button counts as
  // well.
  for (const Node* each = &node; each; each = each->parent()) {
    if (dynamic_cast<const Button*>(each)) return true;
  }
  const auto* sprite = dynamic_cast<const Sprite*>(&node);
  return sprite && sprite->file() == "Indication.png";
}

}  // namespace

const Opacity& opacityOf(const Picture& picture) {
  static std::map<std::string, Opacity> known;
  const auto found = known.find(picture.path);
  if (found != known.end()) return found->second;

  // Entered before reading, so each early return leaves a remembered Opacity of width 0, which
  // inkOf takes as unreadable. References into a map survive later insertions, so callers may hold
  // the result.
  Opacity& opacity = known[picture.path];
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (picture.path.empty() || picture.text || !png_image_begin_read_from_file(&image, picture.path.c_str()))
    return opacity;
  image.format = PNG_FORMAT_RGBA;
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    return opacity;
  }
  // Set only once the pixels are decoded, so a width above 0 implies that alpha is filled.
  opacity.width = static_cast<int>(image.width);
  opacity.height = static_cast<int>(image.height);
  opacity.alpha.reserve(pixels.size() / 4);
  // Alpha is the fourth byte of each RGBA pixel: two pixels give indices 3 and 7.
  for (std::size_t i = 3; i < pixels.size(); i += 4) opacity.alpha.push_back(pixels[i]);
  return opacity;
}

std::string Sighting::describe() const {
  std::ostringstream text;
  if (isSlot()) {
    text << owner << " slot " << slot << " (" << look << ")";
  } else {
    text << look;
  }
  text << " at (" << std::lround(centre.x) << ", " << std::lround(centre.y) << "), "
       << std::lround(size.width) << " x " << std::lround(size.height);
  if (std::abs(turn) >= 1) text << " turned " << std::lround(turn);
  if (mirrored) text << " mirrored";
  return text.str();
}

Frame lookAround() {
  Frame frame;
  // The frame's list of pictures is in the design's coordinates.
  const Scene* scene = director().runningScene();
  const Transform toDesign = scene ? scene->toParentTransform() : Transform{};
  const auto inDesign = [&](Sighting& sighting) {
    // Only the corners move to the design's coordinates; centre, size and turn stay in the
    // screen's.
    for (Vec2& corner : sighting.corners) corner = toDesign(corner);
  };
  for (const Node* node : allNodes()) {
    if (!isShown(*node) || isPartOfTheControls(*node)) continue;
    if (const auto* sprite = dynamic_cast<const Sprite*>(node)) {
      if (sprite->file().empty() || sprite->contentSize().width <= 0 || !sprite->picture()) continue;
      Rect ink = sprite->localBounds();
      const std::optional<Rect> inked = inkOf(*sprite->picture());
      // Ink is measured over the whole picture, so it fits only a sprite whose bounds have the
      // picture's size. Otherwise, or if the file cannot be read, the full bounds stand.
      if (inked && ink.size == sprite->picture()->size) {
        if (inked->size.width <= 0) continue;  // nothing to see
        const float width = ink.size.width;
        ink = *inked;
        // A flip reflects the ink within the sprite's width: at width 100, ink from 10 to 30 comes
        // to start at 70.
        if (sprite->flippedX()) ink.origin.x = width - ink.right();
      }
      Sighting sighting = seen(toScene(*sprite), ink, sprite->localBounds());
      if (sighting.size.width <= 0 || sighting.size.height <= 0) continue;
      // The flip is not in the transform, so it is combined here: a flipped sprite under a
      // mirrored parent reads as unmirrored.
      sighting.mirrored = sighting.mirrored != sprite->flippedX();
      sighting.alpha = static_cast<float>(sprite->opacity()) / 255;
      inDesign(sighting);
      sighting.node = sprite;
      sighting.look = sprite->file();
      // Taken before the insertion, so the first entry gets 0.
      sighting.order = static_cast<int>(frame.size());
      frame.emplace(std::pair{node, std::string()}, sighting);
    } else if (const auto* skeleton = dynamic_cast<const Skeleton*>(node)) {
      const Transform toScreen = toScene(*skeleton);
      bool drawsSomething = false;
      for (const Skeleton::DrawnSlot& slot : skeleton->drawnSlots()) {
        Sighting sighting = seen(toScreen * slot.toSkeleton, slot.box, slot.box);
        if (sighting.size.width <= 0 || sighting.size.height <= 0) continue;
        // Both opacities multiply: a slot at 0.5 in a skeleton at 51 of 255 draws at 0.1.
        sighting.alpha = slot.alpha * static_cast<float>(skeleton->opacity()) / 255;
        inDesign(sighting);
        sighting.node = skeleton;
        sighting.slot = slot.name;
        sighting.look = slot.attachment;
        sighting.owner = skeleton->name();
        sighting.order = static_cast<int>(frame.size());
        frame.emplace(std::pair{node, slot.name}, sighting);
        drawsSomething = true;
      }
      if (drawsSomething) {
        // Added after its slots, so its order is higher than theirs.
        Sighting whole = wholeSkeleton(*skeleton);
        whole.order = static_cast<int>(frame.size());
        frame.emplace(std::pair{node, std::string()}, whole);
      }
    }
  }
  return frame;
}

Sighting sightingOf(const Quad& quad, const Transform& toLayer) {
  // Maps the unit square onto the quad from three corners; the third in order is taken to complete
  // a parallelogram.
  const Transform unit{quad.corners[1] - quad.corners[0], quad.corners[3] - quad.corners[0], quad.corners[0]};
  const Rect whole{{0, 0}, {1, 1}};
  Rect ink = whole;
  const Rect& source = quad.source;
  // The source's size is a divisor below, so zero must be kept out; a negative one may pass.
  if (quad.picture && !quad.picture->text && source.size.width != 0 && source.size.height != 0) {
    if (const std::optional<Rect> inked = inkOf(*quad.picture);
        inked && inked->size.width > 0 && quad.picture->size.width > 0 && quad.picture->size.height > 0) {
      // From the picture's units to its fractions, then to those of the part that the quad shows.
      const Size size = quad.picture->size;
      const auto toUnit = [&](Vec2 at) {
        return Vec2{(at.x / size.width - source.origin.x) / source.size.width,
                    (at.y / size.height - source.origin.y) / source.size.height};
      };
      // With a picture 200 wide, ink from 50 to 100 and a source starting at 0.25 and 0.5 wide,
      // the ink runs from 0 to 0.5: the left half of the quad. A negative source size swaps the
      // ends, hence the min and abs below.
      const Vec2 a = toUnit(inked->origin), b = toUnit({inked->right(), inked->top()});
      ink = Rect{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::abs(b.x - a.x), std::abs(b.y - a.y)}};
      // Ink outside the part that the quad shows is cut away.
      ink = ink.overlap(whole);
    }
  }
  Sighting sighting = seen(toLayer * unit, ink, whole);
  // Replaces the corners from seen, which toLayer has already moved to the screen, with the list's
  // own.
  sighting.corners = quad.corners;
  sighting.alpha = static_cast<float>(quad.color.a) / 255;
  sighting.look = quad.picture ? quad.picture->name : std::string();
  return sighting;
}

Sighting wholeSkeleton(const Node& skeleton) {
  // Uses the skeleton's full local bounds as both boxes, with no search for ink.
  Sighting sighting = seen(toScene(skeleton), skeleton.localBounds(), skeleton.localBounds());
  sighting.alpha = static_cast<float>(skeleton.opacity()) / 255;
  sighting.node = &skeleton;
  sighting.look = fileOf(skeleton);
  sighting.whole = true;
  return sighting;
}

}  // namespace lf
