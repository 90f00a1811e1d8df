#include "continuity/sightings.h"

#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

#include "engine/button.h"
#include "engine/picture.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"
#include "platform/sdl/png_reader.h"
#include "support/find_nodes.h"

namespace lf {
namespace {

constexpr Rect kInSight{{-128, 0}, {1280, 768}};

// Measured on the up axis, so that a mirrored picture is not taken for a turned one.
float turnOf(const Transform& toScreen) {
  constexpr float kDegrees = 180 / 3.14159265f;
  return std::atan2(toScreen.yAxis.x, toScreen.yAxis.y) * kDegrees;
}

Sighting seen(const Transform& toScreen, const Rect& box) {
  Sighting sighting;
  sighting.centre = toScreen(box.centre());
  const Rect around = toScreen.bounds(box);
  sighting.size = around.size;
  sighting.turn = turnOf(toScreen);
  sighting.inSight = around.intersects(kInSight);
  return sighting;
}

// The share of a picture, from its bottom left, that is not clear: a child sees what is drawn, not the
// room around it. The whole of a picture that cannot be read.
Rect inkOf(const Picture& picture) {
  static std::map<std::string, Rect> known;
  const Rect whole{{0, 0}, {1, 1}};
  if (picture.missing || picture.text) return whole;
  if (const auto found = known.find(picture.path); found != known.end()) return found->second;
  Rect ink = whole;
  try {
    std::vector<Uint8> room;
    const auto surface = sdl::readPng(picture.path, room);
    const int width = surface->w, height = surface->h;
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y) {
      const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
      for (int x = 0; x < width; ++x) {
        constexpr Uint8 kClear = 16;
        if (row[4 * x + 3] <= kClear) continue;
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
    }
    if (right >= left) {
      const float w = static_cast<float>(width), h = static_cast<float>(height);
      ink = {{static_cast<float>(left) / w, static_cast<float>(height - 1 - bottom) / h},
             {static_cast<float>(right + 1 - left) / w, static_cast<float>(bottom + 1 - top) / h}};
    }
  } catch (const std::runtime_error&) {
  }
  return known.emplace(picture.path, ink).first->second;
}

// What a sprite draws of its box.
Rect drawnPart(const Sprite& sprite) {
  const Rect box = sprite.localBounds();
  if (!sprite.picture()) return box;
  Rect ink = inkOf(*sprite.picture());
  if (sprite.flippedX()) ink.origin.x = 1 - ink.origin.x - ink.size.width;
  return {{box.left() + ink.origin.x * box.size.width, box.bottom() + ink.origin.y * box.size.height},
          {ink.size.width * box.size.width, ink.size.height * box.size.height}};
}

bool isPartOfTheControls(const Node& node) {
  for (const Node* each = &node; each; each = each->parent()) {
    if (dynamic_cast<const Button*>(each)) return true;
  }
  const auto* sprite = dynamic_cast<const Sprite*>(&node);
  return sprite && sprite->file() == "Indication.png";
}

}  // namespace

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
  return text.str();
}

Frame lookAround() {
  Frame frame;
  for (const Node* node : allNodes()) {
    if (!isShown(*node) || isPartOfTheControls(*node)) continue;
    if (const auto* sprite = dynamic_cast<const Sprite*>(node)) {
      if (sprite->file().empty() || sprite->contentSize().width <= 0) continue;
      Sighting sighting = seen(toScene(*sprite), drawnPart(*sprite));
      if (sighting.size.width <= 0 || sighting.size.height <= 0) continue;
      sighting.node = sprite;
      sighting.look = sprite->file();
      frame.emplace(std::pair{node, std::string()}, sighting);
    } else if (const auto* skeleton = dynamic_cast<const Skeleton*>(node)) {
      const Transform toScreen = toScene(*skeleton);
      bool drawsSomething = false;
      for (const Skeleton::DrawnSlot& slot : skeleton->drawnSlots()) {
        Sighting sighting = seen(toScreen * slot.toSkeleton, slot.box);
        if (sighting.size.width <= 0 || sighting.size.height <= 0) continue;
        sighting.node = skeleton;
        sighting.slot = slot.name;
        sighting.look = slot.attachment;
        sighting.owner = skeleton->name();
        frame.emplace(std::pair{node, slot.name}, sighting);
        drawsSomething = true;
      }
      if (drawsSomething) frame.emplace(std::pair{node, std::string()}, wholeSkeleton(*skeleton));
    }
  }
  return frame;
}

Sighting wholeSkeleton(const Node& skeleton) {
  Sighting sighting = seen(toScene(skeleton), skeleton.localBounds());
  sighting.node = &skeleton;
  sighting.look = fileOf(skeleton);
  sighting.whole = true;
  return sighting;
}

}  // namespace lf
