// Cost of one TweenManager::Update with many running tweens and sequences, and of making them.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/world.h"
#include "engine/tween/tween_manager.h"

namespace {

// Endless yoyo loops keep the tweens running for the whole measurement, so the timed Update has
// `count` of them to advance in every iteration.
void BM_UpdateTransformTweens(benchmark::State& state) {
  eng::World world;
  eng::TweenManager tweens;
  eng::GameTime time;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    eng::GameObject& o = world.CreateObject("Box");
    tweens.MoveLocal(&o, {100, 50}, 2).SetEase(eng::Ease::InOutSine).SetLoops(-1, eng::LoopType::Yoyo);
  }
  for (auto _ : state) {
    time.Advance(eng::kSimulatedFrame);
    tweens.Update(time);
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_UpdateTransformTweens)->Arg(100)->Arg(1000);

void BM_UpdateSequences(benchmark::State& state) {
  eng::World world;
  eng::TweenManager tweens;
  eng::GameTime time;
  const int count = static_cast<int>(state.range(0));
  // Sized once, three floats per sequence, because the setters below keep raw pointers into it;
  // growing it later would leave them dangling.
  std::vector<float> values(static_cast<size_t>(count) * 3);
  for (int i = 0; i < count; ++i) {
    eng::GameObject& o = world.CreateObject("Banner");
    float* v = &values[static_cast<size_t>(i) * 3];
    auto set = [v](int k) { return [v, k](float x) { v[k] = x; }; };
    // One cycle lasts 3 s: two joined 0.5 s tweens, a 2 s pause, the callback and a last 0.5 s
    // tween. Endless looping keeps the sequences from finishing while they are timed.
    tweens.NewSequence()
        .Append(tweens.Float(&o, 0.f, 1.f, 0.5f, set(0)))
        .Join(tweens.Float(&o, 0.f, 1.f, 0.5f, set(1)))
        .AppendInterval(2)
        .AppendCallback([] {})
        .Append(tweens.Float(&o, 1.f, 0.f, 0.5f, set(2)))
        .SetLoops(-1);
  }
  for (auto _ : state) {
    time.Advance(eng::kSimulatedFrame);
    tweens.Update(time);
  }
  benchmark::DoNotOptimize(values.data());
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_UpdateSequences)->Arg(10)->Arg(100);

void BM_MakeAndFinishATween(benchmark::State& state) {
  eng::World world;
  eng::TweenManager tweens;
  eng::GameTime time;
  eng::GameObject& o = world.CreateObject("Box");
  for (auto _ : state) {
    // With a step of at least 0.01 s the tween ends in the iteration that made it, so running
    // tweens do not pile up on the object.
    tweens.Scale(&o, 1.2f, 0.01f).OnComplete([] {});
    time.Advance(eng::kSimulatedFrame);
    tweens.Update(time);
  }
}
BENCHMARK(BM_MakeAndFinishATween);

}  // namespace

BENCHMARK_MAIN();
