#pragma once

#include <vector>

#include "app/screen.h"
#include "app/worlds.h"
#include "engine/button.h"
#include "engine/scroll_view.h"

namespace lf {

// A world's grid: a row of buttons, one for each sub-level, that scrolls to the one that comes next.
class SubLevel : public Screen {
 public:
  explicit SubLevel(const World& world);

  // Reports the sub-level and, if the world has it, goes on to the assembly of its vehicle.
  void ReplaceScreen(int subLevel);

 protected:
  void onTouchBegan(Vec2 point) override;

 private:
  void addRow();
  void addButton(int subLevel);
  void onButtonClicked(int subLevel, Button::Event event);
  void burstOn(int subLevel);

  const World& world_;
  ScrollView* buttonRow = nullptr;
  std::vector<Button*> levelButtons;
};

}  // namespace lf
