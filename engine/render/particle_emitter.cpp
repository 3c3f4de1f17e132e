/*
 * Simulates and draws short-lived particles in the object's local space. Each Update passes the
 * frame time to Simulate, which ages and moves the living, drops the expired, then calls Emit for
 * the births due. Draw changes nothing and derives colour and size from age alone.
 */
#include "engine/render/particle_emitter.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/render/renderer.h"

namespace eng {

CASEWORK_COMPONENT(ParticleEmitter);

namespace {
// Births owed are capped so a long frame (a hitch, a paused game) cannot flood the screen.
constexpr float kMaxBirthsPerStep = 64;
}  // namespace

// Xorshift never leaves zero, so a zero seed becomes 1.
void ParticleEmitter::Awake() { state_ = seed ? seed : 1; }

void ParticleEmitter::SetEmissionRate(float rate) { emissionRate = std::max(0.f, rate); }

void ParticleEmitter::Clear() {
  particles_.clear();
  pending_ = 0;
}

float ParticleEmitter::NextUnit() {
  // xorshift32: small, and the same stream on every platform.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // The top 24 bits fit a float exactly, giving values from 0 up to but not including 1.
  return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleEmitter::Emit() {
  if (maxParticles <= 0) return;
  // New particles go to the back, so the front one is the oldest.
  if (static_cast<int>(particles_.size()) >= maxParticles) particles_.erase(particles_.begin());
  Particle p;
  p.velocity = {velocity.x + (NextUnit() * 2 - 1) * spread, velocity.y};
  particles_.push_back(p);
}

void ParticleEmitter::Simulate(float seconds) {
  if (seconds <= 0) return;
  for (Particle& p : particles_) {
    p.age += seconds;
    p.position += p.velocity * seconds;
  }
  // Runs before the births, freeing room under maxParticles.
  std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime; });
  if (emissionRate <= 0) {
    pending_ = 0;
    return;
  }
  // The fraction carries over: rate 10 over 0.25 seconds owes 2.5, so two are born and 0.5 waits.
  pending_ = std::min(pending_ + emissionRate * seconds, kMaxBirthsPerStep);
  while (pending_ >= 1) {
    pending_ -= 1;
    Emit();
  }
}

void ParticleEmitter::Update() { Simulate(time().deltaTime); }

void ParticleEmitter::Draw(Renderer& renderer, const Affine& toCanvas, float alpha) {
  // Guards the division by lifetime below.
  if (lifetime <= 0) return;
  for (const Particle& p : particles_) {
    const float t = std::clamp(p.age / lifetime, 0.f, 1.f);
    Color tint = Lerp(startColor, endColor, t);
    tint.a *= alpha;
    if (tint.a <= 0) continue;
    const float size = Lerp(startSize, endSize, t);
    const Rect rect{p.position.x - size / 2, p.position.y - size / 2, size, size};
    if (sprite.empty()) {
      renderer.DrawRect(toCanvas, rect, tint);
    } else {
      renderer.DrawSprite(sprite, toCanvas, rect, tint);
    }
  }
}

}  // namespace eng
