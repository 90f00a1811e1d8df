#pragma once

#include <memory>
#include <string>

#include "engine/node.h"

namespace lf {

// Emits particles as a plist file describes them, from the moment that it is made.
class ParticleSystem : public Node {
 public:
  // What particles that are under way move with.
  enum class PositionType {
    Free,      // nothing: they stay where they are in the world
    Relative,  // the emitter's parent
    Grouped,   // the emitter
  };

  static constexpr float kEndless = -1;

  // Reads the file and its picture now, for a system that is made in the middle of play.
  static void preload(const std::string& file);

  explicit ParticleSystem(std::string file);
  ~ParticleSystem() override;

  const std::string& file() const { return file_; }
  void setPositionType(PositionType type);
  // How long it emits, in seconds, in place of the file's duration.
  void setDuration(float seconds);

  // Emits no more; the particles under way live out their lives.
  void stop();
  // Drops its particles and emits again, for the whole duration.
  void restart();
  bool isEmitting() const;
  int particleCount() const;

 protected:
  void update(float seconds) override;
  void draw(DrawList& list, const Transform& toWorld) const override;

 private:
  struct State;

  std::string file_;
  std::unique_ptr<State> state_;
};

}  // namespace lf
