/*
 * Builds a digger's arm from three chained bones and turns wrist positions into rotations for
 * them. `move` has `solve` find where the elbow must be for each pose, then keys each bone's turn
 * relative to its parent, and aims the rams between the bones that they join. Rams must be added
 * before `move` is called, since it keys only those it knows by then.
 */
#include "vehicles/digger_arm.h"

#include <algorithm>
#include <cmath>

#include "vehicles/fittings.h"

namespace art {

DiggerArm::DiggerArm(Model& m, Point shoulder, Point elbow, Point wrist)
    : model_(m), shoulder_(shoulder), elbow_(elbow), wrist_(wrist) {
  m.bone("Boom", shoulder);
  m.bone("Stick", elbow, "Boom");
  m.bone("Tool", wrist, "Stick");
}

void DiggerArm::addBoom(int piece, Point knee, double width, Color paint, const Drawing& decal) const {
  // The joints are copied into the drawing, so it does not depend on the arm object, which may be
  // gone when it is drawn.
  model_.part(piece, "Boom", "Boom", [=, from = shoulder_, to = elbow_](Canvas& c) {
    const Shape beam = capsule(from, knee, width * 0.75, width) + capsule(knee, to, width, width * 0.66);
    c.solid(beam, paint, 4.5);
    {
      auto scope = c.clip(beam);
      decal(c);
    }
    const Point lit = polar(width * 0.24, direction(knee - from) + 90);
    c.highlight({lerp(from, knee, 0.4) + lit, lerp(from, knee, 0.95) + lit}, 7);
    drawPin(c, from, width * 0.2);
  });
}

void DiggerArm::addStick(int piece, Point tail, double width, Color paint) const {
  model_.part(piece, "Stick", "Stick", [=, from = elbow_, to = wrist_](Canvas& c) {
    c.solid(capsule(tail, from, width * 0.55, width) + capsule(from, to, width, width * 0.66), paint, 4.5);
    const Point lit = polar(width * 0.18, direction(to - from) + 90);
    c.highlight({lerp(from, to, 0.2) + lit, lerp(from, to, 0.65) + lit}, 6);
    drawPin(c, from, width * 0.27);
  });
}

// Rams are numbered from 1 in the order they are added, and callers use the resulting names. Both
// eyes must be on "body", "Boom", "Stick" or "Tool", as `move` looks their bones up among the
// solved ones.
void DiggerArm::addRam(int piece, const Eye& foot, const Eye& tip, double width) {
  const int number = int(rams_.size()) + 1;
  const Ram ram{numbered("Barrel_%d", number), numbered("Rod_%d", number), foot, tip};
  rams_.push_back(ram);
  model_.bone(ram.barrel, foot.at, foot.bone);
  model_.bone(ram.rod, tip.at, tip.bone);
  model_.part(piece, ram.rod, ram.rod, [=](Canvas& c) {
    // The rod covers 78% of the drawn length from the tip and the barrel 60% from the foot. The
    // overlap of 38% is what lets the ram lengthen without coming apart.
    c.solid(capsule(tip.at, lerp(tip.at, foot.at, 0.78), width * 0.52), lighter(kSilver, 0.6), 3, kSteel);
    drawPin(c, tip.at, width * 0.48);
  });
  model_.part(piece, ram.barrel, ram.barrel, [=](Canvas& c) {
    const auto along = [&](double share) { return lerp(foot.at, tip.at, share); };
    c.solid(capsule(foot.at, along(0.6), width), kSteel, 3.5);
    c.highlight({along(0.16), along(0.52)}, width * 0.2);
    drawPin(c, foot.at, width * 0.52);
  });
}

std::map<std::string, DiggerArm::Motion> DiggerArm::solve(const Pose& pose) const {
  const double boom = length(elbow_ - shoulder_), stick = length(wrist_ - elbow_);
  const double span = length(pose.wrist - shoulder_);
  // The law of cosines gives the angle at the shoulder between the boom and the line to the wrist.
  // Clamped, a wrist too far away gives a straight arm instead of no angle.
  const double cosine =
      std::clamp((boom * boom + span * span - stick * stick) / (2 * boom * span), -1.0, 1.0);
  // Adding the angle picks the elbow above the line when the wrist is to the right. For joints
  // {95, 280}, {350, 520} and {352, 330}, the line rises 11 degrees and the angle is 32, so the
  // boom is at 43, as drawn, and its turn is 0.
  const double raised = direction(pose.wrist - shoulder_) + std::acos(cosine) / radians(1);
  const Point elbow = shoulder_ + polar(boom, raised);
  return {{"body", {}},
          {"Boom", {shoulder_, shoulder_, raised - direction(elbow_ - shoulder_)}},
          {"Stick", {elbow_, elbow, direction(pose.wrist - elbow) - direction(wrist_ - elbow_)}},
          {"Tool", {wrist_, pose.wrist, pose.tilt}}};
}

void DiggerArm::move(Animation& animation, const std::vector<Pose>& poses) const {
  std::map<std::string, Animation::Keys<double>> turns;
  for (const Pose& pose : poses) {
    const auto motions = solve(pose);
    const auto key = [&](const std::string& bone, double turn, const std::string& parent) {
      // Turns are solved against the drawing, but a bone inherits its parent's: a tool tilted -32
      // on a stick turned 20 is keyed -52.
      turns[bone].push_back({pose.time, turn - motions.at(parent).turn});
    };
    key("Boom", motions.at("Boom").turn, "body");
    key("Stick", motions.at("Stick").turn, "Boom");
    key("Tool", pose.tilt, "Stick");
    for (const Ram& ram : rams_) {
      // Both halves get the same overall turn, less that of their own parents, so they stay in
      // line while they slide.
      const Point aim = motions.at(ram.tip.bone)(ram.tip.at) - motions.at(ram.foot.bone)(ram.foot.at);
      const double turn = direction(aim) - direction(ram.tip.at - ram.foot.at);
      key(ram.barrel, turn, ram.foot.bone);
      key(ram.rod, turn, ram.tip.bone);
    }
  }
  for (const auto& [bone, keys] : turns) animation.rotate(bone, keys);
}

}  // namespace art
