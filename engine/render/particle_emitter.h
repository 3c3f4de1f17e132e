#pragma once
// A stream of small sprites rising from one point: smoke, steam, sparks. Particles are born at
// `emissionRate` a second on the game clock, live `lifetime` seconds, move at `velocity` plus a
// random sideways `spread`, grow from `startSize` to `endSize` and fade from `startColor` to
// `endColor`. They live in the object's local space, so moving the object moves the stream.
// Changing the rate changes only what is born from then on; particles alive stay until they
// die. Switched off, it neither emits nor ages (its particles wait, as in a paused scene).
// The stream is the same on every run: the random draws come from `seed`.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/graphic.h"

namespace eng {

class ParticleEmitter : public Graphic {
 public:
  float emissionRate = 5;    // particles a second; 0 stops emitting
  float lifetime = 3;        // seconds each particle lives
  Vec2 velocity{0, 0.5f};    // local units a second
  float spread = 0.2f;       // sideways speed drawn from [-spread, spread]
  float startSize = 0.3f;    // local units, at birth
  float endSize = 1.f;       // at death
  Color startColor = Color::White();
  Color endColor = Color::Clear();
  std::string sprite;        // empty: a plain square
  int maxParticles = 256;    // the oldest go first when a burst would exceed it
  uint32_t seed = 1;

  ParticleEmitter() { raycastTarget = false; }

  // Sets the rate of births from now on (negative counts as 0).
  void SetEmissionRate(float rate);
  // Removes every living particle at once.
  void Clear();
  int particleCount() const { return static_cast<int>(particles_.size()); }

  // Steps the stream by `seconds` (Update does it with the frame's game delta).
  void Simulate(float seconds);

  void Awake() override;
  void Update() override;
  void Draw(Renderer& renderer, const Affine& toCanvas, float alpha) override;

  static void Describe(TypeBuilder<ParticleEmitter>& t) {
    t.Field("emissionRate", &ParticleEmitter::emissionRate)
        .Field("lifetime", &ParticleEmitter::lifetime)
        .Field("velocity", &ParticleEmitter::velocity)
        .Field("spread", &ParticleEmitter::spread)
        .Field("startSize", &ParticleEmitter::startSize)
        .Field("endSize", &ParticleEmitter::endSize)
        .Field<Color>("startColor", &ParticleEmitter::startColor)
        .Field<Color>("endColor", &ParticleEmitter::endColor)
        .Field("sprite", &ParticleEmitter::sprite)
        .Field("maxParticles", &ParticleEmitter::maxParticles)
        .Field("seed", &ParticleEmitter::seed)
        .Field<int>("sortingOrder", &ParticleEmitter::sortingOrder);
  }

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0;
  };
  void Emit();
  float NextUnit();  // in [0, 1)

  std::vector<Particle> particles_;  // oldest first
  float pending_ = 0;                // births owed, in fractions of a particle
  uint32_t state_ = 1;
};

}  // namespace eng
