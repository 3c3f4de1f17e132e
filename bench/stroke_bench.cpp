// Cost of drawing a hand-drawn stroke with the line renderer at 1920x1080 (software renderer):
// an empty frame (the clear alone), the exam's answer at the play script's density, a long scribble.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"

namespace {

void BM_DrawStroke(benchmark::State& state) {
  eng::Resources resources(CASEWORK_DATA_DIR);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  {
    auto renderer = std::make_unique<eng::Renderer>(sdl, resources);
    eng::World world;
    nlohmann::json cam = {{"name", "Main Camera"}, {"components", {{{"type", "Camera"}}}}};
    world.LoadSceneFromData("B", {{"objects", {cam, {{"name", "Line"}, {"components", {{{"type", "LineRenderer"}}}}}}}});
    auto* line = world.Find("Line")->GetComponent<eng::LineRenderer>();
    line->SetWidth(0.05f, 0.05f);
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(n);
      line->AddPosition({-3.5f + 7 * t, 3.5f * std::sin(t * 12.f)});
    }
    const eng::CameraView view = eng::CurrentCamera(world);
    for (auto _ : state) renderer->DrawWorld(world, view);
    state.counters["points"] = n;
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_DrawStroke)->Arg(0)->Arg(90)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
