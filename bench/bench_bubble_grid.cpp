// The search for bubbles no longer held (run after every shot) on a full board of 11 x 40 cells, with
// the result going into a reused buffer; the same with the lower half cut loose. Target: under 20 us per
// call, and no allocation per call.

#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "puzzle/board_text.h"
#include "puzzle/bubble_grid.h"
#include "puzzle/coordinate.h"

namespace {

constexpr int kRowsDeep = 40;

// Every cell of 40 rows, in the six colours; with `gap`, row 20 is left empty so rows 21.. hang free.
std::string FullBoard(bool gap) {
  std::string text;
  for (int y = 0; y < kRowsDeep; ++y) {
    for (int x = 0; x < Coordinate::RowWidth(y); ++x) {
      if (x) text += ' ';
      text += gap && y == kRowsDeep / 2 ? '.' : BoardText::kLetters[(x + y) % 6];
    }
    text += '\n';
  }
  return text;
}

void BM_UnlinkedSearch11x40(benchmark::State& state) {
  const bool gap = state.range(0) != 0;
  engine::Log::SetEcho(false);
  engine::Engine::Reset();
  BoardText::RegisterBubbleTemplate();
  BubbleGrid* grid = engine::GameObject::Create("board")->AddComponent<BubbleGrid>();
  grid->Init();
  const std::vector<int32_t> colours{0, 1, 2, 3, 4, 5};
  for (const Data::Bubble& b : BoardText::Parse(FullBoard(gap))) grid->Create(b, colours, false);

  std::vector<BubbleHandler*> dropped;
  grid->GetUnLinkBubble(kRowsDeep, dropped);  // the buffers reach their size once
  const long before = bench::allocations.load();
  for (auto _ : state) {
    grid->GetUnLinkBubble(kRowsDeep, dropped);
    benchmark::DoNotOptimize(dropped.data());
  }
  const long perCall = (bench::allocations.load() - before) / static_cast<long>(state.iterations());
  state.counters["dropped"] = static_cast<double>(dropped.size());
  state.counters["allocs/call"] = static_cast<double>(perCall);
  if (perCall != 0) state.SkipWithError("the search allocates");
  engine::Engine::Reset();
}
BENCHMARK(BM_UnlinkedSearch11x40)->Arg(0)->Arg(1)->ArgName("lowerHalfLoose")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
