#pragma once

#include "vehicles/model.h"

// Cabs, and the faces on them.
namespace art {

struct Face {
  Point eyes;   // between the two, which are 100 wide and 62 high together
  Point mouth;  // 76 wide; the cheek lies to its left
  Color paint;  // of what the mouth is on
  double size = 1;
  Color iris = kBlue;
  bool lashes = false;
};
// The slots "Eyes" (frames Open, Shut) and "Mouth" (Smile, Laugh), which the standard animations work.
void addFace(Model& m, int piece, const Face& face, const std::string& bone = "body");
// The same face as one drawing.
enum class Mood { Smiling, Laughing, Blinking };
void drawFace(Canvas& c, const Face& face, Mood mood);

struct Cab {
  enum Style {
    Machine,  // upright, with a sloping windscreen and a roof plate
    Snub,     // a lorry's, with a short nose
    Flat,     // a lorry's, over the engine
    Round,    // a lorry's, like a bubble
  };

  Box box;  // about 200 x 260 for a face of size 1
  Style style = Machine;
  Color paint = kYellow;
  Color trim = kOrange;  // of the roof plate or the visor
  double faceSize = 1;
  Color iris = kBlue;
  bool lashes = false;
};

// The painted shell with its window and trim, without the face.
void drawCab(Canvas& c, const Cab& cab);
// The face that suits a cab.
Face faceOf(const Cab& cab);
// The shell as the slot "Body", and its face.
void addCab(Model& m, int piece, const Cab& cab, const std::string& bone = "body");

}  // namespace art
