/*
 * Makes the children's cheers, each from a short list of mouth positions with times, vowels and
 * pitches. The lists stand in one table, laughs being worked out from a row of pitches, and each
 * entry also says how many children shout it. For each entry, cheers returns a named effect with a
 * function that makes the sound only when it is called with a source of chance. That function
 * voices the list once for each child and mixes the voices into one clip. The file names count the
 * entries, so the order of the table matters.
 */
#include "sounds/effects.h"
#include "sounds/voice.h"

namespace art::sound {
namespace {

// The breath with which a syllable such as "ha" begins.
Mouth huff(double seconds, Vowel vowel, double hertz) { return {seconds, vowel, hertz, 0, 0.8}; }
// The closed mouth between two syllables.
Mouth hush(double seconds, Vowel vowel, double hertz) { return {seconds, vowel, hertz, 0, 0}; }

// Each pitch gives one syllable: breath for the first 0.35 of its time, then a voice that starts
// 6% above the pitch and falls to 8% below it. With 0.17 seconds each, the second syllable starts
// at 0.17 and its voice at about 0.23. At least one pitch is needed, since the closing mouth takes
// its pitch from the last position.
Utterance laugh(Vowel vowel, std::initializer_list<double> pitches, double secondsEach) {
  Utterance laughter;
  double t = 0;
  for (const double hertz : pitches) {
    laughter.insert(laughter.end(), {huff(t, vowel, hertz),
                                     huff(t + 0.2 * secondsEach, vowel, hertz),
                                     {t + 0.35 * secondsEach, vowel, hertz * 1.06},
                                     {t + 0.7 * secondsEach, vowel, hertz * 0.92, 0.7, 0.2}});
    t += secondsEach;
  }
  laughter.push_back(hush(t + 0.05, vowel, laughter.back().hertz * 0.9));
  return laughter;
}

struct Cheer {
  Utterance utterance;
  // Entries that give no number are shouted by a single child.
  int children = 1;
};

// The eighth and ninth greet a finished step, so a whole group shouts them.
std::vector<Cheer> allCheers() {
  // clang-format off
  return {
      // Yay!
      {{{0, kEe, 330, 0.4}, {0.07, kEe, 380, 0.6}, {0.17, kEh, 510}, {0.42, kEh, 480},
        {0.65, kEe, 350, 0.5}}},
      // Woo-hoo!
      {{{0, kOo, 340, 0.4}, {0.18, kOo, 520}, huff(0.25, kOo, 500), huff(0.3, kOo, 600), {0.36, kOo, 680},
        {0.75, kOo, 440, 0.6}}},
      // Wow!
      {{{0, kOo, 290, 0.3}, {0.1, kOo, 340, 0.6}, {0.24, kAh, 480}, {0.45, kAh, 420},
        {0.72, kOo, 290, 0.5}}},
      // Whee!
      {{{0, kOo, 350, 0.4}, {0.08, kOo, 390, 0.6}, {0.19, kEe, 520}, {0.5, kEe, 700}, {0.8, kEe, 600, 0.6}}},
      // Ha-ha-ha-ha!
      {laugh(kAh, {480, 450, 410, 370}, 0.17)},
      // Ya-hoo!
      {{{0, kEe, 340, 0.4}, {0.1, kAh, 420}, {0.22, kAh, 430}, huff(0.29, kOh, 450), {0.39, kOo, 620},
        {0.55, kOo, 610}, {0.82, kOo, 430, 0.5}}},
      // Ooh!
      {{{0, kOo, 330, 0.6}, {0.25, kOo, 540}, {0.45, kOh, 500}, {0.7, kOo, 360, 0.6}}},
      // Yaaay!
      {{{0, kEe, 340, 0.4}, {0.16, kEh, 470}, {0.4, kEh, 500}, {0.85, kEh, 460, 0.9}, {1.2, kEe, 360, 0.3}},
        5},
      // Hooray!
      {{huff(0, kOo, 340), {0.09, kOo, 370, 0.8}, {0.2, kOo, 360, 0.8}, {0.3, kEr, 380, 0.6},
        {0.43, kEh, 520}, {0.9, kEh, 480}, {1.25, kEe, 370, 0.3}}, 5},
      // Yippee!
      {{{0, kEe, 380, 0.4}, {0.12, kEe, 470}, hush(0.17, kEe, 460), hush(0.24, kOo, 520),
        huff(0.26, kEe, 560), {0.31, kEe, 640}, {0.5, kEe, 650}, {0.75, kEe, 470, 0.5}}},
      // A-ha!
      {{{0, kAh, 340, 0.7}, {0.13, kAh, 350, 0.8}, huff(0.19, kAh, 380), huff(0.25, kAh, 480),
        {0.31, kAh, 550}, {0.62, kAh, 380, 0.5}}},
      // Hee-hee-hee-hee-hee!
      {laugh(kEe, {560, 620, 590, 540, 500}, 0.13)},
      // Oh yeah!
      {{{0, kOh, 390, 0.8}, {0.2, kOh, 370}, {0.32, kEe, 370, 0.5}, {0.45, kEh, 520}, {0.62, kEh, 470},
        {0.85, kAh, 330, 0.5}}},
      // Hey-hey!
      {{huff(0, kEh, 400), {0.08, kEh, 440}, {0.22, kEe, 420, 0.7}, huff(0.3, kEh, 470), {0.39, kEh, 570},
        {0.68, kEe, 430, 0.6}}, 2},
      // Whoa-ho!
      {{{0, kOo, 300, 0.4}, {0.15, kOh, 450}, {0.3, kOh, 400}, huff(0.37, kOh, 420), {0.46, kOh, 560},
        {0.8, kOo, 380, 0.5}}},
      // Yoo-hoo!
      {{{0, kEe, 500, 0.4}, {0.11, kOo, 587}, {0.28, kOo, 587}, huff(0.35, kOo, 540), {0.43, kOo, 494},
        {0.8, kOo, 485, 0.7}}, 2},
  };
  // clang-format on
}

Clip shout(const Cheer& cheer, Random& random) {
  Clip clip = say(cheer.utterance, 1, random);
  for (int child = 1; child < cheer.children; ++child) {
    // The first voice has size 1 and no delay. The others take turns, odd ones larger and even
    // ones smaller, and the ranges leave out the values around 1, so no voice merely doubles the
    // first. A group of five has two of each.
    const double size = child % 2 == 0 ? random.between(0.84, 0.95) : random.between(1.1, 1.33);
    // Drawn in a statement of its own: among the arguments of one call, the order of the random
    // draws would not be fixed.
    const double late = random.between(0.02, 0.09);
    clip.add(say(cheer.utterance, size, random), late, 0.7);
  }
  return clip.room();
}

}  // namespace

std::vector<Effect> cheers() {
  std::vector<Effect> effects;
  for (const Cheer& cheer : allCheers()) {
    // The size is read before the entry is added, so the names start at vac_snd_1.mp3, and a cheer
    // put in the middle of the table renames all that follow. The function keeps a copy of the
    // cheer, as the table is gone once the loop ends.
    effects.push_back({"vac_snd_" + std::to_string(effects.size() + 1) + ".mp3",
                       [cheer](Random& random) { return shout(cheer, random); }});
  }
  return effects;
}

}  // namespace art::sound
