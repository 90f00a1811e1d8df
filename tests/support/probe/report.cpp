/*
 * Describes events and the node tree as JSON and prints them, with the time as the first field.
 * The tree is written as a flat list in which every node gives the index of its parent. Skeletons
 * add their drawn slots, and progress timers their percentage.
 */
#include "support/probe/report.h"

#include <array>
#include <iostream>
#include <nlohmann/json.hpp>

#include "engine/audio.h"
#include "engine/button.h"
#include "engine/particle_system.h"
#include "engine/progress_timer.h"
#include "engine/skeleton.h"

namespace lf {
namespace {

using Json = nlohmann::ordered_json;

// Keeps three decimal places, so 12.34567 becomes 12.346 and float noise stays out of the output.
double rounded(double value) { return std::round(value * 1000) / 1000; }

void print(double time, const Json& fields) {
  // Time keeps six places, finer than the other numbers, which go through `rounded`.
  Json line{{"t", std::round(time * 1e6) / 1e6}};
  line.update(fields);
  // Invalid UTF-8 in a name is replaced; by default `dump` would throw on it.
  std::cout << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

Json describe(const Event& event) {
  // Indexed by the value of the transition's kind, so the order has to match that enum. `at`
  // throws for a kind beyond the list.
  constexpr std::array kTransitions{"none", "fade", "slide"};
  switch (event.kind) {
    case Event::Touch:
      return {{"event", "touch"},
              {"phase", event.name},
              {"x", rounded(event.point.x)},
              {"y", rounded(event.point.y)}};
    case Event::Sound: return {{"event", "sound"}, {"file", event.name}, {"loop", event.loop}};
    case Event::Animation: return {{"event", "animation"}, {"skeleton", event.detail}, {"name", event.name}};
    case Event::Scene:
      return {{"event", "scene"},
              {"screen", event.name},
              {"transition", kTransitions.at(static_cast<std::size_t>(event.transition.kind))},
              {"seconds", rounded(event.transition.seconds)}};
    case Event::Problem: return {{"event", "missing"}, {"name", event.name}, {"reason", event.detail}};
    case Event::HostCall: return {{"event", "host"}, {"method", event.name}, {"text", event.detail}};
  }
  return {};
}

const char* kindOf(const Node* node) {
  // The first match wins, so a class has to be tested ahead of any class it derives from.
  if (dynamic_cast<const Button*>(node)) return "button";
  if (dynamic_cast<const ProgressTimer*>(node)) return "progress";
  if (dynamic_cast<const Sprite*>(node)) return "sprite";
  if (dynamic_cast<const Skeleton*>(node)) return "skeleton";
  if (dynamic_cast<const ParticleSystem*>(node)) return "particle";
  return "node";
}

// Edges, not origin and size: a box at (10, 20) that is 30 wide and 40 high gives [10, 20, 40,
// 60].
Json corners(const Rect& box) {
  return {rounded(box.left()), rounded(box.bottom()), rounded(box.right()), rounded(box.top())};
}

Json slotsOf(const Skeleton& skeleton) {
  const Transform skeletonToScene = toScene(skeleton);
  Json slots = Json::array();
  for (const Skeleton::DrawnSlot& slot : skeleton.drawnSlots()) {
    // The slot's box is taken from its own coordinates to the skeleton's and then to the scene's,
    // in one product that applies right to left.
    slots.push_back({{"name", slot.name},
                     {"attachment", slot.attachment},
                     {"alpha", rounded(slot.alpha)},
                     {"box", corners((skeletonToScene * slot.toSkeleton).bounds(slot.box))}});
  }
  return slots;
}

Json describe(const Node& node, int parent) {
  // Position, scale and box are as the node reports them, not converted to the scene's coordinates
  // as the slots' boxes are.
  Json fields{{"parent", parent},
              {"kind", kindOf(&node)},
              {"file", fileOf(node)},
              {"x", rounded(node.position().x)},
              {"y", rounded(node.position().y)},
              {"visible", node.visible()},
              {"opacity", node.opacity()},
              {"scaleX", rounded(node.scale().x)},
              {"scaleY", rounded(node.scale().y)},
              {"rotation", rounded(node.rotation())},
              {"z", node.zOrder()},
              {"tag", node.tag()},
              {"box", corners(node.boundingBox())}};
  if (const auto* skeleton = dynamic_cast<const Skeleton*>(&node)) {
    fields["animation"] = skeleton->animation();
    fields["slots"] = slotsOf(*skeleton);
  }
  if (const auto* bar = dynamic_cast<const ProgressTimer*>(&node))
    fields["percent"] = rounded(bar->percentage());
  return fields;
}

void listChildren(const Node& parent, int parentIndex, Json& nodes) {
  for (const auto& child : parent.children()) {
    // A node is added before its children, so its index is the list's last at that moment. If the
    // scene holds A and C, and A holds B, the list is A (parent -1), B (parent 0), C (parent -1).
    nodes.push_back(describe(*child, parentIndex));
    listChildren(*child, static_cast<int>(nodes.size()) - 1, nodes);
  }
}

}  // namespace

void printEvent(const Event& event) { print(event.time, describe(event)); }

void printTree(const GameRig& game) {
  Json state, nodes = Json::array();
  for (const auto& [name, global] : progressGlobals()) state[name] = *global;
  // The scene itself is not listed; a parent of -1 stands for it.
  listChildren(game.scene(), -1, nodes);
  print(game.now(), {{"event", "tree"},
                     {"screen", game.scene().name()},
                     {"state", state},
                     {"loops", audio().loops()},
                     {"nodes", nodes}});
}

}  // namespace lf
