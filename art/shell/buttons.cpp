// The round buttons, the pointing hand and the plain pictures that every screen shares.
#include "kit/pack.h"

namespace art {
namespace {

constexpr double kButtonRadius = 50;

// Icons are white, drawn for a button of kButtonRadius.
void homeIcon(Canvas& c, Color button) {
  c.fill(polygon({{-33, 1}, {33, 1}, {0, 33}}, 5) + rect(-22, -24, 44, 30, 4), kWhite);
  // The door takes the button's own colour, so it looks like a hole cut through the white house.
  c.fill(rect(-7, -26, 14, 24, 4), button);
}

void gridIcon(Canvas& c, Color) {
  for (int x : {-24, 2})
    for (int y : {-23, 3}) c.fill(rect(x, y, 22, 22, 5), kWhite);
}

void playIcon(Canvas& c, Color button) {
  c.solid(polygon({{-17, -29}, {34, 1}, {-17, 31}}, 10), kWhite, 2, darker(button, 0.2));
}

void rightIcon(Canvas& c, Color) {
  c.fill(polygon({{-2, -29}, {33, 1}, {-2, 31}}, 6) + rect(-27, -11, 32, 24, 5), kWhite);
}

void leftIcon(Canvas& c, Color button) {
  // The mirroring lasts while scope lives, so it has to be held in a variable until the right
  // arrow is drawn.
  const auto scope = c.mirror();
  rightIcon(c, button);
}

void speaker(Canvas& c) {
  c.fill(polygon({{-29, -10}, {-17, -10}, {2, -26}, {2, 28}, {-17, 12}, {-29, 12}}, 4), kWhite);
}

void soundOnIcon(Canvas& c, Color) {
  speaker(c);
  for (int radius : {14, 27}) c.line(arc({2, 1}, radius, -42, 42), kWhite, 5.5);
}

void soundOffIcon(Canvas& c, Color) {
  speaker(c);
  // The two strokes run between y -8 and 10 and cross at (21, 1), clear of the speaker, which ends
  // at x 2.
  for (int side : {-1, 1}) c.line({12, 1 + 9 * side}, {30, 1 - 9 * side}, kWhite, 6);
}

struct Button {
  const char* name;
  double radius;
  Color color;
  void (*icon)(Canvas&, Color);
};

constexpr Button kButtons[] = {
    {"UI_Home.png", 50, kOrange, homeIcon},    {"UI_Level.png", 50, kOrange, gridIcon},
    {"UI_Next.png", 50, kLeaf, rightIcon},     {"LVL_Right.png", 60, kLeaf, rightIcon},
    {"LVL_Left.png", 60, kLeaf, leftIcon},     {"MS_Play.png", 92, kLeaf, playIcon},
    {"MS_Sound1.png", 50, kBlue, soundOnIcon}, {"MS_Sound2.png", 50, kSteel, soundOffIcon},
};

void roundButton(Canvas& c, const Button& button) {
  // Everything below is drawn for radius 50 and scaled here: MS_Play.png, with radius 92, gets a
  // factor of 1.84.
  const auto scope = c.at({}, button.radius / kButtonRadius);
  // This dark disc comes first, 4 lower and 2 larger, so it shows as a thick lower edge beneath
  // the button.
  c.fill(circle({0, -4}, kButtonRadius + 2), darker(button.color, 0.22));
  c.solid(circle({}, kButtonRadius), button.color, 4);
  c.highlight(arc({}, 41, 100, 150));
  button.icon(c, button.color);
}

// A white glove whose fingertip is at the origin.
void hand(Canvas& c) {
  constexpr Color kSeam = 0x44608a;
  const auto scope = c.at({}, 1, 28);
  Shape glove =
      capsule({0, -9}, {0, -70}, 21) + rect(-11, -98, 64, 50, 20) + capsule({-25, -58}, {-2, -85}, 19, 23);
  // The three folded fingers join the glove's single shape, each starting 4 lower than the last,
  // so one outline goes round them all.
  for (int i = 1; i <= 3; ++i) glove += capsule({15 * i + 1, -40 - 4 * i}, {15 * i, -72}, 17);
  c.solid(glove, kWhite, 3.5, kSeam);
  for (int i = 0; i < 3; ++i)
    c.line({9.5 + 14.5 * i, -43 - 3 * i}, {9.5 + 14.5 * i, -60 - i}, lighter(kSeam), 2.5);
  // The cuff comes last to cover the palm's lower edge: it spans y -110 to -93 and the palm ends
  // at -98.
  c.solid(rect(-6, -110, 54, 17, 7), kOrange, 3.5);
}

void addButtons(Pack& pack) {
  // At radius 50 the picture is 106 x 114, and the dark disc, reaching 56 below the centre, just
  // fits. The lambda holds a reference into kButtons, so the table must outlive it, as a namespace
  // constant does.
  for (const Button& button : kButtons)
    pack.centred(button.name, {button.radius * 2.12, button.radius * 2.28},
                 [&button](Canvas& c) { roundButton(c, button); });

  // The game holds the hand a tenth of the way in from its top left corner.
  pack.picture("Indication.png", {130, 130}, [](Canvas& c) { c.place(hand, {13, 117}); });
  pack.centred("CloseNormal.png", {60, 60}, [](Canvas& c) {
    c.solid(circle({}, 27), kRed);
    for (int side : {-1, 1}) c.line({-10, 10 * side}, {10, -10 * side}, kWhite, 7);
  });
  pack.screen("BlackBg.png", [](Canvas& c) { c.fill(rect(kScreen), alpha(0x14203a, 0.6)); });
}

const Recipe recipe{"shell", addButtons};

}  // namespace
}  // namespace art
