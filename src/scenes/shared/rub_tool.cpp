/*
 * Lets the player drag a tool over the work, and builds the growing coat on top of that. offerTool
 * registers touch handlers that share one Rubbing, and returns the action that slides the tool in
 * and arms it. A touch on the armed tool starts a drag, and each move is passed to `rub`. Letting
 * go early brings the tool back and arms it again, while a finished job sends it out and runs
 * `afterwards`.
 */
#include "scenes/shared/rub_tool.h"

#include <utility>

#include "app/sprite_helper.h"
#include "engine/audio.h"

namespace lf {
namespace {

constexpr Vec2 kSlide{500, 0};
constexpr int kCoatPerStroke = 2;
constexpr int kCoatWhole = 250;

class Rubbing {
 public:
  // Reads the sprite's position and visibility, so the tool must be in its waiting place when this
  // runs, before slideIn shows and moves it. The rest is 500 to the right of that place.
  Rubbing(Site& site, RubTool tool)
      : site_(site),
        tool_(std::move(tool)),
        rest_(tool_.sprite->position() + kSlide),
        waitsHidden_(!tool_.sprite->visible()) {}

  Action slideIn() { return on(tool_.sprite, show(), moveBy(kSlide, 0.5, backOut), getReady()); }

  bool take(Vec2 point) {
    // False leaves the touch to the site's other handlers.
    if (!armedAt(tool_.sprite, point)) return false;
    acceptTouch(&site_, tool_.sprite);
    tool_.sprite->setPosition(point);
    dragging = true;
    return true;
  }

  void carry(Vec2 point) {
    if (!dragging) return;
    tool_.sprite->setPosition(point);
    if (!tool_.rub(point)) return;
    const Action slideOut = sequence(moveBy(-kSlide, 0.5, backIn), waitsHidden_ ? hide() : sequence());
    // getReady is not run here, so a finished tool is not armed again. `dragging` is now false
    // too, so lifting the finger does nothing more.
    putDown(sequence(delay(0.2), slideOut, tool_.afterwards));
  }

  void letGo() {
    if (dragging) putDown(getReady());
  }

 private:
  Action getReady() {
    // `this` stays valid because the site's touch handlers share ownership of the Rubbing.
    const auto hint = [this] {
      if (const auto target = tool_.hint()) SH.setMoveIndication(&site_, rest_, *target, 0.2);
    };
    return sequence(hint, fadeTo(kArmed, 0.2));
  }

  void putDown(Action then) {
    dragging = false;
    tool_.letGo();
    // The tool must be back at its rest before `then` runs, because slideOut moves by a distance
    // from wherever it is.
    tool_.sprite->run(moveTo(rest_, 0.5), std::move(then));
  }

  Site& site_;
  RubTool tool_;
  Vec2 rest_;
  bool waitsHidden_;
  bool dragging = false;
};

// Returns true if this stroke has made the coat whole.
bool thicken(Site& site, const Coat& work) {
  // The coat's own opacity is the count of strokes, so it should start at 0: move 124 makes it
  // 248, and move 125 reaches 250 and finishes it.
  work.coat->setOpacity(work.coat->opacity() + kCoatPerStroke);
  if (work.coat->opacity() < kCoatWhole) return false;
  SH.PlayParticleComp(&site, work.area->position(), true);
  work.covered->setOpacity(0);
  work.coat->setOpacity(255);
  return true;
}

}  // namespace

Action offerTool(Site& site, RubTool tool) {
  const auto rubbing = std::make_shared<Rubbing>(site, std::move(tool));
  site.onTouch({.began = [=](Vec2 point) { return rubbing->take(point); },
                .moved = [=](Vec2 point) { rubbing->carry(point); },
                .ended = [=](Vec2) { rubbing->letGo(); }});
  return rubbing->slideIn();
}

Action offerCoat(Site& site, const Coat& work) {
  // Shared by `rub` and `letGo`. Zero means that no loop is playing, which keeps later moves of
  // the same drag from starting another.
  const auto soundId = std::make_shared<SoundId>();
  const auto stroke = [&site, work, soundId](Vec2) {
    if (!touches(work.tool, work.area)) return false;
    if (work.sound && *soundId == 0) *soundId = audio().loopEffect(work.sound);
    return thicken(site, work);
  };
  return offerTool(
      site, {.sprite = work.tool,
             .hint = [work] { return work.hints ? std::optional(work.area->position()) : std::nullopt; },
             .rub = stroke,
             .letGo = [soundId] { audio().stopEffect(std::exchange(*soundId, 0)); },
             .afterwards = sequence(voiceClip(), site.handOver())});
}

}  // namespace lf
