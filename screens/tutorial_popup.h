#pragma once
// The handler of "TutorialPopup": one step of the tutorial table over the running level, either a
// speech box (with an optional spotlight on its target, a bouncing arrow and an animated finger) or a
// full page with a picture, a title and a text. On a step that shows an aim the finger drives the
// shooter's aiming guide every frame. The popup cannot be closed until it has finished opening.
//
// Parameter: a std::vector<std::any> of three: the row (const TutorialInfo::Tutorial*), the scene
// camera (engine::Camera*) and the target object (engine::GameObject*, or none). Result: none.

#include <any>
#include <optional>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math/vector3.h"
#include "engine/physics/box_collider.h"
#include "engine/ref.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "scene/handler_roles.h"
#include "scene/popup_animation.h"
#include "screens/tutorial_info.h"

class TutorialPopupHandler : public engine::Component, public IPopupWnd {
 public:
  static constexpr const char* kName = "TutorialPopup";
  static constexpr const char* kArrowAnimationId = "StartArrowAnimation";
  static constexpr const char* kFingerAnimationId = "StartFingerAnimation";
  static constexpr engine::Vector3 kTapAreaSize{30, 30, 1};
  static constexpr engine::Vector3 kArrowImageRest{0, -2.5f, 0};
  static constexpr float kPointerDepth = -10;  // the arrow and the finger stand this much nearer
  static constexpr float kBounceSeconds = 0.5f;
  static constexpr float kGuideSweepSeconds = 6;
  static constexpr float kGuide2SweepSeconds = 4;
  static constexpr float kCloseSlideSeconds = 0.3f;

  // The step shown, the target's position in the scene camera's local space, the scene camera.
  std::optional<TutorialInfo::Tutorial> tutorial;
  engine::Vector3 tutorialPosition{};
  engine::Ref<engine::Camera> sceneCamera;
  bool isGuide = false;      // the finger drives the aiming guide
  bool isCloseable = false;  // false until the popup has finished opening

  // Views set with the popup.
  engine::Ref<engine::GameObject> small;
  engine::Ref<engine::GameObject> smallBg;
  engine::Ref<engine::TextMesh> smallMessage;
  engine::Ref<engine::BoxCollider> smallBtnBoxCollider;
  engine::Ref<engine::GameObject> smallBtnDown;
  engine::Ref<engine::GameObject> smallBtnClick;
  engine::Ref<engine::GameObject> full;
  engine::Ref<engine::TextMesh> fullTitle;
  engine::Ref<engine::TextMesh> fullMessage;
  engine::Ref<engine::SpriteRenderer> fullSprite;
  engine::Ref<engine::GameObject> maskRoot;
  engine::Ref<engine::GameObject> mask;
  engine::Ref<engine::GameObject> arrow;
  engine::Ref<engine::GameObject> arrowImg;
  engine::Ref<engine::GameObject> finger;
  engine::Ref<engine::GameObject> fingerImg;
  engine::Ref<engine::GameObject> curtainBg;
  engine::Ref<PopupAnimation> popupAnimation;
  engine::Ref<engine::GameObject> xmasDeco;

  TutorialPopupHandler();

  void Awake() override;
  // After the tweens of the frame, so the guide follows the finger where it is drawn.
  void LateUpdate() override;

  void DoDataExchange() override {}
  void OnEnterPopup(const std::any& param) override;
  void OnDidEnterPopup();
  void OnLeavePopup() override;
  void OnEscape() { Close(); }

  // The tap areas: Close is silent, Close2 clicks. Both do nothing until the popup is closeable.
  void Close();
  void Close2();

  void StartArrow(TutorialInfo::ArrowDirection direction);
  void StopArrow();
  void StartFinger();
  void StopFinger();
  void AnimateGuide();
  void AnimateGuide2();

  // The arrow's turn about the view axis, in degrees; none for None.
  static std::optional<float> ArrowAngle(TutorialInfo::ArrowDirection direction);

 private:
  void Show(const TutorialInfo::Tutorial& step, engine::GameObject* target);
  void ShowFingerAt(engine::Vector3 start);
  void SweepFinger(engine::Vector3 start, std::vector<engine::Vector3> path, float seconds);
  void CloseNow();
};
