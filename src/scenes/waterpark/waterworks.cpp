#include "scenes/shared/drag_tray.h"
#include "scenes/waterpark/habits.h"
#include "scenes/waterpark/steps.h"

namespace lf::waterpark {
namespace {

// The pop-up on which the player puts the wheel together from six parts.
DragTray* addWheelPuzzle(Site& site) {
  constexpr Vec2 kWheel{506, 466};
  constexpr Vec2 kThumbnails[] = {{242, 166}, {308, 166}, {383, 164}, {451, 163}, {562, 167}, {702, 166}};
  auto* tray = site.make<DragTray>(
      site,
      DragTray::Rules{.target = {504, 462}, .afterOpening = 0.01, .afterLanding = 0.1, .afterRelease = 0.51});
  tray->add("V8_Popup.png", kScreenCentre);
  tray->add("V8_PopBckImg.png", kWheel);

  std::vector<Sprite*> parts;
  for (const std::string& picture : numbered("V8_PopObj%d.png", 1, 6)) {
    parts.push_back(tray->add(picture, kWheel, Start::Hidden));
  }
  for (int i = 0; i < std::ssize(parts); ++i) {
    tray->add({.thumbnail = numbered("V8_PopThumb%d.png", i + 1),
               .place = kThumbnails[i],
               .carried = parts[i]->file(),
               .landing = reveal(parts[i])});
  }
  return tray;
}

}  // namespace

void setPillar(Site& site) {
  auto* truck = bringOrangeFlatbed(site, {"Pillar"});
  const Flight pillar{.picture = "V8_Piller.png",
                      .from = {702, 353},
                      .slots = {"Pillar"},
                      .becomes = site.find("V8_Piller.png"),
                      .height = 300};
  site.onTap(truck).run({handDown(site, truck, pillar), site.driveOff(kLeavesQuietly)});
}

// The crane lowers the wheel, and it turns once the player has put it together.
void mountWheel(Site& site) {
  Skeleton* waterWheel = addWaterWheel(*site.find("V8_Piller.png"), {266, 189});
  waterWheel->setVisible(false);
  auto* crane = bringCrane(site, {701, 71}, "wheel");
  DragTray* puzzle = addWheelPuzzle(site);

  const Exit backsOut{
      .wait = 0.8, .animation = "Run_Back", .by = kWayOut, .seconds = 2, .voice = Voice::None};
  site.onTap(crane).run({
      playAnimation("Tap_To_Idle"),
      sequence(delay(crane->duration("Tap_To_Idle")), hideCargo(crane, {"wheel"})),
      delay(0.2),
      puzzle->open(on(crane, reveal(waterWheel), puzzle->close(), site.driveOff(backsOut))),
  });
}

// The posts and the ladder, then the chutes length by length, and last the top, which turns the water on.
void buildSlide(Site& site) {
  const std::vector<Sprite*> slideParts = site.findAll(numbered("V8_WaterSlideImg%d.png", 1, 7));
  const auto part = [&](int number) { return slideParts[number - 1]; };
  Skeleton* riverWater = addSlideWater(*site.find("V8_StoneGrass.png"));
  riverWater->setVisible(false);

  auto* truck = bringOrangeFlatbed(site, {{"Water Slide %d", 9}});
  std::vector<Sprite*> pieces;
  for (const std::string& picture : numbered("Water Slide %d.png", 1, 9)) {
    pieces.push_back(site.add(picture, {758, 347}, Start::Hidden));
  }
  // Each piece leaves the truck as the one before lands. The posts turn upright on the way.
  const auto lay = [&](int piece, int onto) {
    return handDown(pieces[piece - 1], truck,
                    {.slots = {numbered("Water Slide %d", piece)},
                     .becomes = part(onto),
                     .turn = piece <= 2 ? quarterTurn() : sequence()});
  };
  const auto growChute = [&](int number) { return meanwhile(part(number), fadeOut(0), show(), fadeIn(2.6)); };
  site.onTap(truck).run({
      lay(1, 1),
      lay(2, 2),
      lay(3, 3),
      reveal(part(4)),  // the pool at the foot of the ladder
      growChute(5),
      growChute(6),
      lay(4, 5),
      lay(6, 6),
      lay(7, 5),
      lay(8, 6),
      lay(9, 5),
      lay(5, 7),
      reveal(site.find("V8_WaterSlideImgShade.png")),
      reveal(riverWater),
      site.driveOff(kLeavesQuietly),
  });
}

}  // namespace lf::waterpark
