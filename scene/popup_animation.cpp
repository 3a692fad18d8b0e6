/*
 * Slides a popup's content between its rest position and a screen edge. Showing and closing, by
 * callback or by routine, all go through Play, which builds one tween sequence ending in a
 * completion callback. Play relies on the rest position and view size that Awake stores, so Awake
 * has to run first. The routines also share a small Motion record with that callback, so they can
 * tell a finished slide from a stopped one.
 */
#include "scene/popup_animation.h"

#include "engine/game_object.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"
#include "platform/debugger.h"
#include "platform/hf_tool.h"
#include "platform/task_manager.h"

using engine::Vector3;

namespace {
constexpr Vector3 kDirections[4] = {{0, 1, 0}, {0, -1, 0}, {-1, 0, 0}, {1, 0, 0}};  // up, down, left, right
}  // namespace

void PopupAnimation::Awake() {
  screenSize_ = GetScreenSize();
  if (target) originalPos_ = target->transform().localPosition();
}

engine::Vector2 PopupAnimation::GetScreenSize() const {
  engine::Camera* c = cam.get();
  // Without a camera the size is zero, so every edge collapses to the local origin.
  if (!c) return {};
  Vector3 d = c->ViewportToWorldPoint({1, 1, c->nearClipPlane()}) - c->ViewportToWorldPoint({0, 0, c->nearClipPlane()});
  return {d.x, d.y};
}

Vector3 PopupAnimation::GetRandomDestination() const {
  const int i = Hollyfen::HFTool::Rand(0, 4);
  // The vertical directions hold indices 0 and 1 and take the height; the horizontal ones take the
  // width.
  return kDirections[i] * (i < 2 ? screenSize_.y : screenSize_.x);
}

engine::Sequence PopupAnimation::Play(bool opening, std::function<void()> onComplete, std::shared_ptr<Motion> motion) {
  if (engine::GameObject* backdrop = bg.get()) backdrop->SetActive(opening);
  const int id = GetInstanceID();
  // The instance id tags this popup's sequence, so an earlier slide is stopped before a new one
  // can move the same target.
  engine::TweenManager::KillById(id);
  // A close may have left the content at an edge; without this, an opening with direction NONE
  // would show it there.
  if (opening && target) target->transform().SetLocalPosition(originalPos_);

  const float w = screenSize_.x, h = screenSize_.y;
  bool moves = target.get() != nullptr;
  Vector3 edge;
  // Opening edges are starting points and closing edges are end points: with h = 10, opening UP
  // starts at y = -10 and closing UP ends at y = 10.
  switch (opening ? showDirection : closeDirection) {
    case DIRECTION::UP: edge = opening ? Vector3{0, -h, 0} : Vector3{0, h, 0}; break;
    case DIRECTION::DOWN: edge = opening ? Vector3{0, h, 0} : Vector3{0, -h, 0}; break;
    case DIRECTION::LEFT: edge = opening ? Vector3{w, 0, 0} : Vector3{-w, 0, 0}; break;
    case DIRECTION::RIGHT: edge = opening ? Vector3{-w, 0, 0} : Vector3{w, 0, 0}; break;
    case DIRECTION::RANDOM: edge = GetRandomDestination(); break;
    // NONE adds no tween, but the sequence still runs its completion callback.
    default: moves = false; break;
  }

  engine::Sequence sequence = engine::Sequence::Create().SetId(id);
  if (moves) {
    engine::Transform& t = target->transform();
    if (opening)
      sequence.Append(engine::Tween::MoveLocal(t, originalPos_, showDuration)
                          .From(edge)
                          .SetEase(showEase, kElasticAmplitude, AdjustedShowTime()));
    else
      sequence.Append(engine::Tween::MoveLocal(t, edge, closeDuration)
                          .SetEase(closeEase, kElasticAmplitude, AdjustedCloseTime()));
  }

  engine::Ref<PopupAnimation> self(this);
  // Holds a Ref instead of `this`, since the component may be gone when the callback runs;
  // onComplete is then called directly.
  sequence.AppendCallback([self, opening, onComplete = std::move(onComplete), motion] {
    // Set before CompleteShow, which may put off onComplete until after the sequence has ended.
    if (motion) motion->reached = true;
    PopupAnimation* a = self.get();
    if (opening && a)
      a->CompleteShow(onComplete);
    else if (onComplete)
      onComplete();
  });
  sequence.Play();
  return sequence;
}

void PopupAnimation::CompleteShow(const std::function<void()>& onComplete) {
  if (!onComplete) return;
  if (target) {
    const float off = (target->transform().localPosition() - originalPos_).magnitude();
    // For a 6 by 8 view the diagonal is 10, so an offset above 1 causes the delay.
    if (off > 0.1f * screenSize_.magnitude()) {
      Hollyfen::Debugger::Log("FIXME : PopupAnimation Wait 2 frame");
      Hollyfen::TaskManager::DoNextFrame(onComplete, 2);
      return;
    }
  }
  onComplete();
}

void PopupAnimation::AnimateShow(std::function<void()> onComplete) { Play(true, std::move(onComplete), nullptr); }

void PopupAnimation::AnimateClose(std::function<void()> onComplete) { Play(false, std::move(onComplete), nullptr); }

// Only the frame's own state is read after the first step: the component may be gone by then.
engine::Routine PopupAnimation::CoWait(bool opening) {
  auto motion = std::make_shared<Motion>();
  // An inactive sequence that never reached its callback was stopped, so the wait ends; once
  // reached, the wait goes on until onComplete sets done, even if that comes two frames later.
  engine::Sequence sequence = Play(opening, [motion] { motion->done = true; }, motion);
  while (!motion->done && (sequence.IsActive() || motion->reached)) co_await engine::NextFrame{};
}

engine::Routine PopupAnimation::CoShowAnimation() { return CoWait(true); }

engine::Routine PopupAnimation::CoHideAnimation() { return CoWait(false); }
