#pragma once
// A popup's slide: its content comes in from an edge of the screen when the popup opens and leaves
// through one when it closes, with elastic eases. The screen manager finds it as the popup's
// animation handler and waits for its routines.

#include <functional>
#include <memory>

#include "engine/component.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/ref.h"
#include "engine/render/camera.h"
#include "engine/tween/ease.h"
#include "engine/tween/sequence.h"
#include "scene/handler_roles.h"

class PopupAnimation : public engine::Component, public IAnimationHandler {
 public:
  // The way the content moves: an opening UP rises from below the screen, a closing UP leaves
  // through the top.
  enum class DIRECTION { NONE = 0, UP = 1, DOWN = 2, LEFT = 3, RIGHT = 4, RANDOM = 5 };
  static constexpr float timeAdjustment = 0.625f;
  static constexpr float kElasticAmplitude = 0.8f;

  // Set by the popup's author before it wakes.
  engine::Ref<engine::Camera> cam;        // its view size sets the travel
  engine::Ref<engine::GameObject> target;  // the content that moves
  engine::Ref<engine::GameObject> bg;      // a backdrop shown while open; optional
  DIRECTION showDirection = DIRECTION::NONE;
  DIRECTION closeDirection = DIRECTION::NONE;
  float showDuration = 0.7f;
  float closeDuration = 0.3f;
  engine::Ease showEase = engine::Ease::OutElastic;
  engine::Ease closeEase = engine::Ease::InElastic;

  engine::Camera* Cam() const { return cam.get(); }
  void SetCam(engine::Camera* c) { cam = c; }
  engine::GameObject* Target() const { return target.get(); }
  void SetTarget(engine::GameObject* t) { target = t; }
  engine::GameObject* BG() const { return bg.get(); }
  void SetBG(engine::GameObject* b) { bg = b; }
  DIRECTION ShowDirection() const { return showDirection; }
  void SetShowDirection(DIRECTION d) { showDirection = d; }
  DIRECTION CloseDirection() const { return closeDirection; }
  void SetCloseDirection(DIRECTION d) { closeDirection = d; }
  float ShowDuration() const { return showDuration; }
  void SetShowDuration(float s) { showDuration = s; }
  float CloseDuration() const { return closeDuration; }
  void SetCloseDuration(float s) { closeDuration = s; }
  engine::Ease ShowEase() const { return showEase; }
  void SetShowEase(engine::Ease e) { showEase = e; }
  engine::Ease CloseEase() const { return closeEase; }
  void SetCloseEase(engine::Ease e) { closeEase = e; }

  // The elastic periods.
  float AdjustedShowTime() const { return showDuration * timeAdjustment; }
  float AdjustedCloseTime() const { return closeDuration + closeDuration * timeAdjustment; }

  // Measures the view and takes the target's present place as its rest position.
  void Awake() override;

  // Start the motion (stopping this popup's previous one) and call onComplete when it is over.
  void AnimateShow(std::function<void()> onComplete);
  void AnimateClose(std::function<void()> onComplete);
  // The opening's last step: onComplete at once, or two frames later when the content is more than a
  // tenth of the view's diagonal away from rest (moved meanwhile by something else).
  void CompleteShow(const std::function<void()>& onComplete);
  // End when the motion is over, or when it was stopped before it got there.
  engine::Routine CoShowAnimation() override;
  engine::Routine CoHideAnimation() override;

  // World width and height of the camera's view.
  engine::Vector2 GetScreenSize() const;
  // One of the four edges at random, as an offset of a screen's width or height.
  engine::Vector3 GetRandomDestination() const;

  engine::Vector3 originalPos() const { return originalPos_; }
  engine::Vector2 screenSize() const { return screenSize_; }

 private:
  // What a routine waiting on a motion watches: the completion step reached, and the motion over.
  struct Motion {
    bool reached = false;
    bool done = false;
  };
  engine::Sequence Play(bool opening, std::function<void()> onComplete, std::shared_ptr<Motion> motion);
  engine::Routine CoWait(bool opening);

  engine::Vector3 originalPos_{};
  engine::Vector2 screenSize_{};
};
