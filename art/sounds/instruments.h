#pragma once

#include <functional>
#include <string_view>

#include "kit/geometry.h"
#include "sounds/clip.h"

// What the effects and the tune are played on.
namespace art::sound {

// A steady tone; `harmonics` are the strengths of the first, second, third... harmonic.
Clip tone(double seconds, const Curve& hertz, std::initializer_list<double> harmonics = {1});
// White noise.
Clip noise(double seconds, Random& random);
// Noise that keeps an even strength through the seam when it is wrapped to `seconds`.
Clip endlessNoise(double seconds, Random& random);

// Makes one small sound, a different one at each call.
using Grain = std::function<Clip(Random&)>;
// `count` grains of uneven strength, loosely spread over `seconds`.
Clip sprinkle(double seconds, int count, Random& random, const Grain& grain);

// Things that are struck.
Clip woodKnock(double hertz);
Clip metalClang(double hertz, double seconds);
Clip stoneClack(double hertz);
Clip thud(double hertz);
Clip click(double hertz);
Clip bubble(double hertz);

// Grains to sprinkle.
Clip grit(Random& random);
Clip pebble(Random& random);
Clip droplet(Random& random);

// Plays one note that is held for `seconds`; it may ring on beyond them.
using Instrument = Clip (*)(double hertz, double seconds);
Clip marimba(double hertz, double seconds);
Clip chime(double hertz, double seconds);
Clip ukulele(double hertz, double seconds);
Clip flute(double hertz, double seconds);
Clip trumpet(double hertz, double seconds);
Clip bass(double hertz, double seconds);

// The frequency of a note such as "A4" or "F#5".
double pitchOf(std::string_view note);
// Plays a score such as "C5 E5 G5 - . C6", one word every `step` seconds: "-" holds, "." rests.
Clip play(Instrument instrument, std::string_view score, double step);

}  // namespace art::sound
