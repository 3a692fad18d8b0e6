#pragma once
// What the game's popups are built of, in the portrait 640 x 960 layout: the camera under "cam" (over
// the screens, clearing nothing, far enough back that the coins flying in front of the content stay in
// view), the curtain the screen manager raises under "curtain", a dimmed backdrop shown while open,
// and the content that slides in from below: a panel with its title, the coin counter at its top, the
// close button and the Christmas decoration. Also the parts every popup shares, the dialogs' and the
// level popups' layouts too: the stage, backdrop and slide, sliced panels, buttons, the five flight
// coins, and the drawings of all of them.

#include <string>
#include <string_view>
#include <vector>

#include "engine/game_object.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/ref.h"
#include "engine/render/sprite_drawing.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/render/toolkit_camera.h"
#include "scene/popup_animation.h"
#include "scene/text_button_handler.h"

struct PopupParts {
  engine::GameObject* content = nullptr;
  engine::TextMesh* title = nullptr;
  engine::GameObject* coinIcon = nullptr;
  engine::TextMesh* coinCount = nullptr;
  engine::GameObject* xmasDeco = nullptr;
  TextButtonHandler* close = nullptr;
};

namespace popup_layout {

constexpr float kCameraDistance = 50;
constexpr engine::Color kGold{1.0f, 0.85f, 0.35f, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kSoft{0.75f, 0.80f, 0.92f, 1};
// The panel every popup's frame is drawn on, opaque so the screen under the backdrop does not show through.
constexpr const char* kPanelSprite = "popup_panel";
constexpr float kDim = 0.6f;  // how much of the game behind a popup the backdrop takes away

// Where a popup stands in the world: each at a place of its own, far enough from the screens (at the
// origin) and from every other popup that no camera sees another member's objects. Given out by name,
// the same for the whole run.
engine::Vector3 PlaceOf(const std::string& memberName);

// What every popup stands on: `root` moved to its place, its camera and its curtain.
engine::ToolkitCamera* BuildStage(engine::GameObject& root);
// The same at `place` (in the world): the camera "cam" draws over the screens and clears only depth,
// from `cameraDistance` before the popup (0: a screen's own distance).
engine::ToolkitCamera* BuildStage(engine::GameObject& root, engine::Vector3 place, engine::Color camBackground,
                                  float cameraDistance = 0);
// The dimmed backdrop under `root`, wider and taller than any window, at depth `z`; with
// `catchTouches` it swallows the touches meant for the screen behind.
engine::GameObject* AddBackdrop(engine::GameObject& root, std::string name, float z, float dim = kDim,
                                bool catchTouches = false);
// Slides `content` in from `show` and out towards `close`; a given `backdrop` shows while open.
PopupAnimation* AddSlide(engine::GameObject& root, engine::ToolkitCamera* cam, engine::GameObject* content,
                         engine::GameObject* backdrop, PopupAnimation::DIRECTION show = PopupAnimation::DIRECTION::UP,
                         PopupAnimation::DIRECTION close = PopupAnimation::DIRECTION::UP);
// The frame of a popup whose handler sits on `root`, which it moves to the popup's place: every button's click goes to `root`, the close
// button's as "OnClickClose". The panel is `panelPixels` large, its top edge at `top`; without
// `coinCounter` the counter under the title is left out.
PopupParts BuildFrame(engine::GameObject& root, const std::string& title, engine::Vector2 panelPixels, float top,
                      bool coinCounter = true);
// A "widgets/TextButton" under `parent`, named `name` (its bounce goes by the name), clicking `method`
// on `target`; its label `lineHeight` tall (0 keeps the widget's own).
TextButtonHandler* AddButton(engine::GameObject& parent, std::string name, const std::string& text, engine::Vector3 at,
                             engine::Vector2 pixels, float lineHeight, engine::GameObject* target,
                             const std::string& method);
// A buy button for the catalogue entry `entryId`: its label shows the store's price once the store has
// connected, the catalogue's authored price until then.
TextButtonHandler* AddPriceButton(engine::GameObject& parent, std::string name, const std::string& entryId,
                                  engine::Vector3 at, engine::Vector2 pixels, float lineHeight,
                                  engine::GameObject* target, const std::string& method);
// "1,000 Coins" in the player's language.
std::string CoinsText(int count);
// Five hidden coins "coin0" .. "coin4" under `parent`, at `at`.
std::vector<engine::Ref<engine::GameObject>> AddFlightCoins(engine::GameObject& parent, engine::Vector3 at);
engine::GameObject* AddSprite(engine::GameObject& parent, std::string name, const std::string& sprite, engine::Vector3 at,
                              float scale = 1);
// A sprite drawn sliced to `pixels`, its corners kept.
engine::GameObject* AddSlicedSprite(engine::GameObject& parent, std::string name, std::string_view sprite,
                                    engine::Vector2 pixels, engine::Vector3 at);
// Draws `sprite` sliced to `pixels` on `go`.
engine::SpriteRenderer* AddSliced(engine::GameObject& go, std::string_view sprite, engine::Vector2 pixels);
// A round button of the sprite `icon` with `label` beneath it (none when empty), clicking `method` on
// `target`; it squeezes when pressed. Returns the icon's sprite.
engine::SpriteRenderer* AddIconButton(engine::GameObject& parent, std::string name, const std::string& icon,
                                      const std::string& label, engine::Vector3 at, engine::GameObject& target,
                                      const std::string& method);

// A drawing of `shape`; a rounded rectangle gets the borders that keep its corners when sliced.
engine::SpriteDrawing Drawing(std::string name, engine::SpriteShape shape, engine::Color fill, engine::Color accent,
                              engine::Vector2 size, float radius, float outline, std::string glyph = {});

// The drawings of the popups; start-up registers them once.
void RegisterSprites();

}  // namespace popup_layout
