#pragma once

namespace art {

// Straight red, green, blue and alpha from 0 to 1. A number such as 0xffc52f converts to one.
struct Color {
  double r = 0, g = 0, b = 0, a = 1;

  constexpr Color() = default;
  constexpr Color(int hex) : r((hex >> 16) / 255.0), g((hex >> 8 & 255) / 255.0), b((hex & 255) / 255.0) {}
};

Color mix(Color from, Color to, double amount = 0.5);
Color darker(Color color, double amount = 0.15);  // a richer, deeper shade; 1 is black
Color lighter(Color color, double amount = 0.3);  // 1 is white
Color alpha(Color color, double opacity);         // multiplies the colour's own
Color outlineOf(Color fill);                      // the shade that Canvas::solid draws round a fill

// The palette.
inline constexpr Color kYellow = 0xffc52f, kOrange = 0xff8a30, kRed = 0xe8533f, kBlue = 0x3d9be9,
                       kGrass = 0x86cf58, kSand = 0xf2d18b, kEarth = 0xb9814f, kWood = 0xd99a55,
                       kCream = 0xfff1d2, kSilver = 0xc5cad1, kSteel = 0x7c8a99, kCharcoal = 0x3b4250,
                       kGlass = 0xc9efff;

// Colours that go with it.
inline constexpr Color kWhite = 0xffffff, kGreen = 0x43a04a, kLeaf = 0x5cb956, kBark = 0xa06a3c,
                       kBrick = 0xd9694a, kSky = 0x64c3f7, kWater = 0x4fc0ee, kTeal = 0x2fbfae,
                       kPink = 0xff8fab, kPurple = 0x9b72dc, kAsphalt = 0x646d7b, kConcrete = 0xd5d6d2;

}  // namespace art
