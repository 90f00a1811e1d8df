/*
 * Defines the short sounds that answer the player: taps, picking and placing, a swish, a fanfare,
 * a bell and a set of success jingles. Each is a function that builds its clip only when its
 * effect is made, and the list pairs it with a file name, a loudness offset and, for the swish, a
 * loop length. The jingles are data instead, a table of instrument, score and step that one shared
 * lambda plays.
 */
#include "sounds/effects.h"
#include "sounds/instruments.h"

namespace art::sound {
namespace {

struct Jingle {
  Instrument instrument;
  std::string_view score;
  double step;
};

// All in the tune's key, so that they never clash with it.
constexpr Jingle kSuccessJingles[] = {
    {chime, "C6 E6 G6", 0.08},
    {marimba, "C5 E5 G5 C6", 0.075},
    {chime, "G5 - C6", 0.07},
    {ukulele, "C4 E4 G4 C5 E5 G5 C6", 0.04},
    {trumpet, "G4 . C5 - - - -", 0.07},
    {flute, "E5 G5 A5 C6 - - -", 0.07},
    {marimba, "G5 E5 G5 - C6", 0.085},
    {chime, "C6 D6 E6 G6 A6 C7", 0.045},
    {trumpet, "C5 E5 G5 - - -", 0.09},
    {ukulele, "G4 C5 E5 . . . C5 E5 G5", 0.035},
    {flute, "G5 A5 G5 A5 G5 - C6 - - - -", 0.05},
    {marimba, "E5 E5 G5 G5 C6 E6", 0.07},
};

Clip tapButton(Random&) { return tone(0.2, {{0, 420}, {0.05, 790}}, {1, 0.12}).strike(0.004); }

Clip otherButton(Random&) { return woodKnock(784).add(woodKnock(1047), 0.07, 0.8); }

Clip pickUp(Random&) { return tone(0.17, {{0, 330}, {0.17, 990}}, {1, 0.2}).swell(0.02, 0.09); }

// 523 Hz is C5, and a note held for 0 s still rings for the marimba's own 0.7 s.
Clip place(Random&) { return thud(196).add(click(1300), 0, 0.4).add(marimba(523, 0), 0.05, 0.45); }

Clip swish(Random& random) {
  return noise(0.36, random)
      .bandPass({{0, 500}, {0.14, 2100}, {0.36, 800}}, 2.5)
      .lowPass(4000)
      .shape({{0, 0}, {0.12, 1}, {0.22, 0.35}, {0.36, 0}});
}

Clip fanfare(Random& random) {
  constexpr double kStep = 0.11;
  const auto twinkle = [](Random& r) {
    constexpr std::string_view kNotes[] = {"C6", "E6", "G6", "A6", "C7", "E7"};
    // The 6 must match the number of notes in the list above. The negative hold shortens each
    // chime to 0.6 s.
    return chime(pitchOf(kNotes[r.below(6)]), -0.3);
  };
  // The three scores have 13 words each, so their parts stay together. The last chord starts at
  // 0.1 + 6 * 0.11 = 0.76 s, just as the twinkling sets in.
  return thud(220)
      .add(noise(0.25, random).bandPass(1500).strike(), 0, 2)
      .add(play(trumpet, "G4 C5 E5 G5 - E5 G5 - - - - - -", kStep), 0.1)
      .add(play(trumpet, "E4 G4 C5 E5 - C5 E5 - - - - - -", kStep), 0.1, 0.55)
      .add(play(bass, "C3 - - G3 - - C3 - - - - - -", kStep), 0.1, 0.5)
      .add(sprinkle(1.4, 16, random, twinkle).shape({{0, 1}, {1.8, 0.3}}), 0.75, 0.35)
      .room(0.25);
}

Clip schoolBell(Random&) {
  Clip bell;
  for (int stroke = 0; stroke < 7; ++stroke) {
    const double strength = stroke % 2 == 0 ? 1 : 0.7;
    // Both parts ring for 1.1 s, five times the gap between strokes, so up to five strokes sound
    // at once.
    bell.add(metalClang(1047, 1.1), stroke * 0.22, strength * 0.5)
        .add(chime(1047, 0.2), stroke * 0.22, strength);
  }
  return bell.lowPass(5000);
}

}  // namespace

std::vector<Effect> signalSounds() {
  std::vector<Effect> effects = {
      {"Tap Button.mp3", tapButton, -2},
      {"Other button.mp3", otherButton, -2},
      {"Pick UP.mp3", pickUp, -2},
      {"Place.mp3", place, -1},
      {"Swip.wav", swish, -3, 0.4},
      {"Level Complete particle.mp3", fanfare, -1},
      {"SV_SchoolBellRingingSFX.mp3", schoolBell, -1},
  };
  int number = 0;
  for (const Jingle& jingle : kSuccessJingles) {
    // Numbers follow the order of the table from 1, so moving a jingle changes which file it goes
    // to. Capturing by reference is sound because the table lasts as long as the program, beyond
    // this function's return.
    effects.push_back({"EventCompleteSFX" + std::to_string(++number) + ".mp3", [&jingle](Random&) {
                         return play(jingle.instrument, jingle.score, jingle.step).room(0.25);
                       }});
  }
  return effects;
}

}  // namespace art::sound
