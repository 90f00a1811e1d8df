/*
 * Shows a world's sub-levels as a scrolling row and opens the one that is clicked. The row starts
 * at its far end, glides to the sub-level named by the world's progress and marks it with a burst.
 * Sub-levels count from 1 while levelButtons counts from 0. Whether the row accepts touches also
 * decides whether a click counts, so a click shuts the row before it goes on to ReplaceScreen.
 */
#include "menus/sub_level.h"

#include "app/ad_helper.h"
#include "app/game_state.h"
#include "app/sprite_helper.h"
#include "engine/actions.h"
#include "engine/format.h"
#include "menus/menu_parts.h"

namespace lf {
namespace {

constexpr Size kRowSize{1310, 317};
constexpr int kButtonPitch = 609;
constexpr float kOpeningSeconds = 2;

}  // namespace

SubLevel::SubLevel(const World& world) : Screen(world.grid), world_(world) {
  addMenuBackground(this);
  addRow();
  for (int subLevel = 1; subLevel <= world.count(); ++subLevel) addButton(subLevel);
  setsetting(world.homePicture);

  scheduleOnce("open the row", 0.1, [this] { buttonRow->setTouchEnabled(true); });
  // Waits as long as the opening scroll takes, so that the burst appears where the button comes to
  // rest.
  run(delay(kOpeningSeconds), [this] {
    if (world_.has(*world_.progress)) burstOn(*world_.progress);
  });
}

void SubLevel::addRow() {
  buttonRow =
      make<ScrollView>(ScrollView::Direction::Horizontal, kRowSize, Size{world_.count() * kButtonPitch, 287});
  buttonRow->setPosition({-128, 221});
  buttonRow->setTouchEnabled(false);
  buttonRow->jumpToPercent(100);

  const int next = *world_.progress;
  // Two neighbours share a scroll position: sub-levels 1 and 2 use entry 0, 3 and 4 use entry 1,
  // and 5 uses entry 2. Without a next sub-level the row stays at its end.
  if (world_.has(next)) buttonRow->scrollToPercent(world_.scrollPercentages[(next - 1) / 2], kOpeningSeconds);
}

void SubLevel::addButton(int subLevel) {
  auto* button = buttonRow->container()->make<Button>(numbered(world_.buttonPicture, subLevel));
  button->setSwallowsTouches(false);
  button->run(randomPulse(0.3, 0.5));
  // The centres lie at x 300, 909, 1518 and so on.
  button->setPosition({300 + kButtonPitch * (subLevel - 1), kRowSize.height / 2});
  button->onTouch([this, subLevel](Button::Event event) { onButtonClicked(subLevel, event); });
  levelButtons.push_back(button);
}

void SubLevel::onTouchBegan(Vec2 point) { pressBack(point, ScreenId::LevelScreen); }

void SubLevel::onButtonClicked(int subLevel, Button::Event event) {
  // A disabled row means that it has not opened yet or that a click has been taken.
  if (event != Button::Event::Ended || !buttonRow->touchEnabled() || isLeaving()) return;
  buttonRow->setTouchEnabled(false);
  burstOn(subLevel);
  LEVEL_NO = subLevel;
  ReplaceScreen(subLevel);
}

void SubLevel::ReplaceScreen(int subLevel) {
  if (isLeaving()) return;
  // Logged before the check, so a request for a sub-level that the world lacks is reported too.
  AdHelper::logEvent(numbered(world_.event, subLevel).c_str());
  if (!world_.has(subLevel)) return;
  leave(ScreenId::View1, Transition::fade(0.3), [&] { RSCENENO = world_.vehicle(subLevel); });
}

void SubLevel::burstOn(int subLevel) {
  const Button* button = levelButtons[subLevel - 1];
  // The button moves with the scrolled container, so its middle is taken through world coordinates
  // to find its present place on the screen.
  SH.PlayParticleComp(this, toLocal(button->toWorld(SH.GetMid(button))), false);
}

}  // namespace lf
