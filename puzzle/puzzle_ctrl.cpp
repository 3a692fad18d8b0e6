/*
 * Runs one board of the bubble game: sets a level up, serves the launcher each frame and hands a
 * landed shot to a chain of phase objects. LoadLevel resets the state and starts the board's slide
 * into place; GameStart then allows shooting. Update acts on shooterState, and Park turns a
 * landing into a spent move and points `pump` at the match phase. Moves added while the launcher
 * is busy wait in pendingRefillFrom_ until it is free.
 */
#include "puzzle/puzzle_ctrl.h"

#include <algorithm>
#include <any>
#include <string>

#include "data/level.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/time.h"
#include "platform/debugger.h"
#include "platform/hf_pool.h"
#include "platform/invariant_text.h"
#include "puzzle/bubble_grid.h"
#include "puzzle/bubble_handler.h"
#include "puzzle/bubble_progress.h"
#include "puzzle/clear_pump.h"
#include "puzzle/cloud_pump.h"
#include "puzzle/combo_progress.h"
#include "puzzle/coordinate.h"
#include "puzzle/end_pump.h"
#include "puzzle/fail_pump.h"
#include "puzzle/i_play_scene_tutorial.h"
#include "puzzle/idle_pump.h"
#include "puzzle/match_pump.h"
#include "puzzle/remain_plus_minus_handler.h"
#include "puzzle/spike_pump.h"
#include "scene/change_shine.h"
#include "scene/scene.h"

using engine::Vector3;
using Hollyfen::Debugger;
using Hollyfen::HFPool;

// The controller owns every phase and passes itself to each; `pump` only points at the current
// one.
PuzzleCtrl::PuzzleCtrl()
    : idlePump(std::make_unique<IdlePump>(*this)),
      matchPump(std::make_unique<MatchPump>(*this)),
      spikePump(std::make_unique<SpikePump>(*this)),
      cloudPump(std::make_unique<CloudPump>(*this)),
      endPump(std::make_unique<EndPump>(*this)),
      clearPump(std::make_unique<ClearPump>(*this)),
      failPump(std::make_unique<FailPump>(*this)) {
  pump = idlePump.get();
}

// Defaulted here, where the phase headers are included, because unique_ptr needs the complete
// types to delete them.
PuzzleCtrl::~PuzzleCtrl() = default;

// ----- registration -----

void PuzzleCtrl::Awake() { Register(); }
// Registers again on each enable, so the slot holds the controller that was enabled last.
void PuzzleCtrl::OnEnable() { Register(); }

// By the screen the controller belongs to, not by the screen that happens to be current: a play screen
// woken while another screen shows would otherwise take the other slot.
void PuzzleCtrl::Register() {
  const engine::GameObject* screen = Scene::FindSceneRoot(gameObject());
  if (!screen) screen = Scene::CurrentScene();
  // A screen with any other name, or no screen at all, puts this controller in the challenge slot.
  const bool play = screen && screen->name() == Coordinate::kPlaySceneName;
  (play ? Coordinate::PlayPC : Coordinate::ChallengePC) = this;
}

// ----- state -----

void PuzzleCtrl::SetState(GAMESTATE value) {
  if (value == state_) return;
  engine::Log::Info("STATE CHANGED : " + std::string(Name(state_)) + " => " + std::string(Name(value)));
  state_ = value;
}

int32_t PuzzleCtrl::LevelNumber() const { return currentLevel ? currentLevel->levelNumber : -1; }

bool PuzzleCtrl::CanShoot() const { return state_ == GAMESTATE::PLAY && remainCount > 0; }

std::string PuzzleCtrl::ScoreLabel(int32_t score) {
  return score == 0 ? std::string("0") : Hollyfen::InvariantText::N0(score);
}

// ----- set-up -----

void PuzzleCtrl::LoadLevel(Data::Level* _level, bool isAddBeam, bool _isChallenge) {
  // Checked before any state is touched, so a null level leaves the running one as it was.
  if (!Debugger::Assert(_level != nullptr, "PuzzleCtrl _level != null")) return;
  currentLevel = _level;
  isChallenge = _isChallenge;
  InitInfo(isAddBeam);
}

void PuzzleCtrl::InitInfo(bool isAddBeam) {
  // What a level still running on this screen left behind.
  ReleaseTurn();
  // The old level's placement, if still waiting, would otherwise go on to report ready for the new
  // one.
  if (boardRoutine_) StopRoutine(boardRoutine_);
  boardRoutine_ = {};
  KillQueueTweens();
  // -1 means that no refill is waiting; 0 would be a real old count, that of an empty launcher.
  pendingRefillFrom_ = -1;

  scoreInfo = std::make_shared<ScoreInfo>();
  if (scoreText) scoreText->SetText(ScoreLabel(scoreInfo->score));

  tryCount = reflectCount = commonShootCount = moveCount = shooterBubbleCreateCount = 0;
  IsStart = true;
  remainCount = currentLevel->boardCondition.moveCount;
  hasFireBubble = hasBeamBubble = enabledPump = false;
  SetState(GAMESTATE::PENDING);
  ballChangeState = BallChangeState::None;

  if (fireComboProgress) fireComboProgress->InitGauge();
  if (beamComboProgress) beamComboProgress->InitGauge();
  if (scoreProgress) scoreProgress->Init(currentLevel->boardCondition.starScore);
  colorList.clear();

  SetShooterDirection({0, 1, 0}, {0, 0, 0});
  // The limits lie half a cell in from the edges of a board centred on x = 0. With a cell size of
  // 1 and 11 columns, say, they are 0.5 - 5.5 = -5 and 5.5 - 0.5 = 5.
  minX = Coordinate::sizeX / 2 - Coordinate::sizeX * Coordinate::width / 2;
  maxX = Coordinate::sizeX * Coordinate::width / 2 - Coordinate::sizeX / 2;

  InitShooter();
  GenerateBoard();

  if (btnCancel) btnCancel->SetActive(false);
  if (itemForm) itemForm->SetActive(true);
  GenerateShooter(true, true);
  if (isAddBeam) {
    // The beam a level starts with is a reward already earned: charged, so firing it costs no item,
    // and given whatever the launcher is doing while the level is set up.
    hasBeamBubble = true;
    PickItem(BubbleType::Beam, false);
  }

  // Must come before BoardPosition, whose opening slide is measured from wherever the board
  // stands.
  if (BubbleGrid* board = grid.get()) board->transform().SetLocalPosition({0, 0, 0});
  BoardPosition(true, nullptr);

  DirectionActive(false, nullptr);
  GuideAreaActive(false);

  RestartPump();
}

void PuzzleCtrl::GenerateBoard() {
  InitClearBubbles();
  BubbleGrid* board = grid.get();
  if (!board) return;
  board->Init();
  for (const Data::Bubble& b : currentLevel->bubbles) board->Create(b, currentLevel->boardCondition.color, false);
}

void PuzzleCtrl::InitClearBubbles() {
  // A bubble in the list may have been destroyed or given back already, so only those still in use
  // are returned.
  for (engine::Ref<BubbleHandler>& b : clearBubbles)
    if (b && HFPool::IsOccupied(b->gameObject())) HFPool::Abandon(b->gameObject());
  clearBubbles.clear();
}

void PuzzleCtrl::GameStart() { SetState(GAMESTATE::PLAY); }

bool PuzzleCtrl::ContinueGame() {
  if (state_ != GAMESTATE::OVER) {
    // In play there is nothing to resume (moves bought mid-level only add moves), and restarting the
    // phases would drop the turn still running; after the end a continue would undo it.
    if (state_ != GAMESTATE::PLAY)
      Debugger::LogWarning("PuzzleCtrl.ContinueGame refused: the level is " + std::string(Name(state_)));
    return false;
  }
  enabledPump = false;
  pump = idlePump.get();
  SetState(GAMESTATE::PLAY);
  // Stopped by name first, so that the old phase loop does not run beside the new one.
  StopRoutine(kCoPump);
  StartRoutine(std::string(kCoPump), CoPump());
  return true;
}

// ----- the per-frame update -----

void PuzzleCtrl::Update() {
  BubbleGrid* board = grid.get();
  if (!board || board->GetRemainCount() <= 0) return;
  if (playCurtain && playCurtain->activeSelf()) return;
  if (ballChangeState == BallChangeState::Change) return;
  // Done ahead of the switch, so the refilled launcher can take a touch in the same frame.
  if (pendingRefillFrom_ >= 0 && shooterState == ShooterState::Stay) ApplyPendingMoves();

  switch (shooterState) {
    case ShooterState::Park: Park(); break;
    case ShooterState::Move:
      if (!shooter) break;
      // A release can only have been taken while shots were allowed; should it come anyway (moves
      // spent, level not in play), the bubble stays in the launcher.
      if (CanShoot())
        Shoot();
      else
        shooterState = ShooterState::Stay;
      break;
    case ShooterState::Stay:
      if (!shooter) break;
      if (CanShoot())
        MouseTouch();
      else
        SetAimDisable();
      // The shine rests while the button is held. If release and press fall in one frame, the stop
      // wins because it is tested last.
      if (ChangeShine* shine = changeShine.get()) {
        if (engine::Input::GetMouseButtonUp(0)) shine->StartAnimation();
        if (engine::Input::GetMouseButtonDown(0)) shine->StopAnimation();
      }
      break;
    case ShooterState::None: break;
  }
}

// ----- a landed shot -----

void PuzzleCtrl::Park() {
  // Left at once, so that the next frame does not park the same shot again and take a second move.
  shooterState = ShooterState::None;
  remainCount = std::max(remainCount - 1, 0);
  moveCount += 1;
  onRemainCount(remainCount);
  onMoveLeft(remainCount);

  InitComboScore();
  BounceBubbles();

  // Reset before it becomes current: isWait is still true from the last turn and would send the
  // phase straight to the drop without a match.
  matchPump->ResetPump();
  pump = matchPump.get();

  const int32_t level = LevelNumber();
  if (!isChallenge && (level == kLightningTutorialLevel || level == kRainbowTutorialLevel) &&
      commonShootCount == kTutorialShotCount) {
    SendTutorial(6);
    // Takes the count off the value just matched, so the next landing does not match unless the
    // count climbs back to it.
    commonShootCount = -1;
  }
}

bool PuzzleCtrl::SendTutorial(int32_t step) {
  if (isChallenge) return false;
  // The cast fixes the type held in the std::any, which a receiver has to name exactly, since
  // any_cast converts nothing.
  return Scene::SendMessage<IPlaySceneTutorial>(IPlaySceneTutorial::kShowTutorial, std::any(static_cast<int>(step)));
}

// ----- board placement -----

void PuzzleCtrl::BoardPosition(bool isStart, std::function<void(float)> returnTime) {
  boardRoutine_ = StartRoutine(CoBoardPosition(isStart, std::move(returnTime)));
}

engine::Routine PuzzleCtrl::CoBoardPosition(bool isStart, std::function<void(float)> returnTime) {
  if (isStart) shooterState = ShooterState::None;
  isTryBoardPosition = false;
  BubbleGrid* board = grid.get();
  const int32_t h = board ? board->GetHighY() : 0;

  Vector3 target{};
  if (h > kScrollFromRow) {
    // Lifts a tall board by the rows above its rest height: if kRestRows were 10, a highest row of
    // 14 would raise it by 4 rows.
    target = {0, (static_cast<float>(h) - kRestRows) * Coordinate::sizeY, 0};
    movePaths.clear();
  }
  float duration = 0;
  if (board) {
    board->SetIceShine(h);
    engine::Transform& t = board->transform();
    // Shifted down before the duration is worked out, so the extra distance counts towards the
    // slide's time.
    if (isStart) t.SetLocalPosition(t.localPosition() - Vector3{0, kStartSlideRows * Coordinate::sizeY, 0});
    duration = (t.localPosition() - target).magnitude() / kSlideSpeed;

    if (isStart && shooterBoard) {
      // A slide cut short by a reload first puts the launcher back where it rests.
      launcherTween_.Complete();
      engine::Transform& launcher = shooterBoard->transform();
      const Vector3 rest = launcher.position();
      launcher.SetPosition({rest.x, t.position().y - Coordinate::sizeY * static_cast<float>(h + 8), rest.z});
      // Shares the board's duration, so that launcher and board arrive together.
      launcherTween_ = engine::Tween::Move(launcher, rest, duration).SetTarget(shooterBoard.get());
    }
    // A placement still running is replaced, not raced.
    boardTween_.Kill();
    boardTween_ = engine::Tween::MoveLocal(t, target, duration).SetTarget(board->gameObject());
  }

  // A slide of 1 s or less is not waited for, so the steps below may run while the board still
  // moves; a slide of 2.5 s waits 2.5 - kReadyLead.
  if (duration > 1) co_await engine::WaitForSeconds{duration - kReadyLead};

  // Listeners still see IsStart as true here; returnTime, called after the flag is cleared, sees
  // it false.
  if (isStart) onPuzzleReady();
  IsStart = false;
  if (returnTime) returnTime(0);
  if (ChangeShine* shine = changeShine.get()) shine->StartAnimation();
  DOScale();
}

// ----- moves -----

bool PuzzleCtrl::AddMove(int32_t addMoveCount) {
  // OVER passes as well as PLAY, being the one state that ContinueGame resumes from.
  if (state_ != GAMESTATE::PLAY && state_ != GAMESTATE::OVER) {
    Debugger::LogWarning("PuzzleCtrl.AddMove refused: the level is " + std::string(Name(state_)));
    return false;
  }
  const int32_t old = remainCount;
  remainCount += addMoveCount;
  onRemainCount(remainCount);
  onMoveLeft(remainCount);
  if (shooterState == ShooterState::Stay && ballChangeState == BallChangeState::None) {
    RefillLauncher(old);
  } else if (pendingRefillFrom_ < 0) {
    // Only the first old count is kept. Adding 3 and then 5 to an empty launcher leaves 0 here, so
    // the refill still makes both bubbles.
    pendingRefillFrom_ = old;  // the launcher is made ready when it is free (Update)
  }
  return true;
}

void PuzzleCtrl::ApplyPendingMoves() {
  const int32_t from = pendingRefillFrom_;
  pendingRefillFrom_ = -1;
  RefillLauncher(from);
}

void PuzzleCtrl::RefillLauncher(int32_t oldCount) {
  const std::vector<int32_t> colors = ShooterColors();
  // The old count tells which bubbles the launcher already holds: going from 0 to 1 makes only the
  // shooter, and from 1 to 4 only the next one.
  if (oldCount <= 0 && remainCount > 0) CreateShooter(true, colors, true);
  if (oldCount < 2 && remainCount > 1) CreateNextShooter(true, colors);
  ShowView(shooter.get(), remainCount > 0);
  ShowView(nextShooter.get(), remainCount > 1);
  RefreshGlow();
  shooterState = ShooterState::Stay;
}

// Unlike AddMove, this checks no state and refills nothing, so the caller must see to the
// launcher.
void PuzzleCtrl::InitAddMove(int32_t addMoveCount) {
  remainCount += addMoveCount;
  onRemainCount(remainCount);
  onMoveLeft(remainCount);
}

// Shows a change that remainCount already contains: changeCount only feeds the marker and is not
// added here.
engine::Routine PuzzleCtrl::CoAnimateRemainCount(int32_t changeCount) {
  if (remainCount < 0) remainCount = 0;
  co_await engine::WaitForSeconds{0.3f};
  if (auto* marker = HFPool::GetItem<RemainPlusMinusHandler>(kRemainPlusMinus, currentPosition.get())) {
    marker->transform().SetLocalPosition({0, 1, -50});
    marker->SetData(changeCount);
  }
  onRemainCount(remainCount);
  onMoveLeft(remainCount);
  CheckRemainShooter();
}

// InitInfo replaces the score object instead of clearing it, so a listener that keeps the shared
// pointer still has this level's score after a reload.
void PuzzleCtrl::EndGame() { onPuzzleClear(scoreInfo); }
