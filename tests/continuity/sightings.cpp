#include "continuity/sightings.h"

#include <cmath>
#include <sstream>

#include "engine/button.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"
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
      Sighting sighting = seen(toScene(*sprite), sprite->localBounds());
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
