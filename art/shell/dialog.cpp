// The dialog kit's font and nine-slice panels.
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "kit/pack.h"

namespace art {
namespace {

void addPanel(Pack& pack, const std::string& name, Color color) {
  // Only the outer four pixels keep their size when the panel is stretched.
  pack.picture("images/" + name, {16, 16},
               [=](Canvas& c) { c.solid(rect(1, 1, 14, 14, 3), color, 2, lighter(color, 0.45)); });
}

void addDialog(Pack& pack) {
  addPanel(pack, "btn_basic.png", darker(kCharcoal));
  addPanel(pack, "btn_basic_pressed.png", kAsphalt);
  addPanel(pack, "btn_basic_blue.png", kBlue);
  addPanel(pack, "btn_basic_blue_pressed.png", darker(kBlue, 0.25));

  static constexpr char kFont[] = "fonts/mplus-1p-bold.ttf";
  pack.job(kFont, [](Folder& folder) {
    std::ostringstream bytes;
    if (!(bytes << std::ifstream(LANTERNFOLD_FONT, std::ios::binary).rdbuf()))
      throw std::runtime_error("cannot read " LANTERNFOLD_FONT);
    folder.write(kFont, bytes.str());
  });
}

const Recipe recipe{"shell", addDialog};

}  // namespace
}  // namespace art
