// Vehicle 10: the concrete mixer.
//
// The sites draw a second copy over the formwork, with a fixed list of slots hidden, and let that one pour.
// The two copies do not move in step, so everything but the chute and the concrete is in a slot of that list.
#include <cmath>

#include "vehicles/lorry.h"

namespace art {
namespace {

// The numbers follow the order of the assembly targets. No stack is given there, so the number
// also decides what covers what: a higher piece lies beneath a lower one, with BackWheel on top
// and Gearbox at the bottom.
enum Piece { BackWheel = 1, MiddleWheel, FrontWheel, Tank, Hopper, Drum, Cabin, Chassis, Gearbox };

constexpr double kWheelRadius = 72, kAxleHeight = 78;
constexpr int kDrumFrames = 10, kStreamFrames = 4;
constexpr Color kWetConcrete = 0xaeb3b6;
constexpr Point kChuteLip{-474, 282}, kPuddle{-496, -78};
constexpr Cab kCab{
    .box = {240, 108, 194, 300}, .style = Cab::Flat, .paint = kLeaf, .trim = kCream, .iris = kBark};

// Draws the drum with its stripes moved left by a share of their spacing. At 0.5 they start at
// -450 - 75 = -525; at 1 they would lie where they did at 0, which lets the frames loop without a
// jump.
void drawDrum(Canvas& c, double turned) {
  constexpr double kPitch = 150;
  auto scope = c.at({-120, 392}, 1, -11);
  const Points outline{{-265, -62}, {-40, -152}, {130, -152}, {240, -84},
                       {240, 84},   {130, 152},  {-40, 152},  {-265, 62}};
  const Shape drum = polygon(outline, 34);
  c.fill(drum, kCream);
  {
    // The stripes reach y 170 and the drum only 152, so they are clipped to it. The clip ends
    // before the outline is stroked, or the outer half of that line would be lost.
    auto inside = c.clip(drum);
    for (double x = -450 - turned * kPitch; x < 400; x += kPitch)
      c.line(Path({x + 75, -170}).bend({x + 65, -40}, {x - 65, 40}, {x - 75, 170}), kOrange, 56);
    // Taking the ellipse out of the rectangle leaves a crescent of shade along the belly: at x 0
    // it runs from -160 up to 60 - 165 = -105.
    c.fill(rect(-280, -160, 540, 200) - ellipse({0, 60}, 340, 165), alpha(kBark, 0.2));
  }
  c.stroke(drum, outlineOf(kOrange), 5);
  c.highlight({{-190, 66}, {-36, 126}, {100, 126}}, 9);
  c.solid(rect(-232, -90, 26, 180, 10), kSteel);
}

// The hopper's stand is bolted to the frame: its foot, up to `kStandFoot`, comes with the frame, which is
// drawn over it and over a little more of it than it has, so that the two meet without a seam.
constexpr double kStandFoot = 245;

void drawStand(Canvas& c) {
  c.shaded(polygon({{-392, 180}, {-290, 180}, {-340, 400}, {-392, 400}}, 10), kSteel);
  for (int y = 225; y < 370; y += 36) c.line({-378, y}, {-356, y}, kSilver, 7);
}

void drawStandFoot(Canvas& c) {
  auto scope = c.clip(rect(-420, 150, 160, kStandFoot + 6 - 150));
  drawStand(c);
}

void drawHopper(Canvas& c) {
  {
    auto scope = c.clip(rect(-420, kStandFoot, 160, 200));
    drawStand(c);
  }
  c.shaded(polygon({{-425, 372}, {-368, 372}, {-345, 530}, {-470, 530}}, 14), kLeaf, 4.5);
  c.solid(rect(-480, 514, 146, 26, 11), lighter(kLeaf), 4, outlineOf(kLeaf));
}

void drawChute(Canvas& c) {
  auto scope = c.at(kChuteLip, 1, 42);
  c.shaded(polygon({{6, 8}, {150, 20}, {150, -40}, {-2, -22}}, 10), kOrange, 4.5);
  for (int x : {44, 88}) c.line({x, 4}, {x, -18}, darker(kOrange, 0.25), 6);
  c.solid(capsule({6, 10}, {150, 22}, 12), lighter(kOrange), 3.5, outlineOf(kOrange));
  drawPin(c, {128, -10}, 11);
}

void drawGearbox(Canvas& c) {
  c.shaded(polygon({{60, 180}, {200, 180}, {175, 385}, {105, 385}}, 16), kSteel);
  c.shaded(rect(128, 296, 76, 150, 32), kBlue, 4.5);
  for (int y : {335, 405}) c.solid(rect(125, y, 82, 10, 4), kSilver, 3);
  c.highlight({{146, 360}, {146, 390}}, 7);
  drawExhaust(c, {226, 180}, 353);
}

// Draws the falling concrete with its lumps moved down by a share of their spacing. Over the four
// frames the top lump stands at 242, 225, 208 and 191; one step on is 174, where the first frame
// has its second lump, so the loop closes.
void drawStream(Canvas& c, double flowed) {
  constexpr double kLumpSpacing = 68;
  const Points fall = Path(kChuteLip + Point{8, 14}).bend({kPuddle.x, kChuteLip.y - 20}, kPuddle);
  Shape stream = band(fall, 34);
  Points lumps;
  for (double y = kChuteLip.y - 40 - flowed * kLumpSpacing; y > kPuddle.y; y -= kLumpSpacing)
    lumps.push_back({kPuddle.x + 16 * std::pow((y - kPuddle.y) / (kChuteLip.y - kPuddle.y), 3), y});
  // Joined to the stream before painting, so that one outline runs round the whole; the highlights
  // and stones need a second loop to lie on top.
  for (Point lump : lumps) stream += ellipse(lump, 24, 27);
  c.solid(stream, kWetConcrete);
  for (Point lump : lumps) {
    c.highlight({lump + Point{-9, 10}, lump + Point{-10, -4}});
    c.fill(circle(lump + Point{8, -10}, 4), kSteel);
  }
}

void drawPuddle(Canvas& c) {
  auto scope = c.at(kPuddle);
  c.solid(ellipse({0, -12}, 104, 26) + ellipse({0, 4}, 62, 30) + circle({0, 22}, 30), kWetConcrete);
  c.highlight({{-74, -6}, {-50, -14}, {-20, -16}});
  for (Point stone : Points{{30, 2}, {62, -16}, {-8, 14}, {10, -24}}) c.fill(circle(stone, 4), kSteel);
}

// Makes the frames that flipThrough later calls by name, so both must number them alike. The share
// stops at (count - 1) / count, short of 1, which would repeat the first frame.
std::vector<Rig::Frame> flipBook(int count, void (*draw)(Canvas&, double share)) {
  std::vector<Rig::Frame> frames(count);
  for (int i = 0; i < count; ++i)
    frames[i] = {numbered("Frame_%d", i), [=](Canvas& c) { draw(c, double(i) / count); }};
  return frames;
}

void flipThrough(Animation& animation, const std::string& slot, int frames, int timesASecond) {
  std::vector<std::string> names(frames);
  for (int i = 0; i < frames; ++i) names[i] = numbered("Frame_%d", i);
  // Rounds up to whole cycles, so that a short animation still ends on a full one: 0.6 s at 2 a
  // second is 1.2, which makes 2.
  animation.cycle(slot, names, int(std::ceil(animation.seconds() * timesASecond)));
}

// The face is painted on the cab's own frames.
void addCabin(Model& m) {
  const auto frame = [](const char* name, Mood mood) {
    return Rig::Frame{name, [=](Canvas& c) {
                        drawCab(c, kCab);
                        drawFace(c, faceOf(kCab), mood);
                      }};
  };
  m.part({Cabin}, "Body", "body",
         {frame("Smile", Mood::Smiling), frame("Laugh", Mood::Laughing), frame("Blink", Mood::Blinking)});
  m.part(Cabin, "Mirror", "body", [](Canvas& c) { c.solid(rect(427, 300, 16, 50, 7), kSteel, 3); });
}

void addWheels(Model& m) {
  // Tyre 1 is the front wheel and gets the name Tyre_3; tyre 3 is the back one, Tyre_5. Only x is
  // taken from the standing picture, whose tyres differ in height; here the axles are level.
  for (const auto& [piece, tyre] : {std::pair{FrontWheel, 1}, {MiddleWheel, 2}, {BackWheel, 3}}) {
    const std::string name = numbered("Tyre_%d", tyre + 2);
    const Point centre{m.tyre(tyre).x, kAxleHeight};
    m.bone(name, centre, "root");
    m.part({piece, tyre}, name, name, [=](Canvas& c) { drawWheel(c, centre, kWheelRadius, kOrange); });
    m.rollers.push_back({name});
  }
}

void addPouring(Model& m) {
  m.bone("stream", kChuteLip, "root");
  m.bone("puddle", kPuddle, "root");
  // The stream and the puddle start hidden and belong to no piece, so they appear only while Tap
  // shows them.
  m.part({kNoPiece}, "Stream", "stream", flipBook(kStreamFrames, drawStream), false);
  m.part({kNoPiece}, "Puddle", "puddle", {{"Puddle", drawPuddle}}, false);
  // Added after the stream, so that the chute covers the place where it starts.
  m.part(Hopper, "Chute", "root", drawChute);

  Animation& pour = m.work("Tap", 3).show("Body", {{0, "Laugh"}});
  flipThrough(pour, "Stream", kStreamFrames, 5);
  flipThrough(pour, "Mixer_1", kDrumFrames, 3);
  pour.scale("stream", {{0, {0.5, 0}}, {0.3, {1, 1}}}, Ease::In).fade("Stream", {{0, 1}, {2.7, 1}, {2.9, 0}});
  pour.show("Puddle", {{0, "Puddle"}}).fade("Puddle", {{0, 1}, {2.7, 1}, {3, 0}});
  // The puddle has no size until 0.28 s, when the stream has almost reached its full length at 0.3
  // s; then it spreads.
  pour.scale("puddle",
             {{0, {}}, {0.28, {}}, {0.7, {0.7, 1}}, {1.3, {0.9, 0.85}}, {1.9, {1, 1.1}}, {3, {1.4, 0.7}}});
}

// What the puzzle's pieces reach behind the others with, so that each has its middle on its target: a
// strut from each wheel up into the frame, a bracket under the tank, one from the drum into the hopper.
void addMounts(Model& m, Point back, Point middle, Point front) {
  const auto strut = [&m](int piece, Point wheel, const Points& corners) {
    addWheelMount(m, piece, wheel, corners);
  };
  strut(BackWheel, back, {{-22, 17}, {16, 72}, {-32, 122}, {-32, 150}, {-108, 150}, {-108, 102}, {-57, 64}});
  strut(MiddleWheel, middle, {{-22, 17}, {16, 72}, {-12, 150}, {-112, 150}, {-112, 72}, {-62, 62}});
  strut(FrontWheel, front,
        {{-16, 17},
         {14, 72},
         {-66, 118},
         {-110, 118},
         {-122, 128},
         {-128, 128},
         {-128, 102},
         {-66, 72},
         {-51, 32}});
  // Its y from 186 to 200 stays within the frame beam, 146 to 202, which hides it in the assembled
  // vehicle.
  m.mount(Tank, [](Canvas& c) { c.shaded(rect(-350, 186, 120, 14, 5), kSteel); });
  m.mount(Drum, [](Canvas& c) {
    c.shaded(polygon({{-392, 396}, {-368, 396}, {-352, 500}, {-455, 500}}, 8), kSteel);
  });
}

// The drum never stops, or the concrete would set.
void keepTurning(Model& m) {
  m.rig.animation("Idle2", 1).show("Body", {{0, "Smile"}, {0.5, "Blink"}, {0.62, "Smile"}});
  for (const char* name : {"Run_Front", "Run_Back"}) m.rig.animation(name, 1).show("Body", {{0, "Laugh"}});
  // Called here although buildModels does it again, because the loop below can only reach
  // animations that exist. The faces keyed above are kept. Tap is left out, as it turns the drum
  // at its own 3 a second.
  m.addStandardAnimations();
  for (auto& [name, animation] : m.rig.animations) {
    if (name != "Tap") flipThrough(animation, "Mixer_1", kDrumFrames, 2);
  }
}

void describeMixer(Model& m) {
  m.assembly = {.origin = {560, 81},
                .scale = 0.85,
                .silhouette = {532, 354},
                .targets = {{308, 181},
                            {436, 180},
                            {805, 180},
                            {391, 305},
                            {212, 422},
                            {407, 410},
                            {836, 301},
                            {543, 212},
                            {667, 366}}};
  m.standing = {.scale = 0.85,
                .size = {794, 484},
                .pump = {{-446, 103}, {-466, 370}},
                .wash = {{544, 142}, {531, 410}},
                .water = {531, 398},
                .tyres = {{677, 39}, {308, 32}, {181, 32}},
                .washTyres = {{677, 39}, {308, 37}, {181, 37}},
                .cap = {284, 221}};
  // Reads m.standing through tyre(), so it has to come after that is filled in.
  const Point front{m.tyre(1).x, kAxleHeight}, middle{m.tyre(2).x, kAxleHeight},
      back{m.tyre(3).x, kAxleHeight};

  // Having no piece keeps the shadow out of the puzzle, while tyre 1 puts it in the front tyre's
  // picture.
  m.part({kNoPiece, 1}, "Suspension_1", "root", [](Canvas& c) {
    c.shadow({10, kAxleHeight - kWheelRadius + 2}, 440, 17);
  });
  m.part(Gearbox, "Suspension_2", "body", drawGearbox);
  m.part({Drum}, "Mixer_1", "body", flipBook(kDrumFrames, drawDrum));
  m.part(Hopper, "Chessis_Back", "body", drawHopper);
  addTank(m, Tank, {-262, 196, 210, 128});
  // Captures by value, since the drawing runs after back and middle have gone out of scope.
  m.part(Chassis, "Chessis", "body", [=](Canvas& c) {
    drawStandFoot(c);
    c.shaded(rect(10, 88, 150, 70, 12), kLeaf);
    c.line({66, 122}, {104, 122}, outlineOf(kLeaf), 7);
    drawChassis(c, {-400, 146, 720, 56});
    drawMudguard(c, back, middle, kWheelRadius, kLeaf);
  });
  addMounts(m, back, middle, front);
  addCabin(m);
  m.part(Cabin, "Hood_Wheel", "body",
         [=](Canvas& c) { drawMudguard(c, front, front, kWheelRadius, kCream); });
  addWheels(m);
  addPouring(m);
  keepTurning(m);
}

const Vehicle vehicle{kMixer, describeMixer};

}  // namespace
}  // namespace art
