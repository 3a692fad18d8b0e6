// One frame of the game loop with 10,000 tweens running at once: local moves, scales, rotations and
// float values through a setter, all looping without end. Target: under 1 ms per frame (Release), and no
// allocation per frame once running.

#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/tween/tween.h"

namespace {

using namespace engine;

void BM_Frame10kTweens(benchmark::State& state) {
  Log::SetEcho(false);
  Engine::Reset();
  Engine& e = Engine::Get();
  constexpr int kTweens = 10000;
  std::vector<float> values(kTweens / 4, 0.0f);
  for (int i = 0; i < kTweens / 4; ++i) {
    Transform& t = GameObject::Create("obj")->transform();
    float d = 0.5f + 0.001f * static_cast<float>(i % 500);
    Tween::MoveLocal(t, {5, 3, 0}, d).SetLoops(-1, LoopType::Yoyo);
    Tween::Scale(t, 2, d).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo);
    Tween::RotateLocal(t, {0, 0, 360}, d, RotateMode::Beyond360).SetEase(Ease::Linear).SetLoops(-1);
    float* v = &values[static_cast<size_t>(i)];
    Tween::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, d).SetEase(Ease::OutElastic, 0.8f, 0.4375f).SetLoops(-1);
  }
  for (int i = 0; i < 3; ++i) e.Step(1.0f / 60);  // every tween has begun
  // Allocations of 100 running frames, counted apart from the timing loop and its bookkeeping.
  long before = bench::allocations.load();
  for (int i = 0; i < 100; ++i) e.Step(1.0f / 60);
  double allocsPerFrame = static_cast<double>(bench::allocations.load() - before) / 100.0;
  for (auto _ : state) e.Step(1.0f / 60);
  state.counters["tweens"] = kTweens;
  state.counters["allocs_per_frame"] = allocsPerFrame;
  benchmark::DoNotOptimize(values.data());
  Engine::Reset();
}
BENCHMARK(BM_Frame10kTweens)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
