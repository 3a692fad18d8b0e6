#pragma once
// What the game's popups stand on: each at a place of its own far from the screens and from every
// other popup, so no camera sees another member's objects; the camera under "cam" (drawn over the
// screen, clearing only depth, far enough back for content up to 40 units in front of the popup); the
// curtain the screen manager raises under "curtain"; and the round icon buttons of the panels.

#include <string>

#include "engine/game_object.h"
#include "engine/math/vector3.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/toolkit_camera.h"

namespace PopupStage {

inline constexpr float kCameraDistance = 50;

// Moves the popup to `place` and gives it its camera and curtain.
engine::ToolkitCamera* Build(engine::GameObject& root, engine::Vector3 place);

// A round button of the sprite `icon` with the text under `labelKey` beneath it (none for ""), sending `method` to
// `target` when tapped; it squeezes when pressed. Returns the icon's sprite.
engine::SpriteRenderer* AddIconButton(engine::GameObject& parent, std::string name, const std::string& icon,
                                      const std::string& labelKey, engine::Vector3 at, engine::GameObject& target,
                                      const std::string& method);

// The holiday garland of the game's popups at `at`; it is shown or hidden by the popup's handler.
engine::GameObject* AddXmasDeco(engine::GameObject& parent, engine::Vector3 at);

}  // namespace PopupStage
