// Costs of the two room effects: the frosted-glass overlay over a full 1920x1080 frame (a read
// back, a shrink, three box passes, an upload; radius 0 is the veil alone, the baseline) and a
// smoke emitter stepped and drawn for a second of frames.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/render/backdrop_blur.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/renderer.h"

namespace {

using nlohmann::json;

eng::Resources& Data() {
  static eng::Resources resources(CASEWORK_DATA_DIR);
  return resources;
}

struct Offscreen {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  std::unique_ptr<eng::Renderer> renderer = std::make_unique<eng::Renderer>(sdl, Data());
  ~Offscreen() {
    renderer.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
};

void BM_BackdropBlurFullScreen(benchmark::State& state) {
  Offscreen o;
  eng::World world;
  json glass = {{"name", "Glass"}, {"size", {1920, 1080}},
                {"components", {{{"type", "BackdropBlur"}, {"radius", state.range(0)}, {"color", "#dfe8ee40"}}}}};
  json ui = {{"name", "UI"}, {"layer", "ui"}, {"components", {{{"type", "Canvas"}}}}, {"children", {glass}}};
  world.LoadSceneFromData("B", {{"objects", json::array({ui})}});
  for (auto _ : state) o.renderer->DrawWorld(world, {});
}
BENCHMARK(BM_BackdropBlurFullScreen)->Arg(0)->Arg(6)->Arg(28)->Unit(benchmark::kMillisecond);

void BM_SmokeEmitterSecond(benchmark::State& state) {
  Offscreen o;
  eng::World world;
  json cam = {{"name", "Main Camera"}, {"components", {{{"type", "Camera"}}}}};
  json smoke = {{"name", "Smoke"},
                {"components", {{{"type", "ParticleEmitter"}, {"emissionRate", state.range(0)}, {"lifetime", 3.5}}}}};
  world.LoadSceneFromData("B", {{"objects", {cam, smoke}}});
  auto* e = world.Find("Smoke")->GetComponent<eng::ParticleEmitter>();
  for (auto _ : state) {
    for (int f = 0; f < 30; ++f) {
      e->Simulate(1.f / 30);
      o.renderer->DrawWorld(world, eng::CurrentCamera(world));
    }
  }
}
BENCHMARK(BM_SmokeEmitterSecond)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
