// The phase routine of the turns, the tests that end a level, the clear bonus and the failure.
#include <algorithm>
#include <string>
#include <vector>

#include "data/level.h"
#include "engine/log.h"
#include "engine/random.h"
#include "platform/debugger.h"
#include "platform/hf_pool.h"
#include "puzzle/bubble_handler.h"
#include "puzzle/coordinate.h"
#include "puzzle/bubble_grid.h"
#include "puzzle/clear_pump.h"
#include "puzzle/fail_pump.h"
#include "puzzle/game_pump.h"
#include "puzzle/idle_pump.h"
#include "puzzle/match_pump.h"
#include "puzzle/puzzle_ctrl.h"

using Hollyfen::Debugger;
using Hollyfen::HFPool;

engine::Routine PuzzleCtrl::CoPump() {
  if (enabledPump) co_return;  // one copy at a time
  enabledPump = true;
  while (true) {
    if (state_ == GAMESTATE::OVER) {
      enabledPump = false;
      co_return;
    }
    co_await engine::NextFrame{};
    if ((state_ == GAMESTATE::PLAY || state_ == GAMESTATE::BONUS) && pump) pump = pump->Next();
  }
}

void PuzzleCtrl::RestartPump() {
  idlePump->ResetPump();
  matchPump->ResetPump();
  clearPump->ResetPump();
  failPump->ResetPump();
  pump = idlePump.get();
  StopRoutine(kCoPump);
  enabledPump = false;
  StartRoutine(std::string(kCoPump), CoPump());
}

bool PuzzleCtrl::IsClear() const { return grid && grid->GetRemainColorBubbleCount() <= 0; }
bool PuzzleCtrl::IsFailLevel() const { return IsOverMove(); }
bool PuzzleCtrl::IsOverMove() const { return remainCount <= 0; }
bool PuzzleCtrl::IsAllBubbleStable() const { return scoreInfo->matchBubbles.empty(); }

void PuzzleCtrl::ExecuteBonusTime() {
  DirectionActive(false, nullptr);
  GuideAreaActive(false);
  if (clearRoutine_) StopRoutine(clearRoutine_);
  clearRoutine_ = StartRoutine(CoClearAnimation());
}

// The clear bonus: what is left on the board drops, then each move left becomes a bonus bubble that
// flies up and pops for 500 (2500 for a charged fire or beam), and the level ends a second later.
engine::Routine PuzzleCtrl::CoClearAnimation() {
  float fallTime = 0;
  std::vector<BubbleHandler*> left = grid ? grid->GetAllDropBubbles() : std::vector<BubbleHandler*>{};
  onClearAnimation();
  engine::Routine drop = CoDropBubble(std::move(left), [&fallTime](float t) { fallTime = t; }, true);
  co_await std::move(drop);
  co_await engine::WaitForSeconds{kClearBonusPause};
  co_await engine::WaitForSeconds{fallTime};

  // The queue stops where it stands: its bubbles are the first bonus bubbles.
  KillQueueTweens();
  int32_t soundIndex = 0;
  int32_t clearIndex = 1;
  for (int32_t i = remainCount; i > 0; --i) {
    BubbleHandler* bubble = TakeClearBubble();
    if (!bubble) break;
    bubble->gameObject()->SetName(std::string(kClearBubbleName));
    bubble->transform().SetLocalScale(Coordinate::sizeX);
    clearBubbles.emplace_back(bubble);
    onClearRemainCount(i - 1);
    engine::RoutineHandle pop = StartViewRoutine(
        bubble,
        bubble->CoClearAnimation(soundIndex, clearIndex, [this](BubbleHandler* v, int32_t score) { OnClearBubble(v, score); }),
        true);
    if (i == 1) co_await pop;
    soundIndex = std::min(kClearSoundCount, soundIndex + 1);
    clearIndex += 1;
    co_await engine::WaitForSeconds{kClearBonusPause};
  }
  co_await engine::WaitForSeconds{kClearEndPause};
  EndGame();
}

BubbleHandler* PuzzleCtrl::TakeClearBubble() {
  for (engine::Ref<BubbleHandler>* slot : {&shooter, &nextShooter, &thirdShooter, &fourthShooter}) {
    BubbleHandler* view = slot->get();
    slot->Reset();
    // The front slot may still name the shot the board took.
    if (!view || OnBoard(view) || !view->bubbleInfo) continue;
    view->gameObject()->SetParent(gameObject(), true);
    ShowView(view, true);
    return view;
  }
  const std::vector<int32_t>& colors = currentLevel ? currentLevel->boardCondition.color : std::vector<int32_t>{};
  const int32_t color = colors.empty() ? 0 : colors[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(colors.size())))];
  auto* view = HFPool::GetItem<BubbleHandler>(BubbleHandler::kTemplateName, gameObject());
  if (!view) return nullptr;
  view->SetData(NewShooterData(color), BubbleState::Stay);
  if (nextPosition) view->transform().SetPosition(nextPosition->transform().position());
  return view;
}

void PuzzleCtrl::OnClearBubble(BubbleHandler* view, int32_t score) {
  CreditScore(score);
  if (!Debugger::Assert(view != nullptr, "CoClearAnimation handler == null")) return;
  std::erase_if(clearBubbles, [view](const engine::Ref<BubbleHandler>& b) { return !b || b.get() == view; });
  ReturnToPool(view);
}

void PuzzleCtrl::ExecuteFail() {
  DirectionActive(false, nullptr);
  GuideAreaActive(false);
  if (remainCount > 0) return;
  engine::Log::Info("Game Over !!!");
  SetState(GAMESTATE::OVER);
  onPuzzleFail();
}
