/*
 * Listens to the quest's reset and collect events while enabled and moves the banner between kRest
 * and kOpen. A collect starts the delayed open slide, and its end sets the target in count and
 * starts the routine that walks currentCount up to it. Collects during that slide only change the
 * target and renew the timed close.
 */
#include "screens/quest_notification.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/transform.h"
#include "platform/invariant_text.h"
#include "puzzle/quest_helper.h"

namespace {
constexpr const char* kCloseRoutine = "CloseNotification";
}  // namespace

void QuestNotification::OnEnable() {
  resetToken_ = QuestHelper::OnResetCount.Add([this] { OnResetCount(); });
  collectToken_ = QuestHelper::OnCollect.Add([this](const std::string& sprite, int n) { OnCollect(sprite, n); });
}

void QuestNotification::OnDisable() {
  QuestHelper::OnResetCount.Remove(resetToken_);
  QuestHelper::OnCollect.Remove(collectToken_);
  resetToken_ = collectToken_ = 0;
}

void QuestNotification::WriteCount() {
  if (engine::TextMesh* label = collectCount.get()) label->SetText("+" + Hollyfen::InvariantText::N0(currentCount));
}

void QuestNotification::OnResetCount() {
  // Making both counts equal also ends a count-up still running, at its next loop check.
  count = currentCount = 0;
  WriteCount();
  openSeq.Kill();
  closeSeq.Kill();
  StopRoutine(kCloseRoutine);
  transform().SetLocalPosition(kRest);
}

void QuestNotification::OnCollect(const std::string& spriteName, int n) {
  if (engine::SpriteRenderer* sprite = image.get()) {
    sprite->gameObject()->SetName(spriteName);
    sprite->SetSprite(spriteName);
  }
  // A slide under way is kept, not restarted: with 3 captured by it and 4 arriving now, its end
  // takes max(4, 3) = 4.
  if (openSeq.IsActive()) {
    count = n;
    StopRoutine(kCloseRoutine);
  } else {
    closeSeq.Kill();
    openSeq = engine::Tween::MoveLocal(transform(), kOpen, kSlideSeconds)
                  .SetDelay(kOpenDelay)
                  .SetTarget(this)
                  .OnComplete([this, n] {
                    count = std::max(count, n);
                    StartRoutine(CoUpdateCount());
                    openSeq = {};
                  });
  }
  // The wait starts at the collect, so 0.5 s delay and 0.5 s slide leave about 1.3 s fully open.
  StartRoutine(kCloseRoutine, CoCloseLater());
}

engine::Routine QuestNotification::CoCloseLater() {
  co_await engine::WaitForSeconds{kCloseAfter};
  CloseNotification();
}

void QuestNotification::CloseNotification() {
  closeSeq = engine::Tween::MoveLocal(transform(), kRest, kSlideSeconds).SetTarget(this).OnComplete([this] {
    closeSeq = {};
  });
}

engine::Routine QuestNotification::CoUpdateCount() {
  while (currentCount != count) {
    float step = static_cast<float>(count - currentCount) * 0.1f;
    // A gap under 10 gives a fraction that the cast would cut to 0, and the loop would never end;
    // a gap of 25 gives 2.5, so 2.
    if (step > -1 && step < 1) step = step < 0 ? -1.0f : 1.0f;
    currentCount += static_cast<int>(step);
    WriteCount();
    co_await engine::NextFrame{};
  }
}
