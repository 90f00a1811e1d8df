#pragma once

#include "vehicles/model.h"

namespace art {

// A boom, a stick and a tool, on the bones "Boom", "Stick" and "Tool". An animation says where the tool is to
// be; the joints and the hydraulic rams follow.
class DiggerArm {
 public:
  // A ram's end, on the bone "body" or one of the arm's.
  struct Eye {
    std::string bone;
    Point at;
  };
  struct Pose {
    double time;
    Point wrist;
    double tilt = 0;  // of the tool against its pose at rest
  };

  DiggerArm(Model& m, Point shoulder, Point elbow, Point wrist);

  // A boom that bends at the knee; `decal` is painted on it.
  void addBoom(
      int piece, Point knee, double width, Color paint, const Drawing& decal = [](Canvas&) {}) const;
  // A stick that reaches back past the elbow to the tail, where its ram pulls.
  void addStick(int piece, Point tail, double width, Color paint) const;
  void addRam(int piece, const Eye& foot, const Eye& tip, double width = 24);

  Pose rest(double time) const { return {time, wrist_}; }
  void move(Animation& animation, const std::vector<Pose>& poses) const;

 private:
  // How a bone has moved from its place at rest.
  struct Motion {
    Point from, to;
    double turn = 0;

    Point operator()(Point point) const { return to + rotated(point - from, turn); }
  };
  struct Ram {
    std::string barrel, rod;
    Eye foot, tip;
  };

  std::map<std::string, Motion> solve(const Pose& pose) const;

  Model& model_;
  Point shoulder_, elbow_, wrist_;
  std::vector<Ram> rams_;
};

}  // namespace art
