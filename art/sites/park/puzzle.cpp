// The pop-up in which the player puts the big wheel together.
#include "kit/pack.h"
#include "props/landscape.h"
#include "props/sky.h"
#include "sites/park/park.h"

namespace art::park {
namespace {

constexpr Point kCentre{512, 384};
// The window frames the wheel; the tray, taller than the window is low, holds each card whole.
constexpr Box kPanel{322, 236, 380, 330}, kTray{160, 8, 704, 222};

Drawing onPanel(int piece);
Drawing ghostOf(const Drawing& piece);

// The window shows the wheel's pieces as pale ghosts where they go; each piece covers its own as it lands,
// so the overlays over them draw nothing until then.
void panel(Canvas& c) {
  const Box window = kPanel.grown(-22);
  c.solid(rect(kPanel, 44), kLeaf, 5);
  c.highlight({kPanel.at(0.1, 0.98), kPanel.at(0.4, 0.98)});
  c.fill(rect(window.grown(4), 28), kWhite);
  const auto inside = c.clip(rect(window, 24));
  c.gradient(rect(window), 0xf2fbff, 0xb5e3fc);
  cloud(c, {396, 512}, 0.4);
  cloud(c, {640, 474}, 0.34);
  c.fill(ellipse({420, 290}, 150, 44) + ellipse({620, 290}, 130, 36), 0xc2e8ad);
  lawn(c, rect(window.x, window.y, window.w, 40));
  for (int n = 1; n <= kWheelPieces; ++n) ghostOf(onPanel(n))(c);
}

void spanner(Canvas& c) {
  const Shape jaws = circle({0, 34}, 22) - rect(-9, 30, 18, 30, 4);
  c.fill(jaws, darker(kWood, 0.14));
  c.fill(capsule({0, 14}, {0, -46}, 17), darker(kWood, 0.14));
}

void tray(Canvas& c) {
  c.solid(rect(kTray, 34), kWood, 5);
  c.solid(rect(kTray.x + 14, kTray.y + 12, 590, kTray.h - 24, 24), kCream, 3, darker(kWood, 0.2));
  c.place(spanner, {814, 119}, 1, -20);
}

// The dragged piece is its overlay, held at the finger, and its card is the same picture: picked up, the card
// stays just as it was, and the piece lands as large as it was dragged. So the wheel is only as large as
// the tray has room for each card side by side, with its hub 20 above the centre, so that each card lies
// in the tray from the foot of the stand to the top of the rim.
Drawing onPanel(int piece) { return placed(nth(bigWheelPiece, piece), {512, 297}, 0.6); }

Drawing ghostOf(const Drawing& piece) {
  return [=](Canvas& c) { c.faded(0.26, [&](Canvas& c) { c.tinted(0x4d86b3, piece); }); };
}

void addPictures(Pack& pack) {
  pack.cut("PV_Popup.png", kCentre, panel);
  pack.cut("PV_MiniPopup.png", {514, 198}, tray);
  for (int n = 1; n <= kWheelPieces; ++n) {
    pack.centred(numbered("PV_PopupU%d.png", n), {2, 2}, [](Canvas&) {});
    pack.cut(numbered("PV_PopupU1T%d.png", n), kCentre, onPanel(n));
    pack.cut(numbered("PV_PopupPnl%d.png", n), kCentre, onPanel(n));
  }
}

const Recipe recipe{"park", addPictures};

}  // namespace
}  // namespace art::park
