#pragma once

#include <vector>

#include "kit/geometry.h"
#include "sounds/clip.h"

namespace art::sound {

// The shape of a child's mouth, as its three lowest resonances in hertz.
struct Vowel {
  double first, second, third;
};
inline constexpr Vowel kAh{1030, 1550, 3300};
inline constexpr Vowel kEh{720, 2450, 3500};
inline constexpr Vowel kEe{400, 3050, 3750};
inline constexpr Vowel kOh{640, 1080, 3250};
inline constexpr Vowel kOo{430, 880, 3200};
inline constexpr Vowel kEr{560, 1550, 2050};

// One moment of an utterance; the voice glides from each to the next.
struct Mouth {
  double seconds;
  Vowel vowel;
  double hertz;
  double voice = 1;
  double breath = 0.06;
};
using Utterance = std::vector<Mouth>;

// A child says it; with `size` above 1, a bigger child with a deeper voice.
Clip say(const Utterance& utterance, double size, Random& random);

}  // namespace art::sound
