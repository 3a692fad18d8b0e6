#pragma once
// Shared by the level controller's tests: a fresh world holding one screen "PlayScene" under the
// screens root, entered through the screen manager, with the game's play area and controller on it;
// the puzzle's templates, effects and drawings; a wallet with three of each booster item; the clips
// the launcher plays; and one journal of everything the controller reports:
//   "onRemainCount(29)"      an event with its arguments ("onUseItem(Fire,false)", "onPuzzleReady")
//   "ShowTutorial(2)"        a tutorial step the screen received
//   "log:STATE CHANGED ..."  an information line; "warning:", "error:" and "assert:" likewise
// Frames are 1/60 s. Boards are written as BoardText rows.

#include <gtest/gtest.h>

#include <any>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/level.h"
#include "engine/audio/audio_clip.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/physics/box_collider.h"
#include "engine/random.h"
#include "engine/render/camera.h"
#include "engine/resources.h"
#include "engine/test_support.h"
#include "platform/coinwarden_context.h"
#include "platform/debugger.h"
#include "platform/hf_sound.h"
#include "platform/platform.h"
#include "platform/wallet.h"
#include "puzzle/board_text.h"
#include "puzzle/bubble_grid.h"
#include "puzzle/bubble_handler.h"
#include "puzzle/coordinate.h"
#include "puzzle/i_play_scene_tutorial.h"
#include "puzzle/idle_pump.h"
#include "puzzle/puzzle_ctrl.h"
#include "puzzle/puzzle_effect_templates.h"
#include "puzzle/puzzle_play_area.h"
#include "puzzle/puzzle_templates.h"
#include "scene/handler_roles.h"
#include "scene/scene.h"
#include "sdk/device.h"

namespace puzzle_testing {

using Journal = std::vector<std::string>;

// The screen's handler: it journals the tutorial steps and, unless told to hold the launcher, releases
// it as a screen whose tutorial is not due does.
class TutorialScreen : public engine::Component, public IGameScene, public IPlaySceneTutorial {
 public:
  TutorialScreen(Journal* journal, engine::Ref<PuzzleCtrl>* pc) : journal_(journal), pc_(pc) {
    RegisterHandlerMessages(this);
    RegisterTutorialMessage(this);
  }
  void DoDataExchange() override {}
  void OnEnterScene(const std::any&) override {}
  void OnLeaveScene() override {}
  void ShowTutorial(int step) override {
    journal_->push_back("ShowTutorial(" + std::to_string(step) + ")");
    if (!hold && *pc_) (*pc_)->shooterState = ShooterState::Stay;
  }
  bool hold = false;

 private:
  Journal* journal_;
  engine::Ref<PuzzleCtrl>* pc_;
};

class PuzzleCtrlTest : public engine::testing::EngineTest {
 protected:
  static constexpr int kItems = 3;  // of each booster in the wallet at the start

  void SetUp() override {
    EngineTest::SetUp();
    logs_ = std::make_unique<engine::LogCapture>();
    sdk::Device::SetRegionCode(std::string());  // outside the consent region, so assertions are written
    Hollyfen::Platform::SetCheckAndFixedFirebase(true);
    hook_ = engine::Log::AddHook([this](const std::string& message, const std::string&, engine::LogType type) {
      const std::string first = message.substr(0, message.find('\n'));
      switch (type) {
        case engine::LogType::Log: journal.push_back("log:" + first); break;
        case engine::LogType::Warning: journal.push_back("warning:" + first); break;
        case engine::LogType::Exception: journal.push_back("assert:" + first); break;
        default: journal.push_back("error:" + first); break;
      }
    });
    RegisterPuzzleTemplates();
    RegisterPuzzleEffectTemplates();
    RegisterSounds();
    RegisterWallet();
    engine::Random::InitState(11);
    Coordinate::SetCellSize(1.0f);
    BuildScreen();
    journal.clear();
  }
  void TearDown() override {
    if (hook_) engine::Log::RemoveHook(hook_);
    hook_ = 0;
    logs_.reset();
    engine::Random::SetSource(nullptr);
    sdk::Device::SetRegionCode(std::nullopt);
    EngineTest::TearDown();
  }

  // ----- the world -----

  static void RegisterSounds() {
    engine::Resources::RegisterAsset<Hollyfen::HFSound>(std::string(Hollyfen::HFSound::settingsAssetName), [] {
      auto settings = std::make_shared<Hollyfen::HFSound>();
      for (const char* name : {"bubble_switch", "bubble_shoot", "bubble_bounce", "bubble_join", "bubble_beam",
                               "play_star1", "play_star2", "play_star3", "play_progress", "54_common fill",
                               "16_charging Booster max",
                               // pops, breaks and falls
                               "bubble_pop1", "bubble_magic", "bubble_fire", "bubble_lightning", "bubble_ice",
                               "bubble_fall", "27_item rainbow paint",
                               // the clear bonus
                               "clear_bubbles1", "clear_bubbles2", "clear_bubbles3", "clear_bubbles4",
                               "clear_bubbles5", "clear_bubbles6"})
        settings->audioClips.push_back(engine::AudioClip::Register(name, 0.1f));
      return settings;
    });
  }

  static void RegisterWallet() {
    // Set up asleep, as the module template is: the wallet is made from the catalogue when it wakes.
    engine::GameObject* module = engine::GameObject::Create("wallet");
    module->SetActive(false);
    module->AddComponent<Hollyfen::CoinwardenContext>()->inventoryItems = {
        {"coin", "Coin", 100, true, false},      {"fire", "Fire", kItems, true, false},
        {"lightning", "Lightning", kItems, true, false}, {"rainbow", "Rainbow", kItems, true, false},
        {"beam", "Beam", kItems, true, false},
    };
    module->SetActive(true);
  }

  // The screens root with "PlayScene" (and optionally other screens), entered and current.
  void BuildScreen(std::string_view name = Coordinate::kPlaySceneName) {
    engine::GameObject* screens = engine::GameObject::Create("Screens");
    screens->SetTag(std::string(Scene::kSceneRootTag));
    screen = engine::GameObject::Create(std::string(name), screens);
    handler = screen->AddComponent<TutorialScreen>(&journal, &pc);
    auto* cam = engine::GameObject::Create("cam", screen)->AddComponent<engine::Camera>();
    cam->transform().SetLocalPosition({0, 0, -100});
    engine::GameObject::Create("curtain", screen)->AddComponent<engine::BoxCollider>();
    pc = PuzzlePlayArea::Build(*screen, cam);
    Listen();
    Scene::SetTransitionName("Delay");
    Scene::SetSceneChangeTime(0.1f);
    Scene::ChangeTo(std::string(name));
    for (int i = 0; i < 60 && Scene::IsChangingScene(); ++i) Step();
    ASSERT_EQ(Scene::CurrentScene(), screen);
  }

  // Every event of the controller, into the journal.
  void Listen() {
    PuzzleCtrl& c = *pc;
    auto add = [this](std::string line) { journal.push_back(std::move(line)); };
    c.onRemainCount.AddListener([add](int32_t n) { add("onRemainCount(" + std::to_string(n) + ")"); });
    c.onMoveLeft.AddListener([add](int32_t n) { add("onMoveLeft(" + std::to_string(n) + ")"); });
    c.onClearRemainCount.AddListener([add](int32_t n) { add("onClearRemainCount(" + std::to_string(n) + ")"); });
    c.onPuzzleClearStart.AddListener([add] { add("onPuzzleClearStart"); });
    c.onPuzzleClear.AddListener([add](const std::shared_ptr<ScoreInfo>& s) { add("onPuzzleClear(" + std::to_string(s->score) + ")"); });
    c.onUseItem.AddListener([add](const std::string& kind, bool charged) {
      add("onUseItem(" + kind + "," + (charged ? "true" : "false") + ")");
    });
    c.onPuzzleFail.AddListener([add] { add("onPuzzleFail"); });
    c.onPuzzleReady.AddListener([add] { add("onPuzzleReady"); });
    c.DOScale.AddListener([add] { add("DOScale"); });
    c.onFireReset.AddListener([add](bool on) { add(std::string("onFireReset(") + (on ? "true" : "false") + ")"); });
    c.onBoosterFire.AddListener([add] { add("onBoosterFire"); });
    c.onBoosterBeam.AddListener([add] { add("onBoosterBeam"); });
    c.onClearAnimation.AddListener([add] { add("onClearAnimation"); });
    c.onQuestPoint.AddListener([add](int32_t n, engine::Vector3, float, engine::Color) {
      add("onQuestPoint(" + std::to_string(n) + ")");
    });
  }

  // ----- levels -----

  // A level of `rows` (BoardText) with its colours, start colours and moves; number from 0.
  Data::Level& MakeLevel(std::string_view rows, int32_t moves, std::vector<int32_t> colors = {0, 1, 2},
                         int32_t levelNumber = 3, std::vector<int32_t> startColor = {}) {
    level_ = std::make_unique<Data::Level>();
    level_->bubbles = BoardText::Parse(rows);
    level_->boardCondition.moveCount = moves;
    level_->boardCondition.color = std::move(colors);
    level_->boardCondition.startColor = std::move(startColor);
    level_->boardCondition.starScore = {1000, 2000, 3000};
    level_->levelNumber = levelNumber;
    return *level_;
  }

  // Loads the level, lets the start slide end and starts play with the launcher free, as the play
  // screen does after its ready ribbon.
  void Start(Data::Level& level, bool isAddBeam = false, bool isChallenge = false) {
    pc->LoadLevel(&level, isAddBeam, isChallenge);
    for (int i = 0; i < 300 && pc->IsStart; ++i) Step();
    pc->GameStart();
    pc->shooterState = ShooterState::Stay;
    Settle();
  }

  // Steps until the queue's animations have ended (at most `frames` frames).
  void Settle(int frames = 120) {
    for (int i = 0; i < frames && pc->ballChangeState != BallChangeState::None; ++i) Step();
    Step(2);
  }

  // Releases a shot aimed at `cell` and steps until the turn is over: the launcher free, the queue still
  // and the phases back at Idle (or the level ended).
  void ShootAt(Point cell) {
    pc->parkingStateInfo.destPoint = cell;
    pc->shooterState = ShooterState::Move;
    for (int i = 0; i < 300; ++i) {
      Step();
      const bool idle = pc->Pump() == pc->idlePump.get() || pc->State() != GAMESTATE::PLAY;
      if (idle && pc->shooterState == ShooterState::Stay && pc->ballChangeState == BallChangeState::None) break;
    }
    Step(2);
  }

  // Puts a bubble of `kind` and `color` in front of the launcher, lands it at `cell` and lets the turn
  // and every animation it started end.
  void Land(Point cell, int32_t color, BubbleType kind = BubbleType::Normal) {
    auto data = std::make_shared<Data::Bubble>();
    data->t = Code(kind);
    data->c = color;
    pc->shooter->SetData(data);
    ShootAt(cell);
    SettleViews();
  }

  // Steps until no bubble view animates off the board any more (pops, falls, gauge copies) and a
  // clear bonus has ended, at least a second and at most `frames` frames.
  void SettleViews(int frames = 900) {
    Step(60);
    for (int i = 0; i < frames && (pc->OffBoardViewCount() > 0 || pc->IsClearBonusRunning()); ++i) Step();
    Step();  // what went back this frame is free from the next
  }

  // ----- reading -----

  static std::string Token(const engine::Ref<BubbleHandler>& view) {
    if (!view) return "-";
    const std::string t = BoardText::Token(*view);
    return view->gameObject()->activeSelf() ? t : "(" + t + ")";
  }
  // The queue as "front next third fourth", hidden views in brackets, "-" for an empty slot.
  std::string Queue() const {
    return Token(pc->shooter) + " " + Token(pc->nextShooter) + " " + Token(pc->thirdShooter) + " " +
           Token(pc->fourthShooter);
  }
  // The journal since the last call, then emptied.
  Journal Take() { return std::exchange(journal, {}); }
  // Only the entries that start with one of the prefixes.
  static Journal Only(const Journal& j, std::initializer_list<std::string_view> prefixes) {
    Journal out;
    for (const std::string& line : j)
      for (std::string_view p : prefixes)
        if (line.rfind(p, 0) == 0) {
          out.push_back(line);
          break;
        }
    return out;
  }
  static int Items(std::string_view id) { return Hollyfen::Wallet::GetItemCount(id); }

  Journal journal;
  engine::GameObject* screen = nullptr;
  TutorialScreen* handler = nullptr;
  engine::Ref<PuzzleCtrl> pc;

 private:
  std::unique_ptr<Data::Level> level_;
  std::unique_ptr<engine::LogCapture> logs_;
  int hook_ = 0;
};

}  // namespace puzzle_testing
