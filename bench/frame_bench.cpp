// Per-frame cost of a busy scene on the software renderer, and the cost of building a scene.
#include <benchmark/benchmark.h>

#include "engine/render/renderer.h"
#include "engine/runtime/engine.h"
#include "engine/tween/tween_manager.h"

namespace {

nlohmann::json BusyScene(int sprites, int uiElements) {
  nlohmann::json objects = nlohmann::json::array();
  objects.push_back({{"name", "Main Camera"}, {"components", {{{"type", "Camera"}}}}});
  for (int i = 0; i < sprites; ++i) {
    objects.push_back({{"name", "Sprite" + std::to_string(i)},
                       {"position", {-9 + (i % 20) * 0.9, -5 + (i / 20) * 1.0}},
                       {"size", {0.8, 0.8}},
                       {"components", {{{"type", "SpriteRenderer"}, {"sprite", "Sprites/Demo/badge"}, {"sortingOrder", i % 7}}}}});
  }
  nlohmann::json ui = nlohmann::json::array();
  for (int i = 0; i < uiElements; ++i) {
    const bool text = i % 2 == 0;
    nlohmann::json comp = text ? nlohmann::json{{"type", "Text"}, {"text", "Label <b>" + std::to_string(i) + "</b>"}, {"fontSize", 28}}
                               : nlohmann::json{{"type", "Image"}, {"sprite", "Sprites/Demo/button"}};
    ui.push_back({{"name", "UI" + std::to_string(i)},
                  {"position", {-900 + (i % 10) * 190, 400 - (i / 10) * 120}},
                  {"size", {180, 80}},
                  {"components", nlohmann::json::array({comp})}});
  }
  objects.push_back({{"name", "Canvas"}, {"layer", "ui"}, {"components", {{{"type", "Canvas"}}}}, {"children", ui}});
  return {{"objects", objects}};
}

eng::EngineConfig HeadlessConfig() {
  eng::EngineConfig c;
  c.dataRoot = CASEWORK_DATA_DIR;
  c.saveDir = std::filesystem::temp_directory_path() / "casework-bench";
  c.headless = true;
  c.renderAll = true;
  c.windowWidth = 1280;
  c.windowHeight = 720;
  return c;
}

void BM_FrameBusyScene(benchmark::State& state) {
  eng::Engine engine(HeadlessConfig());
  engine.world().LoadSceneFromData("Busy", BusyScene(200, 50));
  for (int i = 0; i < 20; ++i) {
    eng::GameObject* o = engine.world().Find("Sprite" + std::to_string(i));
    engine.tweens().Rotate(o, 360, 2, eng::RotateMode::Full).SetLoops(-1);
  }
  engine.Frame(eng::kSimulatedFrame);  // warm the sprite and text caches
  for (auto _ : state) engine.Frame(eng::kSimulatedFrame);
  state.counters["tweens"] = engine.tweens().Count();
}
BENCHMARK(BM_FrameBusyScene)->Unit(benchmark::kMillisecond);

// What telling a changed frame from an unchanged one costs a window on every frame: the same
// busy scene walked without drawing, beside the frame above that draws it.
void BM_FrameFingerprintBusyScene(benchmark::State& state) {
  eng::Engine engine(HeadlessConfig());
  engine.world().LoadSceneFromData("Busy", BusyScene(200, 50));
  engine.Frame(eng::kSimulatedFrame);  // warm the sprite and text caches
  eng::Renderer& renderer = *engine.renderer();
  for (auto _ : state) benchmark::DoNotOptimize(renderer.Fingerprint(engine.world(), engine.camera()));
}
BENCHMARK(BM_FrameFingerprintBusyScene)->Unit(benchmark::kMillisecond);

// The busy scene under a pause-like panel (a full-canvas dimming image, a framed window) with
// one spinning image on it: the frame with the room kept as a backdrop (arg 0 = 1) or drawn
// every frame (0), with the room still (arg 1 = 0) or moving under the panel (1).
void BM_FramePausedBusyScene(benchmark::State& state) {
  eng::Engine engine(HeadlessConfig());
  nlohmann::json scene = BusyScene(200, 50);
  nlohmann::json panel = nlohmann::json::array(
      {{{"name", "Dim"}, {"size", {1920, 1080}}, {"components", {{{"type", "Image"}, {"color", "#000000aa"}}}}},
       {{"name", "Window"}, {"size", {760, 900}},
        {"components", {{{"type", "Image"}, {"sprite", "Sprites/UI/Panels/frame_pause"}}}}},
       {{"name", "Spinner"}, {"size", {120, 120}},
        {"components", {{{"type", "Image"}, {"sprite", "Sprites/Demo/button"}}}}}});
  scene["objects"].push_back({{"name", "Pause"}, {"layer", "ui"},
                              {"components", {{{"type", "Canvas"}, {"sortingOrder", 60}}}}, {"children", panel}});
  engine.world().LoadSceneFromData("Busy", scene);
  engine.renderer()->SetBackdropCache(state.range(0) != 0);
  engine.tweens().Rotate(engine.world().Find("Pause/Spinner"), 360, 2, eng::RotateMode::Full).SetLoops(-1);
  if (state.range(1) != 0) {
    for (int i = 0; i < 20; ++i) {
      eng::GameObject* o = engine.world().Find("Sprite" + std::to_string(i));
      engine.tweens().Rotate(o, 360, 2, eng::RotateMode::Full).SetLoops(-1);
    }
  }
  engine.Frame(eng::kSimulatedFrame);  // warm the sprite and text caches
  const int copiesBefore = engine.renderer()->backdropCopies();
  for (auto _ : state) engine.Frame(eng::kSimulatedFrame);
  state.counters["copied"] = benchmark::Counter(engine.renderer()->backdropCopies() - copiesBefore,
                                                benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FramePausedBusyScene)
    ->ArgNames({"kept", "roomMoves"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

void BM_SceneBuild(benchmark::State& state) {
  eng::EngineConfig c = HeadlessConfig();
  c.createWindow = false;
  eng::Engine engine(c);
  const nlohmann::json scene = BusyScene(200, 50);
  for (auto _ : state) engine.world().LoadSceneFromData("Busy", scene);
}
BENCHMARK(BM_SceneBuild)->Unit(benchmark::kMicrosecond);

// Tearing a scene down: its cost must grow with the number of roots, not with its square.
void BM_SceneTeardown(benchmark::State& state) {
  eng::EngineConfig c = HeadlessConfig();
  c.createWindow = false;
  eng::Engine engine(c);
  nlohmann::json objects = nlohmann::json::array();
  for (int64_t i = 0; i < state.range(0); ++i) objects.push_back({{"name", "Root" + std::to_string(i)}});
  const nlohmann::json scene = {{"objects", objects}};
  const nlohmann::json empty = {{"objects", nlohmann::json::array()}};
  for (auto _ : state) {
    state.PauseTiming();
    engine.world().LoadSceneFromData("Roots", scene);
    state.ResumeTiming();
    engine.world().LoadSceneFromData("Empty", empty);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SceneTeardown)->RangeMultiplier(4)->Range(500, 32000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
