/*
 * Searches the running scene's tree and converts places in it to scene coordinates. The searches
 * walk a fresh list of nodes at each call, and the pointers they return are good only while those
 * nodes live. The conversions share parentToScene, which climbs from a node towards the scene.
 */
#include "support/find_nodes.h"

#include "engine/director.h"
#include "engine/particle_system.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"

namespace lf {
namespace {

void collect(const Node& parent, std::vector<Node*>& nodes) {
  for (const auto& child : parent.children()) {
    nodes.push_back(child.get());
    collect(*child, nodes);
  }
}

// From the coordinates that the node is placed in to those of its scene.
Transform parentToScene(const Node& node) {
  // The climb ends at a child of the scene with the identity, so the scene's own transform stays
  // out. If such a child's transform shifts by (100, 50), a node at (10, 0) inside it is placed at
  // (110, 50).
  const Node* parent = node.parent();
  return parent && parent->parent() ? parentToScene(*parent) * parent->toParentTransform() : Transform{};
}

}  // namespace

std::vector<Node*> descendants(const Node& root) {
  std::vector<Node*> nodes;
  collect(root, nodes);
  return nodes;
}

std::vector<Node*> allNodes() { return descendants(*director().runningScene()); }

std::string fileOf(const Node& node) {
  if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) return sprite->file();
  if (const auto* skeleton = dynamic_cast<const Skeleton*>(&node)) return skeleton->name();
  if (const auto* particles = dynamic_cast<const ParticleSystem*>(&node)) return particles->file();
  return {};
}

bool isShown(const Node& node) {
  for (const Node* each = &node; each; each = each->parent()) {
    if (!each->visible()) return false;
  }
  // Only the node's own opacity counts here, not that of its parents.
  return node.opacity() > 0;
}

Vec2 placeOf(const Node& node) { return parentToScene(node)(node.position()); }

Rect boxOf(const Node& node) { return parentToScene(node).bounds(node.boundingBox()); }

Transform toScene(const Node& node) { return parentToScene(node) * node.toParentTransform(); }

Node* findShown(const std::string& file) {
  for (Node* node : findAll(file)) {
    if (isShown(*node)) return node;
  }
  return nullptr;
}

std::vector<std::string> shownFiles() {
  std::vector<std::string> files;
  for (const Node* node : allNodes()) {
    if (isShown(*node) && !fileOf(*node).empty()) files.push_back(fileOf(*node));
  }
  return files;
}

}  // namespace lf
