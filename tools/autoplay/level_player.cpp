/*
 * Builds a complete puzzle world in the engine, runs one level in it to its end and copies the
 * outcome into a PlayResult. The setup has an order: the engine is reset first, then come
 * templates, sounds and the random seed, then the scene objects, the controller and the level.
 * After that a loop steps the world and acts only when the launcher is ready, until a listener
 * reports a clear or a failure, or the turn stalls. The results are read before the final reset,
 * since they belong to that world.
 */
#include "tools/autoplay/level_player.h"

#include <any>
#include <chrono>
#include <memory>

#include "data/level.h"
#include "engine/audio/audio_clip.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/random.h"
#include "engine/render/camera.h"
#include "engine/resources.h"
#include "platform/hf_sound.h"
#include "puzzle/auto_shooter.h"
#include "puzzle/board_text.h"
#include "puzzle/bubble_grid.h"
#include "puzzle/bubble_handler.h"
#include "puzzle/coordinate.h"
#include "puzzle/i_play_scene_tutorial.h"
#include "puzzle/puzzle_ctrl.h"
#include "puzzle/puzzle_effect_templates.h"
#include "puzzle/puzzle_play_area.h"
#include "puzzle/puzzle_templates.h"
#include "scene/handler_roles.h"
#include "scene/scene.h"
#include "tools/autoplay/aim_search.h"
#include "tools/autoplay/board_model.h"

namespace {

// The play screen's part the controller talks to: it shows no tutorial, so each step only hands the
// launcher back, as the real screen does for a step that has no tutorial.
class QuietPlayScreen : public engine::Component, public IGameScene, public IPlaySceneTutorial {
 public:
  // Takes the address of the caller's reference, because this screen is added before the
  // controller is built. The reference is still empty then, which is why ShowTutorial tests it.
  explicit QuietPlayScreen(engine::Ref<PuzzleCtrl>* pc) : pc_(pc) {
    RegisterHandlerMessages(this);
    RegisterTutorialMessage(this);
  }
  void DoDataExchange() override {}
  void OnEnterScene(const std::any&) override {}
  void OnLeaveScene() override {}
  void ShowTutorial(int) override {
    if (*pc_) (*pc_)->shooterState = ShooterState::Stay;
  }

 private:
  engine::Ref<PuzzleCtrl>* pc_;
};

// The clips the controller and its views play, silent.
void RegisterSilentSounds() {
  engine::Resources::RegisterAsset<Hollyfen::HFSound>(std::string(Hollyfen::HFSound::settingsAssetName), [] {
    auto settings = std::make_shared<Hollyfen::HFSound>();
    for (const char* name :
         {"bubble_switch", "bubble_shoot", "bubble_bounce", "bubble_join", "bubble_beam", "play_star1", "play_star2",
          "play_star3", "play_progress", "54_common fill", "16_charging Booster max", "bubble_pop1", "bubble_magic",
          "bubble_fire", "bubble_lightning", "bubble_ice", "bubble_fall", "27_item rainbow paint",
          "clear_bubbles1", "clear_bubbles2", "clear_bubbles3", "clear_bubbles4", "clear_bubbles5", "clear_bubbles6"})
      settings->audioClips.push_back(engine::AudioClip::Register(name, 0.1f));
    return settings;
  });
}

// Every step of the world goes through here, so the frame count covers the scene change, the start
// and the waits as well as the shots.
void Step(int64_t& frames) {
  engine::Engine::Get().Step(LevelPlayer::kDt);
  ++frames;
}

}  // namespace

PlayResult LevelPlayer::Play(Data::Level& level, const std::string& package) {
  const auto began = std::chrono::steady_clock::now();
  PlayResult r;
  r.levelNumber = level.levelNumber;
  r.package = package;
  r.index = level.num;
  r.budget = level.boardCondition.moveCount;

  engine::Engine::Reset();
  RegisterPuzzleTemplates();
  RegisterPuzzleEffectTemplates();
  RegisterSilentSounds();
  // The level number is mixed in so that levels differ under one seed: seed 1 and level number 30
  // give 7919 + 30 = 7949. The sum is unsigned and wraps for large seeds.
  engine::Random::InitState(static_cast<int>(seed_ * 7919u + static_cast<uint32_t>(level.levelNumber)));
  Coordinate::SetCellSize(1.0f);

  engine::GameObject* screens = engine::GameObject::Create("Screens");
  screens->SetTag(std::string(Scene::kSceneRootTag));
  engine::GameObject* screen = engine::GameObject::Create(std::string(Coordinate::kPlaySceneName), screens);
  engine::Ref<PuzzleCtrl> pc;
  screen->AddComponent<QuietPlayScreen>(&pc);
  auto* cam = engine::GameObject::Create("cam", screen)->AddComponent<engine::Camera>();
  cam->transform().SetLocalPosition({0, 0, -100});
  engine::GameObject::Create("curtain", screen)->AddComponent<engine::BoxCollider>();
  pc = PuzzlePlayArea::Build(*screen, cam);
  Scene::SetTransitionName("Delay");
  Scene::SetSceneChangeTime(0.1f);
  Scene::ChangeTo(std::string(Coordinate::kPlaySceneName));
  // A change time of 0.1 s is about 6 frames; the cap of 60 keeps a change that does not end from
  // hanging the run.
  for (int i = 0; i < 60 && Scene::IsChangingScene(); ++i) Step(r.frames);

  // The level ends when the controller says so.
  bool cleared = false, failed = false;
  // Both listeners hold references to locals of this call, so no event may reach them after Play
  // returns.
  pc->onPuzzleClear.AddListener([&](const std::shared_ptr<ScoreInfo>&) { cleared = true; });
  pc->onPuzzleFail.AddListener([&] { failed = true; });

  // The boosters the play screen unlocks for this level.
  const int32_t n = level.levelNumber + 1;
  // n counts levels from 1, so fire opens at level 2, beam at 6, rainbow at 12 and lightning at
  // 19.
  pc->isUnlockFire = n > 1;
  pc->isUnlockLightning = n > 18;
  pc->isUnlockRainbow = n > 11;
  pc->isUnlockBeam = n > 5;
  pc->LoadLevel(&level, false, false);
  for (int i = 0; i < kStartFrames && pc->IsStart; ++i) Step(r.frames);
  pc->GameStart();
  pc->shooterState = ShooterState::Stay;

  AimSearch search(seed_ + static_cast<uint32_t>(level.levelNumber));
  int64_t idleFrames = 0;
  while (!cleared && !failed) {
    // This counts passes of the loop since the last shot, not frames: the wait for a bomb or a
    // swap can step up to 120 frames within one pass.
    if (++idleFrames > kTurnFrames) {
      r.note = "stalled: no clear, failure or ready launcher for " + std::to_string(kTurnFrames) + " frames";
      break;
    }
    if (AutoShooter::Ready(*pc)) {
      // A charged bomb is taken into the launcher when it is waiting.
      if (pc->hasFireBubble && !pc->itemShooter) {
        pc->BallFire(false);
        for (int i = 0; i < 120 && pc->ballChangeState != BallChangeState::None; ++i) Step(r.frames);
        // Starts the pass over, because the frames just stepped may have ended the level or left
        // the launcher not ready.
        continue;
      }
      const bool canSwap = !pc->itemShooter && pc->nextShooter;
      AimSearch::Choice choice = search.Choose(*pc, canSwap);
      if (choice.swap) {
        pc->BallChange();
        for (int i = 0; i < 120 && pc->ballChangeState != BallChangeState::None; ++i) Step(r.frames);
        // If the launcher is not ready after the swap, this choice is dropped and a fresh search
        // is made later.
        if (!AutoShooter::Ready(*pc)) continue;
      }
      const Point landing = AimSearch::LandingOf(*pc, choice.degrees);
      if (trace_)
        std::fprintf(trace_, "level %d shot %d: %.1f deg%s -> [%d,%d] (searched [%d,%d]), expects %d popped %d dropped; %d to clear before\n",
                     level.levelNumber + 1, pc->moveCount + 1, choice.degrees, choice.swap ? " swapped" : "",
                     landing.x, landing.y, choice.cell.x, choice.cell.y, choice.outcome.popped, choice.outcome.dropped,
                     BoardModel::Of(*pc->grid).MustClearLeft());
      pc->shooterState = ShooterState::Move;
      idleFrames = 0;
    }
    Step(r.frames);
  }
  if (trace_ && !cleared && pc->grid)
    std::fprintf(trace_, "level %d ends with:\n%s\n", level.levelNumber + 1, BoardText::Print(*pc->grid).c_str());
  r.cleared = cleared;
  r.moves = pc->moveCount;
  r.left = pc->remainCount;
  r.score = pc->scoreInfo->score;
  r.stars = pc->scoreInfo->star;
  r.mustClearLeft = pc->grid ? BoardModel::Of(*pc->grid).MustClearLeft() : 0;
  // Only a failure gets here with an empty note; a stall has already set its own.
  if (!cleared && r.note.empty()) r.note = "out of moves";
  engine::Engine::Reset();
  r.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
  return r;
}
