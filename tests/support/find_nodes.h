#pragma once

#include <string>
#include <vector>

#include "engine/node.h"

// Ways to look at the running scene, which during a transition is the outgoing one.
namespace lf {

// Everything below `root`, each parent before its children, siblings in drawing order.
std::vector<Node*> descendants(const Node& root);
// The same for the running scene.
std::vector<Node*> allNodes();

// A sprite's present picture, a skeleton's name or a particle system's file; empty for other nodes.
std::string fileOf(const Node& node);
// Whether the node and all above it are visible, and it is not wholly clear.
bool isShown(const Node& node);
// Where the node's anchor stands, and what it covers, in the coordinates of its scene.
Vec2 placeOf(const Node& node);
Rect boxOf(const Node& node);
// From the node's own coordinates to those of its scene.
Transform toScene(const Node& node);

// The nodes of one type and, if one is given, with one file.
template <class Kind = Node>
std::vector<Kind*> findAll(const std::string& file = {}) {
  std::vector<Kind*> found;
  for (Node* node : allNodes()) {
    auto* match = dynamic_cast<Kind*>(node);
    if (match && (file.empty() || fileOf(*node) == file)) found.push_back(match);
  }
  return found;
}

// The first of them, or null.
template <class Kind = Node>
Kind* find(const std::string& file = {}) {
  const std::vector<Kind*> found = findAll<Kind>(file);
  return found.empty() ? nullptr : found.front();
}

// The first node with the file that is shown, or null.
Node* findShown(const std::string& file);
// The files of all nodes that are shown.
std::vector<std::string> shownFiles();

}  // namespace lf
