// One frame of the game loop over 10,000 active objects with an Update component each and 1,000 live
// routines. Target: under 0.5 ms per frame.

#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/routine.h"

namespace {

using namespace engine;

class Spinner : public Component {
 public:
  void Update() override { angle += 1.0f; }
  float angle = 0;
};

Routine Ticker(int* counter) {
  for (;;) {
    ++*counter;
    co_await NextFrame{};
  }
}

void BM_Frame10kObjects1kRoutines(benchmark::State& state) {
  Log::SetEcho(false);
  Engine::Reset();
  Engine& e = Engine::Get();
  int ticks = 0;
  for (int i = 0; i < 10000; ++i) {
    GameObject* go = GameObject::Create("obj");
    auto* s = go->AddComponent<Spinner>();
    if (i < 1000) s->StartRoutine(Ticker(&ticks));
  }
  e.Step(1.0f / 60);  // Start everything
  for (auto _ : state) e.Step(1.0f / 60);
  benchmark::DoNotOptimize(ticks);
  Engine::Reset();
}
BENCHMARK(BM_Frame10kObjects1kRoutines)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
