// 100,000 take/return cycles through the object pool: 1,000 frames, each taking 100 warmed-up objects
// and giving all of them back, with the frame step that makes them available again. Target: under 50 ms
// for the 100,000 cycles.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "platform/hf_pool.h"
#include "platform/hf_recycler.h"

namespace {

using engine::GameObject;
using Hollyfen::HFPool;

constexpr int kPerFrame = 100;
constexpr int kFrames = 1000;

void BM_PoolTakeReturn100k(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::Engine::Reset();
  engine::Engine& e = engine::Engine::Get();
  engine::Resources::RegisterTemplate("Bubble", [](GameObject& root) { root.AddComponent<Hollyfen::HFRecycler>(); });
  engine::Resources::RegisterAsset<HFPool>(std::string(HFPool::poolSettingsAssetName), [] {
    auto pool = std::make_shared<HFPool>();
    pool->templates = {"Bubble"};
    return pool;
  });
  HFPool::WarmUpItem("Bubble", kPerFrame);
  GameObject* taken[kPerFrame];
  for (auto _ : state) {
    for (int frame = 0; frame < kFrames; ++frame) {
      for (int i = 0; i < kPerFrame; ++i) taken[i] = HFPool::GetItem("bubble");
      for (int i = 0; i < kPerFrame; ++i) HFPool::Abandon(taken[i]);
      e.Step(1.0f / 60);
    }
  }
  // Every cycle reused a warmed-up object.
  if (HFPool::Instance().PoolSize("Bubble") != kPerFrame) state.SkipWithError("the pool grew");
  state.counters["cycles"] = kPerFrame * kFrames;
  engine::Engine::Reset();
}
BENCHMARK(BM_PoolTakeReturn100k)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
