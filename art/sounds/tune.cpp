/*
 * Builds a tune from text: each bar pairs a chord with a melody of eight quaver steps, and a
 * strain is eight such bars. perform() lays a strain's bars end to end, each an accompaniment with
 * the leads over it, and song() sets four strains one after another. One Random runs through the
 * whole piece for the shaker's noise, so the order of the calls affects the sound.
 */
#include <array>

#include "sounds/effects.h"
#include "sounds/instruments.h"

// A jaunty song in C major: verse, verse, bridge, verse, of eight bars each.
namespace art::sound {
namespace {

constexpr double kQuaver = 0.26;
constexpr double kBarSeconds = 8 * kQuaver;
// Has to match the four strains of eight bars in song(): tune() gives 32 * 2.08 = 66.56 s as the
// length.
constexpr int kBars = 32;

struct Chord {
  std::string_view bassLine, strum;
};
constexpr Chord kC{"C3 - . . G2 - . .", "G3 C4 E4"};
constexpr Chord kF{"F2 - . . C3 - . .", "A3 C4 F4"};
constexpr Chord kG{"G2 - . . A2 - B2 -", "G3 B3 D4"};
constexpr Chord kDm{"D3 - . . A2 - . .", "A3 D4 F4"};
constexpr Chord kAm{"A2 - . . E3 - . .", "A3 C4 E4"};
constexpr Chord kD{"D3 - . . F#2 - . .", "A3 D4 F#4"};

struct Bar {
  Chord chord;
  std::string_view melody;
};
using Strain = std::array<Bar, 8>;

constexpr Strain kVerse = {{
    {kC, "E5 -  G5 -  G5 E5 C5 -"},
    {kC, "D5 E5 D5 C5 G4 -  -  ."},
    {kF, "A4 -  C5 -  F5 -  E5 D5"},
    {kC, "E5 -  C5 -  G4 -  -  ."},
    {kF, "A4 C5 F5 -  A5 -  G5 F5"},
    {kC, "G5 -  E5 -  C5 -  D5 E5"},
    {kDm, "F5 -  D5 -  A4 -  C5 -"},
    {kG, "D5 -  -  -  .  .  G4 ."},
}};

constexpr Strain kBridge = {{
    {kF, "A5 -  -  G5 F5 -  C5 -"},
    {kF, "F5 -  G5 -  A5 -  -  ."},
    {kC, "G5 -  -  F5 E5 -  C5 -"},
    {kC, "E5 -  F5 -  G5 -  -  ."},
    {kDm, "F5 -  -  E5 D5 -  F5 -"},
    {kAm, "E5 -  -  D5 C5 -  E5 -"},
    {kD, "D5 -  F#5 - A5 -  F#5 -"},
    {kG, "G5 -  -  -  F5 -  D5 -"},
}};

// The verse with the ending that comes home.
constexpr Strain closingVerse() {
  // Works on a copy, so kVerse keeps its own last two bars, on D minor and G; here G and C take
  // their place.
  Strain strain = kVerse;
  strain[6] = {kG, "D5 -  G5 -  F5 -  D5 -"};
  strain[7] = {kC, "C5 -  -  -  .  .  .  ."};
  return strain;
}

Clip octaveChime(double hertz, double seconds) { return chime(hertz * 2, seconds).shape(0.3); }

// Bass on the beats, a strum between them, and a shaker.
Clip accompaniment(const Chord& chord, Random& random) {
  Clip bar;
  bar.add(play(bass, chord.bassLine, kQuaver), 0, 0.5);
  // Played with a step of 0.014 s in place of a quaver, so its three notes all but coincide. It is
  // made once and laid in at 0.52, 0.78 and 1.56 s.
  const Clip strum = play(ukulele, chord.strum, 0.014);
  bar.add(strum, 2 * kQuaver, 0.17).add(strum, 3 * kQuaver, 0.09).add(strum, 6 * kQuaver, 0.17);
  // Fresh noise for each quaver keeps the shaker from repeating itself exactly; the offbeats are
  // the louder.
  for (int quaver = 0; quaver < 8; ++quaver)
    bar.add(noise(0.12, random).bandPass(5500, 2).strike(0.012), quaver * kQuaver,
            quaver % 2 == 0 ? 0.12 : 0.22);
  return bar;
}

Clip perform(const Strain& strain, std::initializer_list<Instrument> leads, Random& random) {
  Clip clip;
  double at = 0;
  for (const Bar& bar : strain) {
    clip.add(accompaniment(bar.chord, random), at);
    for (const Instrument lead : leads) clip.add(play(lead, bar.melody, kQuaver), at, 0.7);
    at += kBarSeconds;
  }
  return clip;
}

Clip song(Random& random) {
  // A strain lasts 16.64 s, so the later ones enter at 16.64, 33.28 and 49.92 s. The room comes
  // last, so that it acts on the whole mix and across the joins.
  return perform(kVerse, {marimba}, random)
      .add(perform(closingVerse(), {marimba, octaveChime}, random), 8 * kBarSeconds)
      .add(perform(kBridge, {flute}, random), 16 * kBarSeconds)
      .add(perform(closingVerse(), {ukulele, octaveChime}, random), 24 * kBarSeconds)
      .room(0.2);
}

}  // namespace

Effect tune() { return {"BGSFX.mp3", song, -9, kBars * kBarSeconds}; }

}  // namespace art::sound
