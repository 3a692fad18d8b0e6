// 10,000 automated shots in the real game, headless, through the level controller (AutoShooter: the
// controller's own aim and flight where they exist, else a landing in the aimed cell), the level
// loaded again every kShotsPerLevel shots. Prints resident memory and the heap in use after a
// warm-up and at the end. Target: no growth of resident memory over the 10,000 shots.

#include <malloc.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/data_folders.h"
#include "app/game_input.h"
#include "app/game_loop.h"
#include "app/process_stats.h"
#include "engine/application.h"
#include "engine/engine.h"
#include "engine/engine_scene.h"
#include "engine/log.h"
#include "engine/player_prefs.h"
#include "engine/random.h"
#include "engine/time.h"
#include "engine/render/headless_render_backend.h"
#include "engine/sdl/offscreen_rasteriser.h"
#include "puzzle/auto_shooter.h"
#include "puzzle/coordinate.h"
#include "puzzle/puzzle_ctrl.h"
#include "scene/scene_templates.h"
#include "screens/tutorial_skipper.h"

namespace {

constexpr int kShots = 10000;
constexpr int kWarmUpShots = 500;
constexpr int kShotsPerLevel = 40;
constexpr float kDelta = 1.0f / 30;
constexpr int kMaxFramesPerShot = 600;

struct Memory {
  long long residentKb, heapKb;
};

Memory Now() {
  const struct mallinfo2 m = mallinfo2();
  return {static_cast<long long>(app::ProcessStats::ResidentKb()), static_cast<long long>((m.uordblks + m.hblkhd) / 1024)};
}

// The game as `gleamwhirl --headless` starts it, on a fresh data directory.
bool Boot(const std::string& dir) {
  using namespace engine;
  Log::SetEcho(false);
  Application::SetPersistentDataPath(dir);
  PlayerPrefs::Open(dir + "/prefs.sqlite");
  app::SetUpScreen(640, 960);
  Application::SetHeadless(true);
  app::DataFolders::ForThisGame(dir).Use();
  sdl::OffscreenRasteriser::Install();
  HeadlessRenderBackend::Install();
  app::RegisterContent();
  SceneManager::LoadScene(kLoadingSceneName);
  app::InstallGameInput();
  Random::InitState(7);
  for (int i = 0; i < 600; ++i) {
    Engine::Get().Step(kDelta);
    TutorialSkipper::Skip();  // the first level's tutorial holds the launcher until it is closed
    if (PuzzleCtrl* pc = Coordinate::PC(); pc && AutoShooter::Ready(*pc)) return true;
  }
  return false;
}

// One shot and the frames until the launcher waits again; false when none could be made.
bool ShootOnce(int shot) {
  engine::Engine& e = engine::Engine::Get();
  PuzzleCtrl* pc = Coordinate::PC();
  if (pc && shot > 0 && shot % kShotsPerLevel == 0 && pc->currentLevel) pc->LoadLevel(pc->currentLevel, false, false);
  for (int f = 0; f < kMaxFramesPerShot; ++f) {
    TutorialSkipper::Skip();
    pc = Coordinate::PC();
    if (pc && AutoShooter::Shoot(*pc)) {
      e.Step(kDelta);
      return true;
    }
    e.Step(kDelta);
  }
  return false;
}

}  // namespace

int main() {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("gw-bench-shots-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::printf("10,000 automated shots, headless, the level loaded again every %d shots\n", kShotsPerLevel);
  if (!Boot(dir.string())) {
    std::printf("  the first level never became ready to shoot: nothing measured\n");
    fs::remove_all(dir);
    return 0;
  }
  int shots = 0;
  Memory before{};
  for (; shots < kShots; ++shots) {
    if (shots == kWarmUpShots) before = Now();
    if (!ShootOnce(shots)) break;
  }
  const Memory after = Now();
  const long long frames = engine::Time::frameCount();
  std::printf("  shots made: %d (%lld frames)\n", shots, frames);
  if (shots <= kWarmUpShots) {
    std::printf("  the launcher stopped shooting after %d shots: no figures\n", shots);
  } else {
    std::printf("  after %d shots: resident %lld KB, heap in use %lld KB\n", kWarmUpShots, before.residentKb, before.heapKb);
    std::printf("  after %d shots: resident %lld KB, heap in use %lld KB\n", shots, after.residentKb, after.heapKb);
    std::printf("  growth over %d shots: resident %+lld KB, heap %+lld KB   (target: no growth)\n", shots - kWarmUpShots,
                after.residentKb - before.residentKb, after.heapKb - before.heapKb);
  }
  engine::Engine::Get().Shutdown();
  engine::PlayerPrefs::Close();
  fs::remove_all(dir);
  return 0;
}
