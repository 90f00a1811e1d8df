/*
 * Emits particles over time, moves them and draws them as squares. Each update adds the particles
 * that are due, advances all of them and drops the dead. A particle keeps its birthplace in the
 * coordinates of a carrier chosen by the position type, and drawing maps it back through the
 * carrier's current transform.
 */
#include "engine/particle_system.h"

#include "engine/assets.h"
#include "engine/particles/particle.h"

namespace lf {

using namespace particles;

namespace {

// Centred on the origin, so that a particle's transform scales and turns it about its middle.
constexpr Rect kUnitSquare{{-0.5, -0.5}, {1, 1}};

// For a file that cannot be read: a second's burst of plain squares.
const EmitterData kStandIn{.maxParticles = 10,
                           .emissionRate = 10,
                           .duration = 1,
                           .lifespan = {1},
                           .speed = {80},
                           .startSize = {16},
                           .angle = {0, 180},
                           .startTint = {{1, 0, 1, 1}, {0, 0, 0, 0}}};

const EmitterData& load(const std::string& file) {
  const auto* data = assets().parsed<EmitterData>(file, [&] { return readEmitter(assets().read(file)); });
  return data ? *data : kStandIn;
}

const Picture* pictureOf(const EmitterData& data) {
  return data.picture.empty() ? nullptr : &assets().picture(data.picture);
}

// From the coordinates that the particles move with to the world's.
Transform carrierOf(const Node& emitter, ParticleSystem::PositionType type) {
  if (type == ParticleSystem::PositionType::Grouped) return emitter.toWorldTransform();
  // A relative emitter without a parent falls back to world coordinates, as a free one does.
  const bool withParent = type == ParticleSystem::PositionType::Relative && emitter.parent();
  return withParent ? emitter.parent()->toWorldTransform() : Transform{};
}

}  // namespace

struct ParticleSystem::State {
  void emit(float seconds, Vec2 birthplace) {
    if (elapsed == 0) scatter.stir(birthplace);
    // An endless emitter's limit stays one tick ahead of its end. Otherwise the last step counts
    // only up to the limit: with a duration of 1 s, a step from 0.95 to 1.05 earns 0.05 s of
    // particles.
    const Ticks end = elapsed + toTicks(seconds), limit = duration < 0 ? end + 1 : toTicks(duration);
    owed += data.emissionRate * toSeconds(std::max<Ticks>(0, std::min(end, limit) - elapsed));
    // The debt may drop below zero, so the first particle comes at once. At 10 per second and
    // steps of 0.03 s, 0.3 emits one and leaves -0.7; the next comes in the fourth step, at 0.2.
    for (; owed > 0 && particles.size() < data.maxParticles; --owed) {
      particles.emplace_back(data, scatter).birthplace = birthplace;
    }
    owed = std::min(owed, 0.0);  // what found no room is not made up for later
    elapsed = end;
    emitting = end < limit;
  }

  // Declared first because the picture and duration below are initialised from it. It is a
  // reference, so the loaded data must outlive this state.
  const EmitterData& data;
  const Picture* picture = pictureOf(data);
  float duration = data.duration;
  PositionType positionType = PositionType::Free;
  bool emitting = true;
  Ticks elapsed = 0;
  double owed = 0;  // particles that are due; negative until the next one is
  Scatter scatter;
  std::vector<Particle> particles;
};

void ParticleSystem::preload(const std::string& file) { pictureOf(load(file)); }

ParticleSystem::ParticleSystem(std::string file) : file_(std::move(file)), state_(new State{load(file_)}) {}

// Defined here because the owning pointer needs the complete State to delete it.
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::setPositionType(PositionType type) { state_->positionType = type; }

// Counts from the start of the run, not from this call, and does not revive an emitter that has
// finished.
void ParticleSystem::setDuration(float seconds) { state_->duration = seconds; }

void ParticleSystem::stop() { state_->emitting = false; }

void ParticleSystem::restart() {
  state_->particles.clear();
  state_->emitting = true;
  state_->elapsed = 0;
  state_->owed = 0;
}

bool ParticleSystem::isEmitting() const { return state_->emitting; }

int ParticleSystem::particleCount() const { return static_cast<int>(state_->particles.size()); }

void ParticleSystem::update(float seconds) {
  if (state_->emitting) {
    const bool grouped = state_->positionType == PositionType::Grouped;
    // The birthplace is the node's origin in the carrier's coordinates. For a grouped system the
    // carrier is the node itself, so that is zero.
    state_->emit(seconds, grouped ? Vec2{} : carrierOf(*this, state_->positionType).inverse()(toWorld({})));
  }
  for (Particle& particle : state_->particles) particle.advance(state_->data, seconds);
  std::erase_if(state_->particles, [](const Particle& particle) { return particle.isDead(); });
}

void ParticleSystem::draw(DrawList& list, const Transform& toWorld) const {
  if (state_->particles.empty()) return;
  const Transform carrier = carrierOf(*this, state_->positionType);
  const float alpha = static_cast<float>(opacity()) / 255;
  for (const Particle& particle : state_->particles) {
    // The emitter's present turn and scale apply to particles already under way; only the origin
    // depends on the carrier.
    const Transform asAtBirth{toWorld.xAxis, toWorld.yAxis, carrier(particle.birthplace)};
    list.add(state_->picture, asAtBirth * particle.transform(), kUnitSquare, particle.tint().color(alpha),
             kWholePicture, state_->data.blend);
  }
}

}  // namespace lf
