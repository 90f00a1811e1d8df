#pragma once

#include <optional>
#include <string>

#include "engine/geometry.h"

namespace lf {

enum class HorizontalAlignment { Left, Centre, Right };

// Words to be set in white; the quad that shows them gives them their colour.
struct Text {
  std::string words;
  float fontSize = 0;
  float wrapWidth = 0;  // 0: lines break only where the words say so
  HorizontalAlignment alignment = HorizontalAlignment::Left;
};

// What the engine knows of a picture. Its pixels live in the back end, which may drop and reload them.
struct Picture {
  int id = 0;        // counts up from 0 in the order of first use
  std::string name;  // the asset's name
  std::string path;  // the picture's file or, for a text, the font's
  std::optional<Text> text;
  Size size;
  bool missing = false;  // drawn as a stand-in
};

}  // namespace lf
