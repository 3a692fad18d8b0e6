// One drag update of the aim on a full board of 11 x 12 cells resting in view: the guide dots, the
// flight path with its landing cell, the landing markers and the dots' look, for a new direction each
// call (a sweep across the whole aim), with an ordinary bubble and with a fire bomb (19 markers).
// Target: under 20 us per update, and no allocation per update.

#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "platform/hf_pool.h"
#include "puzzle/board_text.h"
#include "puzzle/bubble_grid.h"
#include "puzzle/bubble_handler.h"
#include "puzzle/coordinate.h"
#include "puzzle/puzzle_ctrl.h"
#include "puzzle/puzzle_play_area.h"

namespace {

constexpr int kRowsDeep = 12;
constexpr int kSweep = 64;  // directions from 12 to 168 degrees and back

std::string FullBoard() {
  std::string text;
  for (int y = 0; y < kRowsDeep; ++y) {
    for (int x = 0; x < Coordinate::RowWidth(y); ++x) {
      if (x) text += ' ';
      text += BoardText::kLetters[(x + 2 * y) % 6];
    }
    text += '\n';
  }
  return text;
}

void BM_AimDragUpdate(benchmark::State& state) {
  const bool fire = state.range(0) != 0;
  engine::Log::SetEcho(false);
  engine::Engine::Reset();
  BoardText::RegisterBubbleTemplate();
  Coordinate::SetCellSize(16 / (16 * 0.866f));  // as the play screen fits it
  engine::GameObject* screen = engine::GameObject::Create("PlayScene");
  auto* cam = engine::GameObject::Create("cam", screen)->AddComponent<engine::Camera>();
  PuzzleCtrl* pc = PuzzlePlayArea::Build(*screen, cam);
  pc->minX = Coordinate::sizeX / 2 - Coordinate::sizeX * Coordinate::width / 2;
  pc->maxX = -pc->minX;

  BubbleGrid* grid = pc->grid.get();
  grid->Init();
  const std::vector<int32_t> colours{0, 1, 2, 3, 4, 5};
  for (const Data::Bubble& b : BoardText::Parse(FullBoard())) grid->Create(b, colours, false);
  // Scrolled as after a turn: the deepest row 7.6 rows below home.
  grid->transform().SetLocalPosition({0, (static_cast<float>(kRowsDeep - 1) - PuzzleCtrl::kRestRows) * Coordinate::sizeY, 0});

  auto* shot = Hollyfen::HFPool::GetItem<BubbleHandler>(BubbleHandler::kTemplateName, pc->shooterBoard.get());
  auto record = std::make_shared<Data::Bubble>();
  record->t = fire ? Code(BubbleType::Fire) : Code(BubbleType::Normal);
  record->c = 2;
  shot->SetData(record);
  shot->transform().SetLocalPosition({});
  pc->shooter = shot;

  std::vector<engine::Vector3> directions;
  for (int i = 0; i < kSweep; ++i) {
    const float t = static_cast<float>(i < kSweep / 2 ? i : kSweep - i) / (kSweep / 2);
    const float degrees = 12 + 156 * t;
    directions.push_back({std::cos(degrees * 3.14159265f / 180), std::sin(degrees * 3.14159265f / 180), 0});
  }
  const engine::Vector3 from = shot->transform().position();
  size_t k = 0;
  auto update = [&] {
    // A drag update per frame, as in the game: markers given back to the pool are there to take again.
    ++engine::Engine::Get().time().frameCount;
    pc->SetShooterDirection(from + directions[k] * 5, from);
    pc->DirectionMove(shot);
    k = (k + 1) % directions.size();
  };
  for (size_t i = 0; i < directions.size(); ++i) update();  // buffers and markers reach their size

  const long before = bench::allocations.load();
  for (auto _ : state) {
    update();
    benchmark::DoNotOptimize(pc->movePaths.data());
  }
  const long perCall = (bench::allocations.load() - before) / static_cast<long>(state.iterations());
  state.counters["pathPoints"] = static_cast<double>(pc->movePaths.size());
  state.counters["markers"] = static_cast<double>(pc->guideAreas.size());
  state.counters["allocs/update"] = static_cast<double>(perCall);
  if (perCall != 0) state.SkipWithError("a drag update allocates");
  engine::Engine::Reset();
}
BENCHMARK(BM_AimDragUpdate)->Arg(0)->Arg(1)->ArgName("fire")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
