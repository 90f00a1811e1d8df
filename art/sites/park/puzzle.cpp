// The pop-up in which the player puts the big wheel together.
#include "kit/pack.h"
#include "props/landscape.h"
#include "props/sky.h"
#include "sites/park/park.h"

namespace art::park {
namespace {

constexpr Point kCentre{512, 384};
constexpr Box kPanel{196, 196, 632, 500}, kTray{160, 34, 704, 172};

void panel(Canvas& c) {
  const Box window = kPanel.grown(-22);
  c.solid(rect(kPanel, 44), kLeaf, 5);
  c.highlight({kPanel.at(0.1, 0.98), kPanel.at(0.4, 0.98)});
  c.fill(rect(window.grown(4), 28), kWhite);
  const auto inside = c.clip(rect(window, 24));
  c.gradient(rect(window), 0xf2fbff, 0xb5e3fc);
  cloud(c, {290, 590}, 0.65);
  cloud(c, {745, 535}, 0.55);
  c.fill(ellipse({280, 250}, 220, 70) + ellipse({760, 250}, 200, 56), 0xc2e8ad);
  lawn(c, rect(window.x, window.y, window.w, 48));
}

void spanner(Canvas& c) {
  const Shape jaws = circle({0, 34}, 22) - rect(-9, 30, 18, 30, 4);
  c.fill(jaws, darker(kWood, 0.14));
  c.fill(capsule({0, 14}, {0, -46}, 17), darker(kWood, 0.14));
}

void tray(Canvas& c) {
  c.solid(rect(kTray, 34), kWood, 5);
  c.solid(rect(kTray.x + 14, kTray.y + 12, 590, 140, 24), kCream, 3, darker(kWood, 0.2));
  c.place(spanner, {814, 114}, 1, -20);
}

// The dragged piece is its overlay, held at the finger: the wheel is only so large, and stands so high, that
// every piece lies near the picture's centre.
Drawing onPanel(int piece) { return placed(nth(bigWheelPiece, piece), {512, 234}, 1.08); }

Drawing ghostOf(const Drawing& piece) {
  return [=](Canvas& c) { c.faded(0.26, [&](Canvas& c) { c.tinted(0x4d86b3, piece); }); };
}

void addPictures(Pack& pack) {
  pack.cut("PV_Popup.png", kCentre, panel);
  pack.cut("PV_MiniPopup.png", {514, 198}, tray);
  for (int n = 1; n <= kWheelPieces; ++n) {
    pack.cut(numbered("PV_PopupU%d.png", n), kCentre, ghostOf(onPanel(n)));
    pack.cut(numbered("PV_PopupU1T%d.png", n), kCentre, onPanel(n));
    pack.centred(numbered("PV_PopupPnl%d.png", n), {128, 128}, [=](Canvas& c) {
      c.fit(nth(bigWheelThumbnail, n), around({0, 2}, 114, 114));
    });
  }
}

const Recipe recipe{"park", addPictures};

}  // namespace
}  // namespace art::park
