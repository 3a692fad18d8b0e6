#pragma once
// A full-screen blocking panel in front of a camera: a dimmed plane (whose collider swallows the
// touches behind it), a spinning circle and a line of text, sized to the camera's view. Shown and
// hidden with fades; hidden means inactive.

#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/ref.h"
#include "engine/render/camera.h"

class MessageBlock : public engine::Component {
 public:
  static constexpr float kFadeSec = 0.3f;
  static constexpr int kSpinTurns = 28;
  static constexpr float kSpinSec = 60;
  static constexpr float kMessageScale = 0.022500057f;  // of the view's width
  static constexpr float kMessageOffsetY = -0.15f;      // of the view's width, below the circle

  engine::Ref<engine::GameObject> circle;
  engine::Ref<engine::GameObject> message;  // carries a text mesh
  engine::Ref<engine::GameObject> plane;
  float fadeTarget = 0.5f;

  std::string Text() const;
  void SetText(const std::string& text);

  // Parents the block under the camera, fades the plane in and spins the circle.
  void Show(engine::Camera* cam);
  // Fades the plane out, then deactivates the block.
  void Hide();
  void UpdateScale(engine::Camera* cam);
  // The plane renderer's material colour.
  void SetPlaneColor(engine::Color color);
  // The view's world width and height, with z = 1.
  static engine::Vector3 GetCameraScale(const engine::Camera* cam);
};
