// The automatic player over every shipped level, one level after another on one thread, as CI plays
// them (there on several workers): the time per level, per package and over all, with the slowest
// level of each package. One iteration: a pass over all levels is long enough to measure on its own.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "data/data_builder.h"
#include "data/level.h"
#include "data/package.h"
#include "data/root.h"
#include "engine/log.h"
#include "tools/autoplay/level_player.h"

namespace {

std::unique_ptr<Data::Root> LoadShipped() {
  std::ifstream in(GW_BUILTIN_DATA, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto root = Data::DataBuilder::Decode<Data::Root>(bytes);
  root->NumberLevels();
  return root;
}

void BM_AutoplayAllLevels(benchmark::State& state) {
  engine::Log::SetEcho(false);
  const std::unique_ptr<Data::Root> root = LoadShipped();
  size_t levels = 0, cleared = 0;
  double total = 0;
  for (auto _ : state) {
    for (const auto& package : root->packages) {
      double packageMs = 0, slowestMs = 0;
      int slowest = 0;
      for (const auto& level : package->levels) {
        const PlayResult r = LevelPlayer(1).Play(*level, package->name.value_or(""));
        packageMs += r.milliseconds;
        if (r.milliseconds > slowestMs) {
          slowestMs = r.milliseconds;
          slowest = r.levelNumber + 1;
        }
        ++levels;
        cleared += r.cleared ? 1 : 0;
      }
      total += packageMs;
      std::printf("%-10s %2zu levels  %7.1f ms per level  slowest: level %d, %.1f ms\n",
                  package->name.value_or("").c_str(), package->levels.size(),
                  package->levels.empty() ? 0.0 : packageMs / static_cast<double>(package->levels.size()), slowest,
                  slowestMs);
    }
  }
  state.counters["levels"] = static_cast<double>(levels);
  state.counters["cleared"] = static_cast<double>(cleared);
  state.counters["ms_per_level"] = levels ? total / static_cast<double>(levels) : 0;
  std::printf("autoplay: %zu levels, %.1f ms per level, %.1f s in all\n", levels,
              levels ? total / static_cast<double>(levels) : 0.0, total / 1000);
}
BENCHMARK(BM_AutoplayAllLevels)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
