// The particle emitter: births at the emission rate, a changed rate from then on, death after
// the lifetime, the cap on living particles, the same stream from the same seed, and drawing.
#include "engine/render/particle_emitter.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "offscreen.h"

using nlohmann::json;

namespace {

class Particles : public ::testing::Test {
 protected:
  eng::World world;

  eng::ParticleEmitter& Load(json emitter) {
    // The parameter is a copy, so adding the type leaves the caller's data as it was and the same
    // json can be loaded twice.
    emitter["type"] = "ParticleEmitter";
    json cam = {{"name", "Main Camera"}, {"components", {{{"type", "Camera"}}}}};
    // json::array forces a list of one; a single json value in plain braces may be taken as the
    // value itself.
    json obj = {{"name", "Smoke"}, {"components", json::array({emitter})}};
    // The reference handed back belongs to the scene loaded here, so the tests stop using an
    // earlier one once they load again.
    world.LoadSceneFromData("T", {{"objects", {cam, obj}}});
    return *world.Find("Smoke")->GetComponent<eng::ParticleEmitter>();
  }
  // `seconds` of frames of 1/30 s.
  static void Run(eng::ParticleEmitter& e, float seconds) {
    // Adding a half rounds to the nearest whole frame, so a product that lands just under a whole
    // number does not lose one: 2 s gives 60 frames.
    const int frames = static_cast<int>(seconds * 30 + 0.5f);
    for (int i = 0; i < frames; ++i) e.Simulate(1.f / 30);
  }
};

TEST_F(Particles, BirthsFollowTheRateUntilTheFirstDie) {
  struct Case {
    float rate;
    float seconds;
    int alive;
  };
  // Lifetime 10 s: nothing dies within these runs, so the count is rate x time.
  for (const Case c : {Case{5, 2, 10}, Case{2, 3, 6}, Case{0.5f, 4, 2}, Case{0, 3, 0}}) {
    eng::ParticleEmitter& e = Load({{"emissionRate", c.rate}, {"lifetime", 10}});
    Run(e, c.seconds);
    // One either way is allowed because steps of 1/30 s do not add up exactly, and a birth due at
    // the very end may fall on either side.
    EXPECT_NEAR(e.particleCount(), c.alive, 1) << "rate " << c.rate << " for " << c.seconds << " s";
  }
}

TEST_F(Particles, ParticlesDieAfterTheirLifetimeSoTheCountSettles) {
  eng::ParticleEmitter& e = Load({{"emissionRate", 5}, {"lifetime", 2}});
  Run(e, 6);
  EXPECT_NEAR(e.particleCount(), 10, 1) << "5 a second living 2 s each";
}

TEST_F(Particles, ALowerRateThinsTheStreamOnlyAsOldParticlesDie) {
  eng::ParticleEmitter& e = Load({{"emissionRate", 5}, {"lifetime", 2}});
  Run(e, 4);
  const int before = e.particleCount();
  e.SetEmissionRate(0.5f);
  e.Simulate(1.f / 30);
  // At 5 a second births lie 0.2 s apart, so a single frame of 1/30 s can see at most one particle
  // reach its end.
  EXPECT_GE(e.particleCount(), before - 1) << "the ones alive stay";
  Run(e, 6);
  // Six seconds is three lifetimes, so the old stream is gone, and 0.5 a second for 2 s each
  // leaves about one alive.
  EXPECT_LE(e.particleCount(), 2);
  EXPECT_GE(e.particleCount(), 0);
  e.SetEmissionRate(-3);
  EXPECT_EQ(e.emissionRate, 0) << "a negative rate counts as none";
}

TEST_F(Particles, TheCapDropsTheOldestAndALongFrameCannotFlood) {
  eng::ParticleEmitter& e = Load({{"emissionRate", 100}, {"lifetime", 100}, {"maxParticles", 20}});
  // About 200 births fall due in 2 s and none can expire with a lifetime of 100 s, so the cap
  // alone holds the count at 20.
  Run(e, 2);
  EXPECT_EQ(e.particleCount(), 20);
  eng::ParticleEmitter& f = Load({{"emissionRate", 1000}, {"lifetime", 100}});
  // At 1000 a second this one step owes 60,000 births.
  f.Simulate(60);  // a minute's hitch
  EXPECT_LE(f.particleCount(), 64);
  f.Clear();
  EXPECT_EQ(f.particleCount(), 0);
}

TEST_F(Particles, FramesAdvanceItOnTheGameClock) {
  eng::ParticleEmitter& e = Load({{"emissionRate", 3}, {"lifetime", 10}});
  for (int i = 0; i < 30; ++i) {
    // Simulate is not called here: the clock and the world's update have to drive the emitter by
    // themselves. Thirty frames make one second, hence about three births.
    world.time().Advance(1.f / 30);
    world.Update();
  }
  EXPECT_NEAR(e.particleCount(), 3, 1);
  world.Find("Smoke")->SetActive(false);
  for (int i = 0; i < 60; ++i) {
    world.time().Advance(1.f / 30);
    world.Update();
  }
  // Two more seconds at this rate would have added six.
  EXPECT_NEAR(e.particleCount(), 3, 1) << "switched off, it neither emits nor ages";
}

TEST_F(Particles, TheSameSeedDrawsTheSameStream) {
  // Two screens keep both images, since the second load replaces the scene that the first was
  // drawn from.
  rendertest::Offscreen a{240, 135}, b{240, 135};
  const json data = {{"emissionRate", 20}, {"lifetime", 3}, {"spread", 1.5}, {"velocity", {0, 1}},
                     {"startSize", 0.4}, {"endSize", 0.4}, {"startColor", "#ffffff"}, {"endColor", "#ffffff"}};
  eng::ParticleEmitter& e = Load(data);
  Run(e, 2);
  a.Clear();
  a.renderer().DrawWorld(world, eng::CurrentCamera(world));
  eng::ParticleEmitter& f = Load(data);
  Run(f, 2);
  b.Clear();
  b.renderer().DrawWorld(world, eng::CurrentCamera(world));
  int lit = 0;
  // Each third row and column is sampled, 45 by 80 points. The first mismatch ends the test, as a
  // different stream would otherwise report a long list of them.
  for (int y = 0; y < 135; y += 3) {
    for (int x = 0; x < 240; x += 3) {
      const rendertest::Rgba pa = a.Pixel(x, y), pb = b.Pixel(x, y);
      ASSERT_EQ(pa.r, pb.r) << x << "," << y;
      lit += pa.r > 200;
    }
  }
  EXPECT_GT(lit, 0) << "the particles are drawn";
}

}  // namespace
